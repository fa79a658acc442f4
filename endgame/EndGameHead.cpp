/*
 * Turns each noodle that reaches the head, by projectile or bottle, into a count, a piled noodle,
 * a heart and two events. Both ways in go through EatNoodle, so they have the same effect. The
 * visuals are optional: a missing template or parent skips that visual, and the noodle still
 * counts.
 */
#include "endgame/EndGameHead.h"

#include "endgame/EndGameHeadEvents.h"
#include "engine/object/GameObject.h"
#include "engine/object/Template.h"
#include "engine/physics/Collider.h"
#include "engine/random/Random.h"
#include "engine/render/ParticleSystem.h"
#include "engine/tween/Tween.h"
#include "gun/Projectile.h"
#include "services/PooledEffects.h"

using engine::Random;
using engine::Vector2;
using engine::Vector3;

void EndGameHead::EatNoodleBottle(int value) {
    // One at a time, so a bottle of 3 raises three bites and three count changes. A negative value
    // eats nothing.
    for (int i = 0; i < value; ++i) EatNoodle();
}

void EndGameHead::OnTriggerEntered(engine::Collider* other) {
    if (other->gameObject()->GetComponent<Projectile>()) EatNoodle();
}

void EndGameHead::EatNoodle() {
    // Counted before the events, so a listener reading EatCount sees the number it is sent.
    ++eatCount_;
    CreateStaticNoodle();
    CreateEffect();
    if (!Events) return;
    Events->OnEat.Raise();
    Events->OnEatCountChange.Raise(eatCount_);
}

void EndGameHead::CreateStaticNoodle() {
    const auto index = static_cast<size_t>(Random::Range(0, kStaticNoodleChoices));
    // The draw does not depend on how many templates are set: with three of them, a draw of 3
    // piles nothing.
    if (!NoodlesParent || index >= StaticNoodles.size() || !StaticNoodles[index]) return;
    engine::Transform* noodle = TakeEffect(*StaticNoodles[index], NoodlesParent)->transform();
    noodle->SetLocalScale(Vector3::zero());  // grows from nothing, as the template starts
    const Vector2 u = Random::insideUnitCircle();
    const Vector3 p = NoodlesParent->localPosition();
    // The circle's second coordinate goes to z, so the noodles spread flat at one height.
    noodle->SetLocalPosition({kPileRadius * u.x + p.x, p.y, kPileRadius * u.y + p.z});
    noodle->SetLocalEulerAngles({Random::Range(0.0f, kPileMaxAngle), Random::Range(0.0f, kPileMaxAngle),
                                 Random::Range(0.0f, kPileMaxAngle)});
    engine::Tween::Scale(noodle, Random::Range(kPileScaleMin, kPileScaleMax), kPileGrowDuration);
}

void EndGameHead::CreateEffect() {
    if (!HeartEffect || !EffectParent) return;
    // Made in the world first, so it keeps the template's own orientation and scale under the parent.
    engine::GameObject* effect = TakeEffect(*HeartEffect, nullptr);
    effect->transform()->SetParent(EffectParent, true);
    // The radius scales a point anywhere inside the circle, so hearts fill a disc and not a ring:
    // 1.5 with a point 0.2 from the centre lands at 0.3.
    const float r = Random::Range(kEffectRadiusMin, kEffectRadiusMax);
    const Vector2 u = Random::insideUnitCircle();
    effect->transform()->SetLocalPosition({r * u.x, r * u.y, 0.0f});
    // A pooled effect is not newly made for each use, so its particles are started by hand.
    if (auto* particles = effect->GetComponent<engine::ParticleSystem>()) particles->Play();
    ReleaseEffect(effect, kEffectLifetime);
}
