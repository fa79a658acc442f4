/*
 * Reads and writes the looping flag as an integer in the settings store, where a missing key
 * counts as not looping.
 */
#include "core/GameConfig.h"

#include "core/PlayerPrefKeys.h"
#include "engine/settings/App.h"

namespace Orv::Core {

bool GameConfig::IsLooping() const {
    return engine::Settings::GetInt(Utilities::PlayerPrefKeys::IsLooping, 0) != 0;
}

void GameConfig::SetIsLooping(bool /*value*/) {
    engine::Settings::SetInt(Utilities::PlayerPrefKeys::IsLooping, 1);
}

}  // namespace Orv::Core
