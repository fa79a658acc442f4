#pragma once
// Turns a character's visible body (a child of the character) about its parent's up toward the direction
// the controller moves in: at `turnSpeed` degrees per second, slower within `fallOffAngle` of the
// direction, never past it.
#include "character/ICharacterController.h"
#include "engine/object/Component.h"

namespace Orv::CharacterSystem {

class RotateTowardsVelocity : public engine::Component {
  public:
    float turnSpeed = 500.0f;    // degrees per second
    float fallOffAngle = 90.0f;  // degrees
    bool ignoreControllerMomentum = false;

    // The controller on this object or a parent, found on first use.
    ICharacterController* Controller();
    float CurrentYRotation() const { return currentYRotation; }

    void OnActivate() override;
    void BeforeFirstFrame() override;
    void AfterUpdate() override;

  private:
    ICharacterController* controller = nullptr;
    engine::Transform* parentTransform = nullptr;
    engine::Transform* tr = nullptr;
    float currentYRotation = 0.0f;
};

}  // namespace Orv::CharacterSystem
