/*
 * UpgradeStat stores the new level before it raises OnStatUpdated, so stat objects that hear the
 * event already read the new cost and value.
 */
#include "save/IdleStatComponents.h"

#include <algorithm>

#include "core/FrameworkEventManager.h"

namespace Orv::IncrimantalIdleSystem {

void IdleStatObjectBase::OnActivate() {
    subs_.Listen(Orv::Core::EventManager::OnStatUpdated, static_cast<IdleStatObjectBase*>(this),
                 &IdleStatObjectBase::UpdateStat);
}

void IdleStatUpgraderBase::UpgradeStat() {
    // At kMaxLevel the level stays put, yet the event is still raised.
    idleStat.SetLevel(std::min(idleStat.Level() + 1, IdleStat::kMaxLevel));
    Orv::Core::EventManager::OnStatUpdated.Raise(idleStat.StatID);
}

}  // namespace Orv::IncrimantalIdleSystem
