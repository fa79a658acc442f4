/*
 * Counts projectile hits as the obstacle's value and announces hits and arrivals through its event
 * hub. Setup puts the count and label back to zero.
 */
#include "track/NoodleObstacle.h"

#include "engine/object/GameObject.h"
#include "engine/physics/Collider.h"
#include "gun/Projectile.h"
#include "services/HapticManager.h"
#include "track/ObstacleEvents.h"
#include "track/ObstacleUI.h"

void NoodleObstacle::Setup() {
    value_ = 0;
    if (UI) UI->EditorSettings(0);
}

void NoodleObstacle::OnTriggerEntered(engine::Collider* other) {
    // Checked before the base handler, so an invulnerable obstacle skips that handling too.
    if (IsInvulnerable()) return;
    ObstacleBase::OnTriggerEntered(other);
    if (!other->gameObject()->GetComponent<Projectile>()) return;
    // Raised before the events, so the first hit reports 1.
    ++value_;
    if (Events) {
        Events->OnValueChanged.Raise(value_);
        Events->OnInteractedWithProjectile.Raise();
    }
    Orv::Core::HapticManager::Haptic(engine::HapticTypes::MediumImpact);
}

void NoodleObstacle::ArriveMachine() {
    if (Events) Events->OnArrivalToMachine.Raise();
}

void NoodleObstacle::ArriveFinish() {
    if (Events) Events->OnInteractedWithEndGame.Raise();
}
