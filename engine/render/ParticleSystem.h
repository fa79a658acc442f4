#pragma once
// A simple particle effect: an emitter (continuous rate plus an optional burst) for a set duration, looping
// or not, with particles that fly out in a cone around the object's up axis, fall with gravity and fade.
// Simulated in game time from the World's random source, so a seed gives the same particles every run.
// The renderer draws each particle as a small camera-facing soft dot, or as the emitter's mesh (facing the
// camera, `size` metres across at unit scale), e.g. the "Heart".
#include <memory>
#include <vector>

#include "engine/event/Event.h"
#include "engine/math/Color.h"
#include "engine/math/Vector3.h"
#include "engine/object/Component.h"
#include "engine/render/Mesh.h"

namespace engine {

// What happens once the system has stopped and its last particle has died.
enum class ParticleStopAction { None, Disable, Destroy, Callback };

struct ParticleEmitter {
    float duration = 1.0f;  // seconds of emission per play
    bool loop = false;
    bool playOnAwake = true;
    float rate = 20.0f;         // particles per second while emitting
    int burst = 0;              // particles emitted at once when a play starts
    float lifetime = 1.0f;      // seconds
    float speed = 2.0f;         // metres per second
    float spreadAngle = 25.0f;  // degrees around the emit direction
    float size = 0.2f;          // metres
    float endSize = 0.05f;      // size at the end of a particle's life
    Color color = Color::white();
    Color endColor = Color(1, 1, 1, 0);
    float gravity = 0.0f;  // metres per second squared, downwards
    int maxParticles = 256;
    std::shared_ptr<Mesh> mesh;  // drawn instead of a soft dot when set
};

struct Particle {
    Vector3 position;  // world space
    Vector3 velocity;
    float age = 0.0f;
    float lifetime = 1.0f;

    float progress() const { return lifetime > 0 ? age / lifetime : 1.0f; }
};

class ParticleSystem : public Component {
  public:
    ParticleEmitter& emitter() { return emitter_; }
    const ParticleEmitter& emitter() const { return emitter_; }
    void SetEmitter(const ParticleEmitter& e) {
        emitter_ = e;
        MakeRoom();
    }
    ParticleStopAction stopAction() const { return stopAction_; }
    void SetStopAction(ParticleStopAction a) { stopAction_ = a; }

    // Starts (or restarts the emission of) this system and, when asked, of the systems below it.
    void Play(bool withChildren = true);
    // Stops emitting; live particles finish their life unless `clear`, then the stop action runs.
    void Stop(bool withChildren = true, bool clear = false);
    void Clear(bool withChildren = true);
    bool isPlaying() const { return playing_; }
    bool isEmitting() const { return playing_ && emitting_; }
    bool isStopped() const { return !playing_ && particles_.empty(); }
    // Playing or with particles still alive.
    bool IsAlive() const { return playing_ || !particles_.empty(); }
    int particleCount() const { return static_cast<int>(particles_.size()); }
    const std::vector<Particle>& particles() const { return particles_; }
    // Seconds since the current play started.
    float playTime() const { return playTime_; }

    Color ColorOf(const Particle& p) const;
    float SizeOf(const Particle& p) const;

    // Advances the simulation by `dt` seconds (Update does this with the frame's scaled delta time).
    void Simulate(float dt);

    // Raised once the system has stopped and its particles are gone, with the Callback stop action.
    Event<> Stopped;

    void OnCreate() override { MakeRoom(); }
    void OnActivate() override;
    void Update() override;

  private:
    void MakeRoom();
    void Emit(int count);
    void FinishIfDone();

    ParticleEmitter emitter_;
    ParticleStopAction stopAction_ = ParticleStopAction::None;
    std::vector<Particle> particles_;
    bool playing_ = false;
    bool emitting_ = false;
    bool stopPending_ = false;  // the stop action is due once the particles are gone
    bool awoken_ = false;
    float playTime_ = 0.0f;
    float emitCarry_ = 0.0f;
};

}  // namespace engine
