#pragma once
// The level list in play order. Levels point back at their list, so the list stays where it was made.
#include <vector>

#include "core/Level.h"

namespace Orv {

class LevelData {
  public:
    LevelData() = default;
    LevelData(const LevelData&) = delete;
    LevelData& operator=(const LevelData&) = delete;

    // Editing-time actions: a new row bound to this list, and the refresh notification.
    Level CreateLevel() { return Level(this); }
    void Refresh() const;

    std::vector<Level> Levels;
};

}  // namespace Orv
