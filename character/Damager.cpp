/*
 * Trigger and collision contacts share one handler, so whichever comes first uses the damager up.
 */
#include "character/Damager.h"

#include "character/IDamagable.h"
#include "engine/object/GameObject.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Collision.h"

namespace Orv::CharacterSystem {

void Damager::Hit(engine::Collider* other) {
    if (spent_) return;
    // Set before the damage is dealt, so another contact that arrives before the object is gone
    // does nothing.
    spent_ = true;
    if (other)
        if (IDamagable* target = other->GetComponent<IDamagable>()) target->Damage(kDamage);
    engine::Object::Destroy(gameObject());
}

void Damager::OnTriggerEntered(engine::Collider* other) {
    Hit(other);
}

void Damager::OnCollided(const engine::Collision& collision) {
    Hit(collision.collider);
}

}  // namespace Orv::CharacterSystem
