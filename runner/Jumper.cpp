/*
 * Looks for a jump target from the entering collider upwards and throws it; a collider without one
 * leaves the pad armed.
 */
#include "runner/Jumper.h"

#include "engine/object/GameObject.h"
#include "engine/physics/Collider.h"
#include "runner/IJumpTarget.h"

namespace Orv::SplineMovementSystem {

void Jumper::OnTriggered() {
    _isActive = false;
}

void Jumper::OnTriggerEntered(engine::Collider* other) {
    if (!_isActive || !other) return;
    auto* target = other->gameObject()->GetComponentInParent<IJumpTarget>();
    if (!target) return;
    // The base pad disarms first, so an entry raised during Jump is ignored.
    OnTriggered();
    target->Jump(JumpForce());
}

}  // namespace Orv::SplineMovementSystem
