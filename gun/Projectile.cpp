/*
 * Sets up a pooled projectile for a new life and hands its object back to the pool on the kill
 * event.
 */
#include "gun/Projectile.h"

#include "engine/object/GameObject.h"
#include "engine/object/Transform.h"
#include "gun/ProjectileEvents.h"
#include "services/PoolingSystem.h"

void Projectile::Init(float shootRange, engine::Transform* shootPoint) {
    shootRange_ = shootRange;
    if (shootPoint) transform()->SetPosition(shootPoint->position());
    // Raised last because listeners throw the body and read ShootRange() in response, so the
    // position and range must already be set.
    if (Events) Events->OnInitialized.Raise();
}

void Projectile::OnActivate() {
    if (Events) subs_.Listen(Events->OnKilled, this, &Projectile::ReturnToPool);
}

void Projectile::OnDeactivate() {
    subs_.Clear();
}

void Projectile::ReturnToPool() {
    if (PoolingSystem* pool = PoolingSystem::Instance()) pool->DestroyAPS(gameObject());
}
