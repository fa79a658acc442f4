/*
 * Turns the player's first contact into two events, the parent change before the collection.
 */
#include "endgame/MoneyInteraction.h"

#include "endgame/MoneyEvents.h"
#include "engine/object/GameObject.h"
#include "engine/physics/Collider.h"
#include "gun/Player.h"

void MoneyInteraction::OnTriggerEntered(engine::Collider* other) {
    if (_didCollected || !other->gameObject()->GetComponent<Player>()) return;
    // Set before the events are raised, so a repeated contact cannot collect twice.
    _didCollected = true;
    if (!Events) return;
    Events->OnParentChanged.Raise(other->transform());
    Events->OnCollected.Raise();
}
