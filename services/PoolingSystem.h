#pragma once
// Reusable objects by pool id, kept as inactive children of the pool, and a pool of sound players.
// Handing out and returning allocate nothing once the pool has grown: ids are compared as views, and a
// timed return waits in a plain list that the pool checks each frame rather than in a routine of its own.
#include <string>
#include <string_view>
#include <vector>

#include "core/Singleton.h"
#include "engine/audio/AudioSource.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"
#include "engine/routine/Routine.h"
#include "services/SourceObjects.h"

class PoolingSystem : public Orv::Utilities::Singleton<PoolingSystem> {
  public:
    static constexpr int kAudioSourceCount = 20;

    std::vector<Orv::SourceObjects> SourceObjects;
    std::vector<engine::Ref<engine::AudioSource>> pooledAudioSources;
    int DefaultCount = 10;

    // A free clone of the pool `Id` (activated), a new one when the pool may grow, else nullptr.
    engine::GameObject* InstantiateAPS(std::string_view Id);
    engine::GameObject* InstantiateAPS(std::string_view iD, engine::Vector3 position);
    engine::GameObject* InstantiateAPS(std::string_view iD, engine::Vector3 position,
                                       engine::Quaternion rotation);
    // The same by template; neither Initilize is called nor a PoolObject added to a grown clone.
    engine::GameObject* InstantiateAPS(const engine::Template* sourcePrefab);
    engine::GameObject* InstantiateAPS(const engine::Template* sourcePrefab, engine::Vector3 position);

    // Parks any object under the pool: pool pose, unit scale, Dispose, inactive. A timed return of it still
    // waiting is dropped.
    void DestroyAPS(engine::GameObject* clone);
    // The same after `waitTime` seconds of game time (skipped if the object is gone by then).
    void DestroyAPS(engine::GameObject* clone, float waitTime);

    // A player that is not playing (not reserved: a second call before it plays returns the same one).
    engine::AudioSource* GetAudioSource();
    // Makes the start clones and sound players; calling it again makes a second set.
    void InitilizePool();

    void BeforeFirstFrame() override { InitilizePool(); }
    // Returns the clones whose timed return is due.
    void Update() override;
    // Timed returns wait only while the pool is active.
    void OnDeactivate() override { timedReturns_.clear(); }

  private:
    struct TimedReturn {
        engine::Ref<engine::GameObject> clone;
        double at;  // game time
    };

    engine::GameObject* Take(Orv::SourceObjects& entry, bool byId);
    engine::GameObject* MakeClone(Orv::SourceObjects& entry);
    engine::AudioSource* AddAudioSource(engine::Transform* holder);

    std::vector<TimedReturn> timedReturns_;  // in the order asked
};
