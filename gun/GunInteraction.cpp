/*
 * Sorts a trigger contact by the components on the touched object and raises the matching events
 * on the gun's hub. The checks are independent, so an object carrying several of these components
 * raises an event for each.
 */
#include "gun/GunInteraction.h"

#include "core/EventManager.h"
#include "core/Run.h"
#include "endgame/EndGameStart.h"
#include "engine/object/GameObject.h"
#include "engine/physics/Collider.h"
#include "gun/GunEvents.h"
#include "services/HapticManager.h"
#include "track/GateBase.h"
#include "track/MachineNoodleWallCollider.h"
#include "track/ObstacleBase.h"

using engine::HapticTypes;
using Orv::Core::HapticManager;

void GunInteraction::OnTriggerEntered(engine::Collider* other) {
    if (!Events) return;
    engine::GameObject* go = other->gameObject();
    if (go->GetComponent<ObstacleBase>()) {
        HapticManager::Haptic(HapticTypes::Warning);
        Events->OnInteractedWithObstacle.Raise();
    }
    if (auto* gate = go->GetComponent<GateFireRate>()) {
        HapticManager::Haptic(HapticTypes::Success);
        Events->OnInteractedWithFireRateGate.Raise(static_cast<float>(gate->Value));
    }
    if (auto* gate = go->GetComponent<GateShootRange>()) {
        HapticManager::Haptic(HapticTypes::Success);
        Events->OnInteractedWithShootRangeGate.Raise(static_cast<float>(gate->Value));
    }
    if (auto* wall = go->GetComponent<MachineNoodleWallCollider>(); wall && !_isMachineGateInterruptActive) {
        // The flag is set before raising, so another wall touched during the event or the
        // following second is ignored. The timer then clears it.
        _isMachineGateInterruptActive = true;
        Events->OnInteractedWithMachineGate.Raise(wall->Tier + 1);
        Run::After(kMachineWallPause, this, [this] { _isMachineGateInterruptActive = false; });
    }
    if (go->GetComponent<EndGameStart>()) {
        // The gun's own components hear of the end at once, while the game-wide event follows
        // after kEndGameDelay.
        Events->OnInteractedWithEndGame.Raise();
        Run::After(kEndGameDelay, this, [] { EventManager::OnEndGameStart.Raise(); });
    }
}
