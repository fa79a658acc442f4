/*
 * Runs a projectile's life as a chain of events between separate parts. OnInitialized resets the
 * parts and throws the body; the throw raises OnFired, which starts the range timer, the stretch
 * and the shake. A contact or the timer's end then stops the body and starts the shrink, and the
 * end of the shrink raises OnKilled. The tween ids are built from each part's instance id, so one
 * projectile's kills do not touch another's tweens.
 */
#include "gun/ProjectileParts.h"

#include "engine/bones/SpringChain.h"
#include "engine/object/GameObject.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/tween/Tween.h"
#include "gun/Projectile.h"
#include "gun/ProjectileEvents.h"
#include "track/GateBase.h"
#include "track/ObstacleBase.h"

using engine::Tween;
using engine::Vector3;

void ProjectilePart::OnActivate() {
    // Handlers are hooked up only when Events is set, which is why Fire and the tween callbacks
    // use it without a check.
    if (Events) Subscribe(subs_, *Events);
}

// --- ProjectileFire ---

void ProjectileFire::Subscribe(engine::Subscriptions& subs, ProjectileEvents& events) {
    subs.Listen(events.OnInitialized, this, &ProjectileFire::Fire);
    subs.Listen(events.OnInteracted, this, &ProjectileFire::Stop);
    subs.Listen(events.OnLifeTimeEnd, this, &ProjectileFire::Stop);
    subs.Listen(events.OnKilled, this, &ProjectileFire::Stop);
}

void ProjectileFire::Fire() {
    if (Rigidbody) {
        // A kinematic body ignores forces, so it has to become dynamic before the throw.
        Rigidbody->SetIsKinematic(false);
        // VelocityChange leaves mass out, so a body at rest gets a speed of 10 whatever it weighs.
        Rigidbody->AddForce(Vector3::forward() * FORCE_POWER, engine::ForceMode::VelocityChange);
    }
    // Raised even without a rigid body, so the range timer still starts and can end the life.
    Events->OnFired.Raise();
}

void ProjectileFire::Stop() {
    if (!Rigidbody) return;
    Rigidbody->SetIsKinematic(true);
    // A kinematic body keeps its velocity here: without this the next life's throw would add to it.
    Rigidbody->SetVelocity(Vector3::zero());
}

// --- ProjectileInteraction ---

void ProjectileInteraction::Subscribe(engine::Subscriptions& subs, ProjectileEvents& events) {
    subs.Listen(events.OnInitialized, [this] {
        // A contact in the last life left the collider off, so each new life has to switch it on
        // again.
        if (Collider) Collider->SetEnabled(true);
    });
}

void ProjectileInteraction::OnTriggerEntered(engine::Collider* other) {
    engine::GameObject* go = other->gameObject();
    if (go->GetComponent<ObstacleBase>()) Interacted();
    if (go->GetComponent<GateBase>()) Interacted();
}

void ProjectileInteraction::Interacted() {
    // The collider goes off before the event, so a spent projectile does not go on touching things
    // while it shrinks.
    if (Collider) Collider->SetEnabled(false);
    if (Events) Events->OnInteracted.Raise();
}

// --- ProjectileRange ---

void ProjectileRange::OnCreate() {
    _lifeTimeTweenID = std::to_string(GetInstanceID()) + "LifeTimeTweenID";
}

void ProjectileRange::Subscribe(engine::Subscriptions& subs, ProjectileEvents& events) {
    subs.Listen(events.OnFired, this, &ProjectileRange::StartTimer);
    // Without this, a timer ending after a contact would raise OnLifeTimeEnd during the shrink and
    // start the shrink over.
    subs.Listen(events.OnInteracted, this, &ProjectileRange::KillTimer);
}

