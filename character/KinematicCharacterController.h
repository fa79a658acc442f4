#pragma once
// Moves a character each fixed step: the brain's direction becomes a walking velocity, the momentum
// carries gravity, jumps, friction and sliding, and the sum goes to the mover, which moves the body over
// the ground. A small state machine decides which forces apply:
//   Grounded: walking; the momentum's vertical part is zero.      Sliding: on ground steeper than slopeLimit.
//   Falling: in the air, going down.     Rising: going up.      Jumping: a held jump pushes up at jumpSpeed.
// Leaving the ground carries the walking speed into the momentum, less the share the air leaves to
// control. The jump request is sampled every frame; all the rest runs in the physics step.
#include "character/CharacterControllerBase.h"
#include "character/CharacterData.h"
#include "engine/math/Vector3.h"
#include "engine/render/Camera.h"

namespace engine {
class Camera;
class CeilingDetector;
class CharacterMover;
class Transform;
}  // namespace engine

namespace Orv::CharacterSystem {

class KinematicCharacterController : public CharacterControllerBase {
  public:
    enum class ControllerState { Grounded = 0, Sliding = 1, Falling = 2, Rising = 3, Jumping = 4 };

    // Input, set by the brain.
    engine::Vector3 MovementDirection;
    bool JumpInput = false;

    void Move(engine::Vector3 Direction) override;
    void Jump() override { JumpInput = true; }
    float CurrentSpeed() override { return savedVelocity.magnitude(); }
    engine::Vector3 GetVelocity() override { return savedVelocity; }
    engine::Vector3 GetMovementVelocity() override { return savedMovementVelocity; }
    bool IsGrounded() override;
    void AddMomentum(engine::Vector3 _momentum) override;
    bool IsSliding() override { return currentControllerState == ControllerState::Sliding; }
    engine::Vector3 GetMomentum() override { return WorldMomentum(); }

    // Called when the character raises OnCharacterSet.
    virtual void Setup() {}
    virtual engine::Vector3 CalculateMovementDirection();
    virtual bool IsJumpKeyPressed() { return JumpInput; }

    ControllerState State() const { return currentControllerState; }
    engine::CharacterMover* Mover() const { return mover; }

    void OnCreate() override;
    void OnActivate() override;
    void OnDeactivate() override;
    void Update() override;
    void PhysicsStep() override;

  private:
    const CharacterMovementData& Data();
    float GameTime() const;
    engine::Vector3 WorldMomentum();
    void SetWorldMomentum(engine::Vector3 world);
    engine::Transform* CameraFrame();
    ControllerState NextState();
    void HandleMomentum(float dt);
    engine::Vector3 CalculateMovementVelocity();
    void OnGroundContactLost();
    void OnJumpStart();
    void OnCeilingContact();
    void Land() { OnLand.Raise(momentum); }
    void SetupListener() { Setup(); }
    bool IsRising();
    bool IsSteep();

    engine::Transform* tr = nullptr;
    engine::CharacterMover* mover = nullptr;
    engine::CeilingDetector* ceilingDetector = nullptr;
    bool jumpKeyWasPressed = false;
    bool jumpKeyWasLetGo = false;
    bool jumpKeyIsPressed = false;
    float currentJumpStartTime = 0.0f;
    engine::Vector3 momentum;
    engine::Vector3 savedVelocity;
    engine::Vector3 savedMovementVelocity;
    ControllerState currentControllerState = ControllerState::Falling;
    engine::Subscriptions setupSubs_;
    engine::Ref<engine::Camera> mainCamera_;
};

const char* ToString(KinematicCharacterController::ControllerState state);

}  // namespace Orv::CharacterSystem
