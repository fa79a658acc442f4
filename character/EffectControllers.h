#pragma once
// Particle effects that play at a stage's end: one on success, one on failure. They listen only while the
// managers are loaded.
#include "engine/event/Subscriptions.h"
#include "engine/object/Component.h"
#include "engine/object/Object.h"

namespace engine {
class ParticleSystem;
}

class GameManager;

namespace Orv::CharacterSystem {

class EffectControllerBase : public engine::Component {
  public:
    // The particle effect on the same object, found on first use.
    engine::ParticleSystem* ParticleSystem();
    virtual void PlayParticleEffect();

    void OnDeactivate() override { subs_.Clear(); }

  protected:
    EffectControllerBase() = default;
    engine::Subscriptions subs_;

  private:
    engine::ParticleSystem* particleSystem = nullptr;
};

class FailEffectController : public EffectControllerBase {
  public:
    void OnActivate() override;
};

class SuccessEffectController : public EffectControllerBase {
  public:
    void OnActivate() override;
};

}  // namespace Orv::CharacterSystem