void ProjectileRange::StartTimer() {
    // A timer left from an earlier life would otherwise end this flight too soon.
    KillTimer();
    elapsed_ = 0.0f;
    const float range = Projectile ? Projectile->ShootRange() : 0.0f;
    // elapsed_ only gives the tween something to move from 0 to 1; the duration is what counts. A
    // range of 1.5 raises OnLifeTimeEnd 1.5 seconds after the throw.
    Tween::To(this, &elapsed_, 1.0f, range)
        .SetEase(engine::Ease::Linear)
        .SetId(_lifeTimeTweenID)
        .OnComplete([this] { Events->OnLifeTimeEnd.Raise(); });
}

void ProjectileRange::KillTimer() {
    Tween::Kill(_lifeTimeTweenID);
}

void ProjectileRange::OnDestroyed() {
    KillTimer();
}

// --- ProjectileTween ---

void ProjectileTween::OnCreate() {
    const std::string id = std::to_string(GetInstanceID());
    _shakeTweenID = id + "ShakeTweenID";
    _scaleUpTweenID = id + "ScaleUpTweenID";
    _scaleDownTweenID = id + "ScaleDownTweenID";
}

void ProjectileTween::Subscribe(engine::Subscriptions& subs, ProjectileEvents& events) {
    subs.Listen(events.OnInitialized, this, &ProjectileTween::ResetScale);
    subs.Listen(events.OnFired, this, &ProjectileTween::Launched);
    subs.Listen(events.OnInteracted, this, &ProjectileTween::ScaleDown);
    subs.Listen(events.OnLifeTimeEnd, this, &ProjectileTween::ScaleDown);
}

void ProjectileTween::ResetScale() {
    if (!Graphic) return;
    engine::Transform* t = Graphic->transform();
    // The last shrink left the scale at 0, so the size is restored here. Depth starts short at 0.3
    // and Launched stretches it to 0.75 in 0.2 seconds.
    t->SetLocalScale({2.0f, 2.0f, 0.3f});
    // A shake killed in the last life may have left the noodle turned.
    t->SetLocalRotation(engine::Quaternion::identity());
}

void ProjectileTween::Launched() {
    if (!Graphic) return;
    engine::Transform* t = Graphic->transform();
    // Returning to the pool kills no tween, so last life's may still run on a quickly reused noodle.
    Tween::Kill(_scaleUpTweenID);
    Tween::Kill(_shakeTweenID);
    Tween::ScaleZ(t, 0.75f, SCALE_UP_DURATION).SetId(_scaleUpTweenID);
    Tween::ShakeRotation(t, SHAKE_DURATION, Vector3::one() * SHAKE_POWER, 10, 90.0f, true)
        .SetId(_shakeTweenID);
}

void ProjectileTween::ScaleDown() {
    if (!Graphic) return;
    // One scale-down per life: a projectile still shrinking from its range end may yet touch a gate.
    Tween::Kill(_scaleDownTweenID);
    // OnKilled waits for the half-second shrink, so the object is not handed back to the pool
    // while it can still be seen.
    Tween::Scale(Graphic->transform(), 0.0f, SCALE_DOWN_DURATION).SetId(_scaleDownTweenID).OnComplete([this] {
        Events->OnKilled.Raise();
    });
}

void ProjectileTween::OnDestroyed() {
    Tween::Kill(_shakeTweenID);
    Tween::Kill(_scaleUpTweenID);
    // The callback of this tween captures this, so it must not outlive the component.
    Tween::Kill(_scaleDownTweenID);
}

// --- ProjectileBone ---

void ProjectileBone::Subscribe(engine::Subscriptions& subs, ProjectileEvents& events) {
    subs.Listen(events.OnInitialized, [this] { SetBoneActive(true); });
    // The chain keeps wobbling through the shrink, as it goes off on the kill and not on the
    // contact or range end.
    subs.Listen(events.OnKilled, [this] { SetBoneActive(false); });
}

void ProjectileBone::SetBoneActive(bool value) {
    if (Bone) Bone->gameObject()->SetActive(value);
}
