/*
 * Takes damage off a character's hit points and tells the character the outcome. Damage arrives
 * through the character's own event, which is listened to while this component is active.
 */
#include "character/CharacterHealth.h"

#include "character/Character.h"
#include "core/Run.h"

namespace Orv::CharacterSystem {

Character* CharacterHealth::Character() {
    if (!character) character = GetComponentInParent<Orv::CharacterSystem::Character>();
    return character;
}

int CharacterHealth::MaxHitPoint() {
    Orv::CharacterSystem::Character* c = Character();
    return c && c->CharacterData() ? c->CharacterData()->CharacterHealthData.MaxHealth
                                   : CharacterHeathData{}.MaxHealth;
}

int CharacterHealth::CurrentHitPoint() {
    if (currentHitPoint < 0) currentHitPoint = MaxHitPoint();
    return currentHitPoint;
}

void CharacterHealth::Damage(int damageAmount) {
    Orv::CharacterSystem::Character* c = Character();
    if (!c) return;
    c->SetIsControlable(false);
    // The timer outlives this call and the character may be destroyed before it fires, so the
    // callback holds a Ref and checks it.
    engine::Ref<Orv::CharacterSystem::Character> ref(c);
    Run::After(kStunSeconds, c, [ref] {
        // A character that is dead by then stays without control.
        if (auto* target = ref.get()) target->SetIsControlable(!target->isDead);
    });
    // Read through CurrentHitPoint so that the first hit counts from the maximum: 10 - 3 = 7.
    currentHitPoint = CurrentHitPoint() - damageAmount;
    if (currentHitPoint <= 0)
        c->KillCharacter();
    else
        c->OnCharacterHit.Raise();
}

void CharacterHealth::OnActivate() {
    using C = Orv::CharacterSystem::Character;
    C* c = Character();
    subs_.Listen(c, &C::OnCharacterRevive, this, &CharacterHealth::Initialize);
    subs_.Listen(c, &C::OnCharacterReciveDamage, this, &CharacterHealth::Damage);
}

}  // namespace Orv::CharacterSystem
