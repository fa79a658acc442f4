#pragma once
// A jump pad: a trigger volume on the track that throws the first jump target entering it, once.
#include "engine/object/Component.h"

namespace Orv::SplineMovementSystem {

class Jumper : public engine::Component {
  public:
    float JumpForce() const { return jumpForce; }
    bool isActive() const { return _isActive; }

    void OnTriggerEntered(engine::Collider* other) override;

  protected:
    void SetJumpForce(float value) { jumpForce = value; }
    // Runs before the force is read, so an override may change it. The base pad fires once.
    virtual void OnTriggered();

    float jumpForce = 500.0f;
    bool _isActive = true;

    friend class JumperAccess;  // lets scene builders set the pad's force
};

// Scene builders set a pad's force from level data.
class JumperAccess {
  public:
    static void SetJumpForce(Jumper& jumper, float value) { jumper.SetJumpForce(value); }
};

}  // namespace Orv::SplineMovementSystem
