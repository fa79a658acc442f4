/*
 * Raises the framework hub's level data event, which carries no arguments.
 */
#include "core/LevelData.h"

#include "core/FrameworkEventManager.h"

namespace Orv {

void LevelData::Refresh() const {
    Core::EventManager::OnLevelDataChange.Raise();
}

}  // namespace Orv
