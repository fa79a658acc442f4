/*
 * While the component is active, each projectile hit reported by the gate's events takes a splash
 * from the pool, places it at the gate, plays it and schedules its return.
 */
#include "track/GateEffect.h"

#include "engine/object/GameObject.h"
#include "engine/object/Template.h"
#include "engine/render/ParticleSystem.h"
#include "services/PooledEffects.h"
#include "track/GateEvents.h"

void GateEffect::OnActivate() {
    if (Events) subs_.Listen(Events->OnInteractedWithProjectile, this, &GateEffect::ImpactEffect);
}

void GateEffect::ImpactEffect() {
    if (!SplashEffect) return;
    engine::GameObject* splash = TakeEffect(*SplashEffect, transform());
    // Keeps the template's own world orientation and scale, whatever the gate's are.
    splash->transform()->SetRotation(engine::Quaternion::identity());
    // Dividing by the gate's scale cancels it: a gate scaled by 2 gives the splash 0.5. An axis of
    // zero scale uses 1 to avoid dividing by zero.
    const engine::Vector3 parentScale = transform()->lossyScale();
    splash->transform()->SetLocalScale({parentScale.x != 0 ? 1 / parentScale.x : 1,
                                        parentScale.y != 0 ? 1 / parentScale.y : 1,
                                        parentScale.z != 0 ? 1 / parentScale.z : 1});
    splash->transform()->SetLocalPosition({0, 1, 0});
    if (auto* particles = splash->GetComponent<engine::ParticleSystem>()) particles->Play();
    ReleaseEffect(splash, SPLASH_LIFETIME);
}
