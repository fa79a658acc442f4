#pragma once
// One row of the level list: the scene that holds the level and its kinds.
#include <algorithm>
#include <string>
#include <vector>

#include "core/LevelType.h"

namespace Orv {

class LevelData;

class Level {
  public:
    Level() = default;
    explicit Level(LevelData* owner) : levelData(owner) {}

    bool IsTutorial() const {
        return std::find(LevelTypes.begin(), LevelTypes.end(), LevelType::Tutorial) != LevelTypes.end();
    }

    std::vector<LevelType> LevelTypes;
    // Scene name; level scenes have "Level" in their names.
    std::string LoadLevelID;
    LevelData* levelData = nullptr;
};

}  // namespace Orv
