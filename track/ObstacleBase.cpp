/*
 * Turns the gun's touch into a fixed run of events that ends with boarding a new platform.
 */
#include "track/ObstacleBase.h"

#include "engine/object/GameObject.h"
#include "engine/physics/Collider.h"
#include "gun/Player.h"
#include "track/MachinePlatform.h"
#include "track/MachinePlatformCreator.h"
#include "track/ObstacleEvents.h"

void ObstacleBase::OnTriggerEntered(engine::Collider* other) {
    if (!other->gameObject()->GetComponent<Player>()) return;
    SetInvulnerable();
    if (!Events) return;
    // Raised first because it ends the idle drift, which would otherwise pull against the slide
    // onto the platform.
    Events->OnInteractedWithPlayer.Raise();
    Events->OnInteractedWithProjectile.Raise();
    MachinePlatform* platform = MachinePlatformCreator::Instance()->CreatePlatform(transform(), this);
    Events->OnPlatform.Raise(platform->transform());
}
