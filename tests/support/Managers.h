#pragma once
// A boot scene with the game's managers over a made-up level list, for tests of the game flow.
#include <memory>
#include <string>
#include <vector>

#include "core/LevelData.h"
#include "engine/object/World.h"

class GameManager;
class LevelManager;
class SceneController;

namespace testing_support {

struct LevelRow {
    std::string scene;
    bool tutorial = false;
};

std::shared_ptr<Orv::LevelData> MakeLevels(const std::vector<LevelRow>& levels);

struct ManagerSet {
    GameManager* game = nullptr;
    LevelManager* levels = nullptr;
    SceneController* scenes = nullptr;
};

// Registers "Boot" (with Managers, SceneController, LevelManager, GameManager), an empty scene per level,
// then `extraScenes`; loads "Boot" and steps one frame so the managers exist.
ManagerSet BootManagers(engine::World& world, const std::shared_ptr<Orv::LevelData>& levels,
                        const std::vector<std::string>& extraScenes = {});

}  // namespace testing_support
