#pragma once
// Drives the runner along the track through its spline follower, at a speed that blends between the
// default and the slide speed, and hands the runner to physics for a jump: the follower keeps carrying it
// forward while the rigid body owns its height, and a landing on ground takes it back with a rotation blend.
// Expects a kinematic rigid body with position x/z and rotation frozen, and a follower with automatic
// following off, trigger use on and start-from-nearest on (the runner template sets these up).
#include <string>

#include "engine/event/Subscriptions.h"
#include "engine/math/Quaternion.h"
#include "engine/object/Component.h"
#include "runner/CharacterLocationState.h"
#include "runner/IJumpTarget.h"
#include "runner/SplineMovementData.h"

namespace engine {
class Collider;
class Rigidbody;
class SplineFollower;
}  // namespace engine

namespace Orv::SplineMovementSystem {

class SplineCharacter;

class SplineCharacterMovementController : public engine::Component, public IJumpTarget {
  public:
    static constexpr float BLEND_ROTATION_DURATION = 2.0f;
    // Position x and z and every rotation axis frozen: only the height is left to physics.
    static constexpr unsigned kRequiredConstraints = 122;

    engine::Collider* MainCollider = nullptr;

    const SplineMovementData& MovementData() const { return movementData; }
    void SetMovementData(const SplineMovementData& data) { movementData = data; }

    void Jump(float jumpForce) override;

    float currentSpeed() const { return _currentSpeed; }
    const std::string& rotationTweenId() const { return _rotationTweenId; }
    const std::string& speedTweenId() const { return _speedTweenId; }
    // Applies the rigid body and follower settings the controller relies on (what adding it in the editor
    // does).
    static void ApplyRequiredConfiguration(engine::Rigidbody& body, engine::SplineFollower& follower);

    void OnCreate() override;
    void OnActivate() override;
    void OnDeactivate() override { subs_.Clear(); }
    void Update() override;
    void OnDestroyed() override;

  private:
    engine::Rigidbody* Body();
    SplineCharacter* Character();
    engine::SplineFollower* Follower();
    void SetSpeed(float value);
    void OnSlideStarted();
    void OnSlideStopped();
    void OnLocationChanged(CharacterLocationState state);
    void Land();

    engine::Rigidbody* _rigidbody = nullptr;
    SplineCharacter* _splineCharacter = nullptr;
    engine::SplineFollower* _splineFollower = nullptr;
    SplineMovementData movementData;
    std::string _rotationTweenId;
    std::string _speedTweenId;
    bool _applyRotationX = true;
    bool _applyRotationY = true;
    bool _applyRotationZ = true;
    float _currentSpeed = 0.0f;
    float _blendStep = 0.0f;
    engine::Quaternion _blendStart;
    engine::Subscriptions subs_;
};

}  // namespace Orv::SplineMovementSystem
