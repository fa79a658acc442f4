#pragma once
// Present exactly while the managers are loaded. Components listen to manager events only then.
#include "core/Singleton.h"

class Managers : public Orv::Utilities::Singleton<Managers> {};

inline bool ManagersLoaded() {
    return Managers::Instance() != nullptr;
}
