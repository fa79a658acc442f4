#include "save/IdleStatComponents.h"

#include "core/FrameworkEventManager.h"

namespace Orv::IncrimantalIdleSystem {

void IdleStatObjectBase::OnActivate() {
    subs_.Listen(Orv::Core::EventManager::OnStatUpdated, static_cast<IdleStatObjectBase*>(this),
                 &IdleStatObjectBase::UpdateStat);
}

void IdleStatUpgraderBase::UpgradeStat() {
    idleStat.SetLevel(idleStat.Level() + 1);
    Orv::Core::EventManager::OnStatUpdated.Raise(idleStat.StatID);
}

}  // namespace Orv::IncrimantalIdleSystem
