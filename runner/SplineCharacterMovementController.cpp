/*
 * Moves the follower along the spline each frame and passes height and rotation between the spline
 * and physics. The character's events steer it: a slide's start and stop retarget the speed, and
 * reaching ground calls Land, which takes back what Jump released. Height returns to the follower
 * at once, rotation only when the landing blend completes. Speed and rotation each have one tween
 * id, and starting a tween first kills the one under the same id.
 */
#include "runner/SplineCharacterMovementController.h"

#include "engine/object/GameObject.h"
#include "engine/object/World.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/spline/SplineFollower.h"
#include "runner/RunnerTween.h"
#include "runner/SplineCharacter.h"

namespace Orv::SplineMovementSystem {

using engine::Vector3;

engine::Rigidbody* SplineCharacterMovementController::Body() {
    if (!_rigidbody) _rigidbody = GetComponentInChildren<engine::Rigidbody>(true);
    return _rigidbody;
}

SplineCharacter* SplineCharacterMovementController::Character() {
    if (!_splineCharacter) _splineCharacter = GetComponentInChildren<SplineCharacter>(true);
    return _splineCharacter;
}

engine::SplineFollower* SplineCharacterMovementController::Follower() {
    if (!_splineFollower) _splineFollower = GetComponentInChildren<engine::SplineFollower>(true);
    return _splineFollower;
}

void SplineCharacterMovementController::ApplyRequiredConfiguration(engine::Rigidbody& body,
                                                                   engine::SplineFollower& follower) {
    // Kinematic while the follower places the runner; Jump lifts this until Land sets it again.
    body.SetIsKinematic(true);
    body.SetInterpolation(engine::RigidbodyInterpolation::None);
    body.SetCollisionDetectionMode(engine::CollisionDetectionMode::ContinuousSpeculative);
    body.SetConstraints(kRequiredConstraints);
    // Update calls Move itself, so automatic following would advance the runner a second time.
    follower.follow = false;
    follower.useTriggers = true;
    follower.startFromNearest = true;
}

void SplineCharacterMovementController::OnCreate() {
    _currentSpeed = movementData.DefaultSpeed;
    engine::SplineFollower* follower = Follower();
    if (follower) {
        // Saved before a jump can clear them, so that the landing blend restores the follower's
        // own settings rather than turning every axis on.
        _applyRotationX = follower->motion.applyRotationX;
        _applyRotationY = follower->motion.applyRotationY;
        _applyRotationZ = follower->motion.applyRotationZ;
    }
    // Tween ids are matched across the whole world, so the instance id keeps one controller's Kill
    // from stopping another's tweens.
    const std::string id = std::to_string(GetInstanceID());
    _rotationTweenId = id + "RotationTweenId";
    _speedTweenId = id + "SpeedTweenId";
    if (follower && follower->spline()) {
        // Projecting the runner's placed position lets the follower begin beside it instead of at
        // the start of the track.
        double percent = follower->spline()->Project(transform()->position(), 0.0, 1.0);
        follower->SetPercent(percent, false, false);
    }
}

void SplineCharacterMovementController::OnActivate() {
    SplineCharacter* c = Character();
    subs_.Listen(c, &SplineCharacter::OnSlideStart, this, &SplineCharacterMovementController::OnSlideStarted);
    subs_.Listen(c, &SplineCharacter::OnSlideStop, this, &SplineCharacterMovementController::OnSlideStopped);
    subs_.Listen(c, &SplineCharacter::OnCharacterLocationChanged, this,
                 &SplineCharacterMovementController::OnLocationChanged);
}

void SplineCharacterMovementController::OnDestroyed() {
    // The tween closures capture this controller, so they end with it.
    RunnerTween::Kill(_speedTweenId);
    RunnerTween::Kill(_rotationTweenId);
}

void SplineCharacterMovementController::Update() {
    SplineCharacter* c = Character();
    engine::SplineFollower* follower = Follower();
    if (!c || !follower || !c->CanMoveForward()) return;
    follower->Move(_currentSpeed * world().time().deltaTime());
}

void SplineCharacterMovementController::SetSpeed(float value) {
    // Two live speed tweens would both write _currentSpeed. The new one starts from the speed
    // reached so far, so a slide that ends during its blend turns back from there without a step.
    RunnerTween::Kill(_speedTweenId);
    RunnerTween::Float(
        this, [this] { return _currentSpeed; }, [this](float v) { _currentSpeed = v; }, value,
        movementData.SpeedBlendDuration, _speedTweenId);
}

void SplineCharacterMovementController::OnSlideStarted() {
    SetSpeed(movementData.SlideSpeed);
}

void SplineCharacterMovementController::OnSlideStopped() {
    SetSpeed(movementData.DefaultSpeed);
}

void SplineCharacterMovementController::Jump(float jumpForce) {
    if (engine::SplineFollower* follower = Follower()) {
        // Only height and rotation are released; Update still calls Move, so the runner keeps
        // advancing in the air.
        follower->motion.applyPositionY = false;
        follower->motion.SetApplyRotation(false);
    }
    Vector3 euler = transform()->eulerAngles();
    // This also stops a landing blend in progress, whose completion would hand rotation back to
    // the follower in mid-air.
    RunnerTween::Kill(_rotationTweenId);
    // Levels the pitch and keeps yaw and roll: (20, 90, 0) goes to (0, 90, 0) over two seconds.
    RunnerTween::Rotate(transform(), {0.0f, euler.y, euler.z}, BLEND_ROTATION_DURATION, _rotationTweenId);
    // A trigger would pass through surfaces, so the collider turns solid before physics takes
    // over.
    if (MainCollider) MainCollider->SetIsTrigger(false);
    if (engine::Rigidbody* body = Body()) {
        // Must come before AddForce, because forces do not move a kinematic body.
        body->SetIsKinematic(false);
        body->AddForce(Vector3::up() * jumpForce, engine::ForceMode::Impulse);
    }
}

void SplineCharacterMovementController::OnLocationChanged(CharacterLocationState state) {
    // On a platform the runner stays under physics. The first ground report after None also lands
    // it, without a jump before.
    if (state == CharacterLocationState::OnGround) Land();
}

void SplineCharacterMovementController::Land() {
    if (engine::Rigidbody* body = Body()) {
        body->SetIsKinematic(true);
        // A kinematic body carries no velocity; leftover fall speed would weaken the next jump.
        body->SetVelocity(Vector3::zero());
    }
    if (MainCollider) MainCollider->SetIsTrigger(true);
    engine::SplineFollower* follower = Follower();
    if (follower) follower->motion.applyPositionY = true;

    // The tween reads its start value from here on its first step, and a finished landing leaves
    // it at 1.
    _blendStep = 0.0f;
    _blendStart = transform()->rotation();
    RunnerTween::Kill(_rotationTweenId);
    RunnerTween::Float(
        this, [this] { return _blendStep; }, [this](float v) { _blendStep = v; }, 1.0f,
        BLEND_ROTATION_DURATION, _rotationTweenId,
        [this] {
            // The tween has already set this frame's _blendStep. The follower's rotation is read
            // anew each time because the track may turn under the moving runner; halfway through
            // the duration the eased step is 0.75.
            if (engine::SplineFollower* f = Follower())
                transform()->SetRotation(
                    engine::Quaternion::Slerp(_blendStart, f->result().rotation, _blendStep));
        },
        [this] {
            // Until this point the follower's rotation flags stay off, so that it does not
            // overwrite the blend.
            if (engine::SplineFollower* f = Follower()) {
                f->motion.applyRotationX = _applyRotationX;
                f->motion.applyRotationY = _applyRotationY;
                f->motion.applyRotationZ = _applyRotationZ;
            }
        });
}

}  // namespace Orv::SplineMovementSystem
