#pragma once
#include "engine/settings/App.h"

// The player-facing level number.
inline int DisplayedLevel() {
    return engine::Settings::GetInt("FakeLevel", 1);
}
