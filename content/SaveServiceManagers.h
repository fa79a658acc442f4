#pragma once
// Puts the saved-data and service managers on the boot object: ExchaneManager, OfflineIncomeManager,
// PoolingSystem (with the given pools), AnalitycsManager, RemoteConfigManager and RateUsManager.
#include <vector>

#include "services/SourceObjects.h"

namespace engine {
class GameObject;
}

void AddSaveAndServiceManagers(engine::GameObject& boot, std::vector<Orv::SourceObjects> pools = {});
