#pragma once
// Reusable objects by pool id, kept as inactive children of the pool, and a pool of sound players.
#include <string>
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
    engine::GameObject* InstantiateAPS(const std::string& Id);
    engine::GameObject* InstantiateAPS(const std::string& iD, engine::Vector3 position);
    engine::GameObject* InstantiateAPS(const std::string& iD, engine::Vector3 position,
                                       engine::Quaternion rotation);
    // The same by template; neither Initilize is called nor a PoolObject added to a grown clone.
    engine::GameObject* InstantiateAPS(const engine::Template* sourcePrefab);
    engine::GameObject* InstantiateAPS(const engine::Template* sourcePrefab, engine::Vector3 position);

    // Parks any object under the pool: pool pose, unit scale, Dispose, inactive.
    void DestroyAPS(engine::GameObject* clone);
    // The same after `waitTime` seconds of game time (skipped if the object is gone by then).
    void DestroyAPS(engine::GameObject* clone, float waitTime);

    // A player that is not playing (not reserved: a second call before it plays returns the same one).
    engine::AudioSource* GetAudioSource();
    // Makes the start clones and sound players; calling it again makes a second set.
    void InitilizePool();

    void BeforeFirstFrame() override { InitilizePool(); }

  private:
    engine::GameObject* Take(Orv::SourceObjects& entry, bool byId);
    engine::GameObject* MakeClone(Orv::SourceObjects& entry);
    engine::AudioSource* AddAudioSource(engine::Transform* holder);
    engine::Routine ReturnAfter(engine::Ref<engine::GameObject> clone, float waitTime);
};
