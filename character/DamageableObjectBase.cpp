/*
 * Takes damage off the count and, once that is used up, marks the object disposed before asking
 * for its destruction.
 */
#include "character/DamageableObjectBase.h"

#include "engine/object/GameObject.h"

namespace Orv::CharacterSystem {

void DamageableObjectBase::Damage(int damageAmount) {
    if (isDisposed) return;
    currentHitPoint -= damageAmount;
    if (currentHitPoint <= 0) Dispose();
}

void DamageableObjectBase::Dispose() {
    isDisposed = true;
    engine::Object::Destroy(gameObject());
}

}  // namespace Orv::CharacterSystem
