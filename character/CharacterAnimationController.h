#pragma once
// Drives the animation state machines of a character's model from the character: speed, ground and death
// each frame, triggers on jumps, hits and death, root motion while dead, and a snap back onto the model's
// parent when the character is set up or revived.
#include <vector>

#include "engine/event/Subscriptions.h"
#include "engine/object/Component.h"
#include "engine/object/Object.h"

namespace engine {
class Animator;
}

namespace Orv::CharacterSystem {

class Character;

class CharacterAnimationController : public engine::Component {
  public:
    int currentAnimationLayer = 0;  // shown at full weight

    // The nearest Character on this object or its parents, found on first use.
    Orv::CharacterSystem::Character* Character();
    // Every state machine on this object and its children, inactive ones too; looked up again while empty.
    const std::vector<engine::Animator*>& Animators();

    void OnActivate() override;
    void OnDeactivate() override { subs_.Clear(); }
    void Update() override;

  private:
    void OnJump();
    void OnHit();
    void OnDie();
    void OnReset();

    Orv::CharacterSystem::Character* character = nullptr;
    engine::Subscriptions subs_;
    std::vector<engine::Animator*> animators;
};

}  // namespace Orv::CharacterSystem
