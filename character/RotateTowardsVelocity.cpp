/*
 * Each frame takes the controller's velocity, flattens it against the parent's up, and turns the
 * object by a limited step toward it. The yaw is kept in a field of its own and written back as
 * the whole local rotation, so local pitch and roll end up zero.
 */
#include "character/RotateTowardsVelocity.h"

#include <cmath>

#include "engine/math/Mathf.h"
#include "engine/math/Quaternion.h"
#include "engine/object/GameObject.h"
#include "engine/object/World.h"
#include "engine/settings/Log.h"

namespace Orv::CharacterSystem {

using engine::Vector3;

ICharacterController* RotateTowardsVelocity::Controller() {
    if (!controller) controller = GetComponentInParent<ICharacterController>();
    return controller;
}

void RotateTowardsVelocity::OnActivate() {
    currentYRotation = transform()->localEulerAngles().y;
}

void RotateTowardsVelocity::BeforeFirstFrame() {
    tr = transform();
    parentTransform = tr->parent();
    if (!Controller()) {
        engine::Log::Warning("[RotateTowardsVelocity] " + gameObject()->name() + ": no controller assigned");
        SetEnabled(false);
    }
}

void RotateTowardsVelocity::AfterUpdate() {
    ICharacterController* c = Controller();
    if (!c || !tr) return;
    const Vector3 up = parentTransform ? parentTransform->up() : Vector3::up();
    Vector3 v = ignoreControllerMomentum ? c->GetMovementVelocity() : c->GetVelocity();
    v = Vector3::ProjectOnPlane(v, up);
    // Too little movement gives no usable heading, so a standing character keeps the way it faces.
    if (v.magnitude() < 0.001f) return;
    const float a = Vector3::SignedAngle(tr->forward(), v.normalized(), up);
    // With a fall-off of 90, an angle of 45 gives rate 0.5: at 500 degrees per second and 0.02 s
    // the step is 5 degrees.
    const float rate = fallOffAngle > 0.0f ? engine::Clamp01(std::fabs(a) / fallOffAngle) : 1.0f;
    float step = engine::Sign(a) * rate * world().time().deltaTime() * turnSpeed;
    if (a < 0.0f && step < a) step = a;
    if (a > 0.0f && step > a) step = a;
    currentYRotation += step;
    if (currentYRotation > 360.0f) currentYRotation -= 360.0f;
    if (currentYRotation < -360.0f) currentYRotation += 360.0f;
    tr->SetLocalRotation(engine::Quaternion::Euler(0.0f, currentYRotation, 0.0f));
}

}  // namespace Orv::CharacterSystem
