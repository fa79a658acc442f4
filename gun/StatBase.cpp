/*
 * Feeds a gun stat from two sources: the idle stat, which replaces the value, and the gate event
 * picked by the subclass, which goes to OnUpgrade.
 */
#include "gun/StatBase.h"

#include "core/FrameworkEventManager.h"
#include "core/Managers.h"
#include "core/SceneController.h"
#include "gun/GunEvents.h"

void StatBase::IncrementalUpgrade() {
    currentValue_ = static_cast<float>(IdleStat.CurrentValue());
}

void StatBase::OnActivate() {
    if (!ManagersLoaded()) return;
    if (Events) subs_.Listen(GateEvent(*Events), this, &StatBase::OnUpgrade);
    // The call is virtual, so a derived stat's override also handles the fresh base.
    subs_.Listen(SceneController::Instance(), &SceneController::OnSceneLoaded,
                 [this] { IncrementalUpgrade(); });
    subs_.Listen(Orv::Core::EventManager::OnStatUpdated, [this](std::string) { IncrementalUpgrade(); });
}

void StatBase::OnDeactivate() {
    subs_.Clear();
}
