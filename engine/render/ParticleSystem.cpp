/*
 * Runs a particle effect from play to stop action. Update feeds the frame time to Simulate, which
 * moves and ages the particles, removes the dead, emits new ones and then calls FinishIfDone. Play
 * and Stop steer this through flags: playing and emitting cover the emission phase, and a pending
 * stop waits until the particle list is empty before the stop action runs.
 */
#include "engine/render/ParticleSystem.h"

#include <algorithm>
#include <cmath>

#include "engine/math/Quaternion.h"
#include "engine/object/GameObject.h"
#include "engine/object/World.h"

namespace engine {

namespace {
// Every other particle system on this object and below it, inactive ones included, without gathering
// them first: playing an effect allocates nothing.
template <class F>
void ForEachOtherSystem(const ParticleSystem* self, const GameObject* go, F&& f) {
    go->ForEachComponent<ParticleSystem>([&](ParticleSystem* p) {
        if (p != self) f(p);
    });
    for (const Transform* child : go->transform()->children())
        ForEachOtherSystem(self, child->gameObject(), f);
}
}  // namespace

// Room for as many particles as one play keeps alive at once, made with the system (a pool makes its
// effects while the level loads) rather than at its first play.
void ParticleSystem::MakeRoom() {
    const float continuous = std::max(0.0f, emitter_.rate) * std::max(0.0f, emitter_.lifetime);
    // At rate 20, lifetime 1 and no burst this is 0 + 20 + 1 = 21. The sum is then capped by
    // maxParticles, which Emit also respects.
    const int mostAlive = std::max(0, emitter_.burst) + static_cast<int>(std::ceil(continuous)) + 1;
    particles_.reserve(static_cast<size_t>(std::clamp(mostAlive, 0, std::max(0, emitter_.maxParticles))));
}

void ParticleSystem::OnActivate() {
    if (!awoken_) {
        awoken_ = true;
        // Only the first activation can start play. Systems below are left out because each has
        // its own OnActivate and playOnAwake.
        if (emitter_.playOnAwake) Play(false);
    }
}

// Restarts the clock and the burst but keeps particles still alive. Dropping the pending stop
// means a replay during the fade-out does not trigger the earlier stop's action.
void ParticleSystem::Play(bool withChildren) {
    playing_ = true;
    emitting_ = true;
    stopPending_ = false;
    playTime_ = 0.0f;
    emitCarry_ = 0.0f;
    awoken_ = true;  // a system played before its first activation does not start again on it
    if (emitter_.burst > 0) Emit(emitter_.burst);
    if (withChildren)
        ForEachOtherSystem(this, gameObject(), [](ParticleSystem* child) { child->Play(false); });
}

void ParticleSystem::Stop(bool withChildren, bool clear) {
    if (withChildren)
        for (ParticleSystem* child : gameObject()->GetComponentsInChildren<ParticleSystem>(true))
            if (child != this) child->Stop(false, clear);
    if (clear) particles_.clear();
    // Only a running system arms the stop action, so stopping twice does not run it twice. A
    // second call with `clear` empties the list and so lets a waiting action run at once.
    if (playing_) {
        playing_ = false;
        emitting_ = false;
        stopPending_ = true;
    }
    FinishIfDone();
}

void ParticleSystem::Clear(bool withChildren) {
    particles_.clear();
    if (withChildren)
        for (ParticleSystem* child : gameObject()->GetComponentsInChildren<ParticleSystem>(true))
            if (child != this) child->particles_.clear();
}

Color ParticleSystem::ColorOf(const Particle& p) const {
    return Color::Lerp(emitter_.color, emitter_.endColor, p.progress());
}

float ParticleSystem::SizeOf(const Particle& p) const {
    // Halfway through life, sizes 0.2 and 0.05 give 0.2 - 0.15 * 0.5 = 0.125.
    return emitter_.size + (emitter_.endSize - emitter_.size) * Clamp01(p.progress());
}

void ParticleSystem::Update() {
    Simulate(world().time().deltaTime());
}

void ParticleSystem::Simulate(float dt) {
    // With no time passing, nothing is emitted and no waiting stop action runs.
    if (dt <= 0.0f) return;
    // Existing particles advance before new ones are emitted, so a new particle is first seen at
    // the emitter with age 0.
    for (Particle& p : particles_) {
        p.age += dt;
        p.velocity.y -= emitter_.gravity * dt;
        p.position += p.velocity * dt;
    }
    particles_.erase(std::remove_if(particles_.begin(), particles_.end(),
                                    [](const Particle& p) { return p.age >= p.lifetime; }),
                     particles_.end());

    if (playing_ && emitting_) {
        float emitFor = dt;
        playTime_ += dt;
        if (!emitter_.loop && playTime_ >= emitter_.duration) {
            // Only the part of the step inside the duration emits: with duration 1, a 0.1 step
            // ending at 1.05 counts for 0.05.
            emitFor -= playTime_ - emitter_.duration;
            emitting_ = false;
        }
        emitCarry_ += std::max(0.0f, emitFor) * std::max(0.0f, emitter_.rate);
        // The fraction is carried over, or short frames would never emit. At rate 20 and steps of
        // 0.016 the carry grows by 0.32, so the fourth step reaches 1.28, emits one and keeps
        // 0.28.
        int count = static_cast<int>(emitCarry_);
        emitCarry_ -= static_cast<float>(count);
        Emit(count);
        if (!emitting_) {
            playing_ = false;
            stopPending_ = true;
        }
    }
    FinishIfDone();
}

void ParticleSystem::Emit(int count) {
    if (count <= 0) return;
    RandomSource& random = world().random();
    const Vector3 origin = transform()->position();
    const Quaternion rotation = transform()->rotation();
    const float spread = Clamp(emitter_.spreadAngle, 0.0f, 180.0f) * kDeg2Rad;
    for (int i = 0; i < count; ++i) {
        // Particles over the limit are dropped, not carried to a later step.
        if (static_cast<int>(particles_.size()) >= emitter_.maxParticles) break;
        // A direction within the cone around local up, uniform over the cap's area.
        const float cosTheta = 1.0f - random.value() * (1.0f - std::cos(spread));
        // Rounding could push the difference just below zero, and the square root would then be
        // NaN.
        const float sinTheta = std::sqrt(std::max(0.0f, 1.0f - cosTheta * cosTheta));
        const float phi = random.Range(0.0f, 2.0f * 3.14159265f);
        const Vector3 local{sinTheta * std::cos(phi), cosTheta, sinTheta * std::sin(phi)};
        Particle p;
        p.position = origin;
        p.velocity = rotation * local * emitter_.speed * random.Range(0.7f, 1.0f);
        // The random factor does not exceed 1, so a particle never outlives the lifetime MakeRoom
        // counts on.
        p.lifetime = emitter_.lifetime * random.Range(0.8f, 1.0f);
        particles_.push_back(p);
    }
}

void ParticleSystem::FinishIfDone() {
    if (!stopPending_ || playing_ || !particles_.empty()) return;
    // Reset before the action, so a Stopped handler may call Play or Stop without this stop
    // running again.
    stopPending_ = false;
    switch (stopAction_) {
        case ParticleStopAction::None:
            break;
        case ParticleStopAction::Disable:
            gameObject()->SetActive(false);
            break;
        case ParticleStopAction::Destroy:
            world().Destroy(gameObject());
            break;
        case ParticleStopAction::Callback:
            World::Guard(this, "ParticleSystem.Stopped", [&] { Stopped.Raise(); });
            break;
    }
}

}  // namespace engine
