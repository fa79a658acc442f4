/*
 * Moves a character by the sum of a lasting momentum and a velocity from input, governed by a
 * state machine. Update samples the jump key each frame and latches what it sees; PhysicsStep uses
 * that up once per step, in a set order: probe the ground, choose the state, update the momentum,
 * start a jump, then give the mover the velocity. Momentum holds gravity, jumps and pushes from
 * step to step, while the input velocity is worked out anew from the last direction given to Move.
 */
#include "character/KinematicCharacterController.h"

#include "character/Character.h"
#include "engine/math/Mathf.h"
#include "engine/mover/CeilingDetector.h"
#include "engine/mover/CharacterMover.h"
#include "engine/object/GameObject.h"
#include "engine/object/World.h"
#include "engine/render/Camera.h"

namespace Orv::CharacterSystem {

using engine::Vector3;
using State = KinematicCharacterController::ControllerState;

namespace {

// d̂ × (v · d̂); zero for a zero direction.
Vector3 ProjectOn(Vector3 v, Vector3 d) {
    const Vector3 unit = d.normalized();
    return unit * Vector3::Dot(v, unit);
}

}  // namespace

const char* ToString(State state) {
    switch (state) {
        case State::Grounded:
            return "Grounded";
        case State::Sliding:
            return "Sliding";
        case State::Falling:
            return "Falling";
        case State::Rising:
            return "Rising";
        case State::Jumping:
            return "Jumping";
    }
    return "?";
}

void KinematicCharacterController::OnCreate() {
    tr = transform();
    mover = GetComponent<engine::CharacterMover>();
    ceilingDetector = GetComponent<engine::CeilingDetector>();
}

void KinematicCharacterController::OnActivate() {
    CharacterControllerBase::OnActivate();
    using C = Orv::CharacterSystem::Character;
    // Kept in a list of its own, since the base class's list is private to it.
    setupSubs_.Listen(GetComponent<C>(), &C::OnCharacterSet, this,
                      &KinematicCharacterController::SetupListener);
}

void KinematicCharacterController::OnDeactivate() {
    setupSubs_.Clear();
    CharacterControllerBase::OnDeactivate();
}

const CharacterMovementData& KinematicCharacterController::Data() {
    // Static, so that a reference to it can be returned when there is no Character.
    static const CharacterMovementData kDefaults;
    Orv::CharacterSystem::Character* c = Character();
    return c ? c->CharacterMovementData() : kDefaults;
}

// The start of a jump and its elapsed time are both read here, so readings taken in fixed steps
// share one clock.
float KinematicCharacterController::GameTime() const {
    const engine::TimeState& time = world().time();
    return time.inFixedStep() ? time.fixedTime() : time.time();
}

// The momentum field is in local or world space depending on useLocalMomentum. The methods below
// go through this getter and its setter and work in world space throughout.
Vector3 KinematicCharacterController::WorldMomentum() {
    return Data().useLocalMomentum ? tr->TransformVector(momentum) : momentum;
}

void KinematicCharacterController::SetWorldMomentum(Vector3 world) {
    momentum = Data().useLocalMomentum ? tr->InverseTransformVector(world) : world;
}

void KinematicCharacterController::Move(Vector3 Direction) {
    Orv::CharacterSystem::Character* c = Character();
    // Zero is stored instead of returning early, because the previous direction would otherwise
    // keep carrying the character.
    if (c && !c->IsControlable())
        Direction = Vector3::zero();
    else if (!IsGrounded())
        JumpInput = false;
    MovementDirection = Direction;
}

bool KinematicCharacterController::IsGrounded() {
    // Sliding counts as ground here, though a jump and the full move speed need Grounded.
    return currentControllerState == State::Grounded || currentControllerState == State::Sliding;
}

void KinematicCharacterController::AddMomentum(Vector3 _momentum) {
    SetWorldMomentum(WorldMomentum() + _momentum);
}

engine::Transform* KinematicCharacterController::CameraFrame() {
    Orv::CharacterSystem::Character* c = Character();
    // Null makes movement follow the character's own axes.
    if (!c || c->ControlType() != CharacterControlType::Player) return nullptr;
    // The main camera, found again only when the one found before no longer is it.
    engine::Camera* camera = mainCamera_.get();
    if (!camera || !camera->enabled() || !camera->gameObject()->CompareTag(engine::Camera::kMainCameraTag)) {
        camera = engine::Camera::main();
        mainCamera_ = camera;
    }
    return camera ? camera->transform() : nullptr;
}

void KinematicCharacterController::Update() {
    const bool pressed = IsJumpKeyPressed();
    // Latched, because a tap can begin and end between two physics steps and would be lost if the
    // step saw just the current key.
    if (!jumpKeyIsPressed && pressed) jumpKeyWasPressed = true;
    // Set on the frames after a release, not on the frame of the release.
    if (!jumpKeyIsPressed && !pressed) jumpKeyWasLetGo = true;
    jumpKeyIsPressed = pressed;
}

void KinematicCharacterController::PhysicsStep() {
    if (!mover) return;
    const float dt = world().time().fixedDeltaTime();
    // Comes first, since the state choice and the slope handling read the mover's ground result.
    mover->CheckForGround();
    currentControllerState = NextState();
    HandleMomentum(dt);
    if (currentControllerState == State::Grounded && (jumpKeyIsPressed || jumpKeyWasPressed)) {
        // Must precede OnJumpStart: it shortens the whole momentum vector and would eat into the
        // jump speed if that were already added. Both run after HandleMomentum, whose Grounded
        // branch would wipe the upward part.
        OnGroundContactLost();
        OnJumpStart();
        currentControllerState = State::Jumping;
    }
    Vector3 velocity = CalculateMovementVelocity();
    const Vector3 worldMomentum = WorldMomentum();
    velocity += worldMomentum;
    mover->SetExtendSensorRange(IsGrounded());
    mover->SetVelocity(velocity);
    // Cleared after NextState and the jump test have read them. This also keeps a release noted
    // before the jump from ending it on the next step.
    jumpKeyWasPressed = false;
    jumpKeyWasLetGo = false;
    savedVelocity = velocity;
    // The input part alone. OnGroundContactLost reads it in a later step, so a takeoff uses the
    // speed of the step before.
    savedMovementVelocity = velocity - worldMomentum;
    // Reset after NextState has read it, so one contact isn't handled again in the next step.
    if (ceilingDetector) ceilingDetector->ResetFlags();
}

bool KinematicCharacterController::IsRising() {
    const Vector3 up = tr->up();
    const Vector3 vertical = ProjectOn(WorldMomentum(), up);
    // The small threshold keeps rounding noise from counting as rising.
    return vertical.magnitude() > 0.001f && Vector3::Dot(vertical, up) > 0.0f;
}

bool KinematicCharacterController::IsSteep() {
    // Ground at exactly slopeLimit is still walkable; with the default of 80, 81 degrees is steep.
    // Steep implies ground contact, which NextState relies on when it tests steep alone.
    return mover->IsGrounded() && Vector3::Angle(mover->GetGroundNormal(), tr->up()) > Data().slopeLimit;
}

State KinematicCharacterController::NextState() {
    // All conditions are read before any transition handler runs, so a handler that changes the
    // momentum can't sway the choice.
    const bool rising = IsRising();
    const bool grounded = mover->IsGrounded();
    const bool steep = IsSteep();
    const bool ceilingHit = ceilingDetector && ceilingDetector->HitCeiling();
    switch (currentControllerState) {
        case State::Grounded:
            // Upward momentum outranks ground contact, so an upward push lifts a standing
            // character off.
            if (rising) {
                OnGroundContactLost();
                return State::Rising;
            }
            if (grounded && steep) return State::Sliding;
            if (grounded) return State::Grounded;
            OnGroundContactLost();
            return State::Falling;
        case State::Sliding:
            if (rising) {
                OnGroundContactLost();
                return State::Rising;
            }
            if (!grounded) return State::Falling;
            if (steep) return State::Sliding;
            Land();
            return State::Grounded;
        case State::Falling:
            if (rising) return State::Rising;
            if (grounded && !steep) {
                Land();
                return State::Grounded;
            }
            if (steep) {
                Land();
                return State::Sliding;
            }
            return State::Falling;
        case State::Rising:
            // One of the three tests below matches whenever the character isn't rising, so the
            // ceiling test is reached with upward momentum only.
            if (!rising) {
                if (grounded && !steep) {
                    Land();
                    return State::Grounded;
                }
                if (steep) return State::Sliding;
                if (!grounded) return State::Falling;
            }
            if (ceilingHit) {
                OnCeilingContact();
                return State::Falling;
            }
            return State::Rising;
        case State::Jumping:
            // The push ends by time or by release. The momentum stays, and as Rising it is worn
            // down by gravity.
            if (GameTime() - currentJumpStartTime > Data().jumpDuration) return State::Rising;
            if (jumpKeyWasLetGo) return State::Rising;
            if (ceilingHit) {
                OnCeilingContact();
                return State::Falling;
            }
            return State::Jumping;
    }
    // Reached only by a value outside the enum.
    return State::Falling;
}

void KinematicCharacterController::HandleMomentum(float dt) {
    const CharacterMovementData& data = Data();
    const Vector3 up = tr->up();
    Vector3 m = WorldMomentum();
    Vector3 vertical, horizontal;
    if (!(m == Vector3::zero())) {
        vertical = ProjectOn(m, up);
        horizontal = m - vertical;
    }
    // Standing drops vertical momentum, so gravity doesn't build up underfoot. Elsewhere the
    // default gravity takes 30 * 0.02 = 0.6 from it in a step of 0.02 seconds.
    if (currentControllerState == State::Grounded)
        vertical = Vector3::zero();
    else
        vertical -= up * data.gravity * dt;
    const float friction = currentControllerState == State::Grounded ? data.groundFriction : data.airFriction;
    // Stops at zero, so friction can't reverse the motion. In a step of 0.02 seconds the defaults
    // remove up to 2 on the ground and 0.01 otherwise, sliding included.
    horizontal = Vector3::MoveTowards(horizontal, Vector3::zero(), friction * dt);
    m = horizontal + vertical;
    if (currentControllerState == State::Sliding) {
        const Vector3 normal = mover->GetGroundNormal();
        // Removes the part pointing into or out of the slope, then adds a pull along its downhill
        // direction.
        m = Vector3::ProjectOnPlane(m, normal);
        m += Vector3::ProjectOnPlane(-up, normal).normalized() * data.slideGravity * dt;
    }
    if (currentControllerState == State::Jumping) {
        // The vertical part is replaced, not added to, so the climb holds at jumpSpeed and the
        // gravity taken above has no effect while Jumping.
        m -= ProjectOn(m, up);
        m += up * data.jumpSpeed;
    }
    SetWorldMomentum(m);
}

Vector3 KinematicCharacterController::CalculateMovementDirection() {
    Vector3 right, forward;
    if (engine::Transform* camera = CameraFrame()) {
        const Vector3 up = tr->up();
        // Flattened and normalised, so the camera's pitch neither tilts nor slows the movement.
        right = Vector3::ProjectOnPlane(camera->right(), up).normalized();
        forward = Vector3::ProjectOnPlane(camera->forward(), up).normalized();
    } else {
        right = tr->right();
        forward = tr->forward();
    }
    Vector3 direction = right * MovementDirection.x + forward * MovementDirection.z;
    // Diagonal input (1, 1) has length 1.41 and is cut to 1, while shorter input keeps its length
    // for slower movement.
    if (direction.magnitude() > 1.0f) direction = direction.normalized();
    return direction;
}

Vector3 KinematicCharacterController::CalculateMovementVelocity() {
    const CharacterMovementData& data = Data();
    const Vector3 direction = CalculateMovementDirection();
    if (currentControllerState == State::Grounded) return direction * data.MoveSpeed;
    // Sliding gets the reduced share too: 7 * 0.4 = 2.8 by default.
    return direction * data.MoveSpeed * data.airControl;
}

// Turns walking speed into momentum at takeoff. The last input velocity is added, limited to the
// room that horizontal momentum leaves below MoveSpeed, and then the share that air control goes
// on supplying is taken off. With the defaults and no prior momentum, a run at 7 leaves 7 - 2.8 =
// 4.2, and holding the direction adds 2.8, so the speed stays 7.
void KinematicCharacterController::OnGroundContactLost() {
    const CharacterMovementData& data = Data();
    const Vector3 m = WorldMomentum();
    const float h = (m - ProjectOn(m, tr->up())).magnitude();
    const Vector3 v = m + Vector3::ClampMagnitude(savedMovementVelocity,
                                                  engine::Clamp(data.MoveSpeed - h, 0.0f, data.MoveSpeed));
    float length = v.magnitude();
    const Vector3 direction = length > 0.0f ? v / length : Vector3::zero();
    const float airShare = data.MoveSpeed * data.airControl;
    length = length >= airShare ? length - airShare : 0.0f;
    SetWorldMomentum(direction * length);
}

void KinematicCharacterController::OnJumpStart() {
    SetWorldMomentum(WorldMomentum() + tr->up() * Data().jumpSpeed);
    currentJumpStartTime = GameTime();
    // Listeners get the momentum with the jump speed already in it.
    OnJump.Raise(WorldMomentum());
}

void KinematicCharacterController::OnCeilingContact() {
    const Vector3 m = WorldMomentum();
    // Drops the vertical part, so the fall begins at once instead of after gravity has used up the
    // climb.
    SetWorldMomentum(m - ProjectOn(m, tr->up()));
}

}  // namespace Orv::CharacterSystem
