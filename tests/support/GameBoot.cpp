/*
 * Starts the game in a test's World and gives tests the means to play it. Boot installs the
 * scripted input, loads the boot scene and steps one frame, because the managers whose events it
 * watches are looked up right after. From then on the recorder is the shared state: WaitForLevel
 * only compares counts in it while frames are stepped.
 */
#include "support/GameBoot.h"

#include <filesystem>
#include <fstream>

#include "content/Scenes.h"
#include "core/GameManager.h"
#include "core/LevelManager.h"
#include "core/SceneController.h"
#include "engine/settings/App.h"
#include "engine/ui/Screen.h"

namespace testing_support {

void GameBootTest::Boot() {
    engine::Screen::Set(1080, 1920, 400.0f);
    input_ = std::make_shared<engine::ScriptedInput>();
    world().input().SetSource(input_);
    content::RegisterBuildList(world());
    world().scenes().LoadSceneAsync(content::kBootScene);
    Frames(1);
    ASSERT_NE(SceneController::Instance(), nullptr);
    SceneController* scenes = SceneController::Instance();
    events_.Watch(scenes->OnSceneLoaded, "OnSceneLoaded");
    events_.Watch(scenes->OnSceneUnloading, "OnSceneUnloading");
    events_.Watch(scenes->OnSceneStartedLoading, "OnSceneStartedLoading");
    events_.Watch(LevelManager::Instance()->OnLevelStart, "OnLevelStart");
    events_.Watch(LevelManager::Instance()->OnLevelFinish, "OnLevelFinish");
    events_.Watch(GameManager::Instance()->OnStageSuccess, "OnStageSuccess");
    events_.Watch(GameManager::Instance()->OnStageFail, "OnStageFail");
}

bool GameBootTest::WaitForLevel(float seconds) {
    // Only an announcement made after this call counts: with one already recorded, the wait ends
    // at the second.
    const int loaded = events_.count("OnSceneLoaded");
    return StepUntil([&] { return events_.count("OnSceneLoaded") > loaded; }, seconds);
}

void GameBootTest::UseLevelFile(const std::string& scene, const std::string& json) {
    std::filesystem::copy(AssetsDir(), assets_.path(), std::filesystem::copy_options::recursive);
    engine::AppConfig config;
    config.persistentDataPath = dataDir_.path();
    config.dataPath = assets_.path();
    engine::App::Configure(config);
    std::ofstream(assets_.path() / "levels" / (scene + ".json")) << json;
}

void GameBootTest::Press() {
    // Both moments lie ahead of Now(), so the test has to step frames for them to arrive; the
    // press lasts 0.08 s, about five frames.
    input_->Press(Now() + 0.02, {540, 900}).Release(Now() + 0.1);
}

}  // namespace testing_support
