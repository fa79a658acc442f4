/*
 * Sets up the game's managers over a level list made by the test, without the shipped scenes.
 * MakeLevels turns rows into level data, and BootManagers registers a boot scene that creates the
 * managers, plus empty scenes for the levels to load. The pointers it returns are read only after
 * one stepped frame, and the World keeps the objects they point to.
 */
#include "support/Managers.h"

#include "core/GameManager.h"
#include "core/LevelManager.h"
#include "core/Managers.h"
#include "core/SceneController.h"
#include "engine/object/GameObject.h"

namespace testing_support {

std::shared_ptr<Orv::LevelData> MakeLevels(const std::vector<LevelRow>& rows) {
    auto data = std::make_shared<Orv::LevelData>();
    for (const LevelRow& row : rows) {
        Orv::Level level = data->CreateLevel();
        level.LoadLevelID = row.scene;
        // Each level gets one type, and it is filled in before being appended so that the list
        // receives the finished entry.
        level.LevelTypes.push_back(row.tutorial ? Orv::LevelType::Tutorial : Orv::LevelType::Default);
        data->Levels.push_back(level);
    }
    return data;
}

ManagerSet BootManagers(engine::World& world, const std::shared_ptr<Orv::LevelData>& levels,
                        const std::vector<std::string>& extraScenes) {
    // The callback runs later, when the scene loads, so it holds its own share of the level data.
    world.scenes().AddToBuild("Boot", [levels](engine::Scene) {
        engine::GameObject::Create("Managers")->AddComponent<Managers>();
        engine::GameObject::Create("SceneController")->AddComponent<SceneController>();
        engine::GameObject::Create("LevelManager")->AddComponent<LevelManager>()->LevelData = levels;
        engine::GameObject::Create("GameManager")->AddComponent<GameManager>();
    });
    for (const Orv::Level& level : levels->Levels)
        world.scenes().AddToBuild(level.LoadLevelID, [](engine::Scene) {});
    for (const std::string& name : extraScenes) world.scenes().AddToBuild(name, [](engine::Scene) {});
    world.scenes().LoadSceneAsync("Boot");
    world.StepFrames(1);
    return {GameManager::Instance(), LevelManager::Instance(), SceneController::Instance()};
}

}  // namespace testing_support
