#include <gtest/gtest.h>

#include <fstream>

#include "content/LevelInfo.h"
#include "content/Scenes.h"
#include "core/GameManager.h"
#include "core/InitManager.h"
#include "core/LevelManager.h"
#include "core/PlayerPrefKeys.h"
#include "core/RoutineHost.h"
#include "core/Run.h"
#include "core/SceneController.h"
#include "engine/input/ScriptedInput.h"
#include "engine/object/GameObject.h"
#include "engine/ui/Screen.h"
#include "support/EventRecorder.h"
#include "support/TestWorld.h"

using testing_support::EventRecorder;

namespace {

class BootTest : public testing_support::WorldTest {
  protected:
    // Builds the real scene list and loads "Boot"; the managers exist after this.
    void Boot() {
        content::RegisterBuildList(world());
        world().scenes().LoadSceneAsync(content::kBootScene);
        Frames(1);
    }
    void Watch(EventRecorder& events) {
        GameManager* game = GameManager::Instance();
        LevelManager* levels = LevelManager::Instance();
        SceneController* scenes = SceneController::Instance();
        ASSERT_TRUE(game && levels && scenes);
        events.Watch(game->OnGameStart, "OnGameStart");
        events.Watch(game->OnStageSuccess, "OnStageSuccess");
        events.Watch(game->OnStageFail, "OnStageFail");
        events.Watch(levels->OnLevelStart, "OnLevelStart");
        events.Watch(levels->OnLevelFinish, "OnLevelFinish");
        events.Watch(scenes->OnSceneStartedLoading, "OnSceneStartedLoading");
        events.Watch(scenes->OnSceneLoaded, "OnSceneLoaded");
        events.Watch(scenes->OnSceneUnLoaded, "OnSceneUnLoaded");
    }
    void PressAt(double seconds) {
        auto script = std::make_shared<engine::ScriptedInput>();
        script->Press(seconds, {540, 960}).Release(seconds + 0.1);
        world().input().SetSource(script);
    }
    // Copies the shipped assets so a test can break one of them.
    std::filesystem::path UseAssetCopy() {
        std::filesystem::copy(testing_support::AssetsDir(), assets_.path(),
                              std::filesystem::copy_options::recursive);
        engine::AppConfig config;
        config.persistentDataPath = dataDir_.path();
        config.dataPath = assets_.path();
        engine::App::Configure(config);
        return assets_.path();
    }
    std::string ActiveScene() { return world().scenes().GetActiveScene().name(); }

    testing_support::TempDir assets_;
};

TEST_F(BootTest, BootsToTheFirstLevelAndTheFirstPressStartsIt) {
    PressAt(3.5);
    Boot();
    EventRecorder events;
    Watch(events);
    world().StepSeconds(4.0f - engine::Time::time());

    EXPECT_EQ(events.names(), (std::vector<std::string>{"OnLevelFinish", "OnSceneStartedLoading",
                                                        "OnSceneLoaded", "OnGameStart", "OnLevelStart"}));
    EXPECT_NEAR(events.timeOf("OnLevelFinish"), 0.55f, 0.03f);
    EXPECT_NEAR(events.timeOf("OnSceneStartedLoading"), 2.55f, 0.03f);
    EXPECT_NEAR(events.timeOf("OnSceneLoaded"), 2.77f, 0.03f);
    EXPECT_NEAR(events.timeOf("OnLevelStart"), 3.5f, 0.02f);

    std::vector<std::string> loaded;
    for (int i = 0; i < world().scenes().sceneCount(); ++i)
        loaded.push_back(world().scenes().GetSceneAt(i).name());
    EXPECT_EQ(loaded, (std::vector<std::string>{"Boot", "OrvUI", "Effects", "TutorialLevel"}));
    EXPECT_EQ(ActiveScene(), "TutorialLevel");
    EXPECT_EQ(world().scenes().GetSceneByName("Boot").buildIndex(), 0);
    EXPECT_EQ(InitManager::Instance(), nullptr);
    auto* info = world().FindComponent<content::LevelInfo>();
    ASSERT_NE(info, nullptr);
    EXPECT_EQ(info->layout.name, "TutorialLevel");
    EXPECT_EQ(info->gameObject()->scene().name(), "TutorialLevel");
    EXPECT_EQ(log_.errors(), 0);
}

TEST_F(BootTest, ASecondSessionResumesAtTheStoredLevel) {
    PressAt(3.0);
    Boot();
    Seconds(3.5f);
    ASSERT_TRUE(LevelManager::Instance()->IsLevelStarted());
    GameManager::Instance()->CompeleteStage(true);
    LevelManager::Instance()->LoadNextLevel();
    Seconds(2.5f);
    EXPECT_EQ(ActiveScene(), "Level1");
    EXPECT_FALSE(world().scenes().GetSceneByName("TutorialLevel").isLoaded());

    testing_support::ConfigureApp(dataDir_.path());  // reopen the settings file
    RestartWorld();
    Boot();
    Seconds(3.0f);
    EXPECT_EQ(ActiveScene(), "Level1");
    EXPECT_EQ(engine::Settings::GetInt(Orv::Utilities::PlayerPrefKeys::LastLevel), 1);
    EXPECT_EQ(log_.errors(), 0);
}

TEST_F(BootTest, AMalformedLevelFileFailsItsLoadAndNothingIsPlayed) {
    const auto assets = UseAssetCopy();
    std::ofstream(assets / "levels" / "TutorialLevel.json")
        << R"({"name": "TutorialLevel", "version": "one"})";
    Boot();
    EventRecorder events;
    Watch(events);
    Seconds(3.5f);

    EXPECT_EQ(events.count("OnSceneLoaded"), 0);
    EXPECT_FALSE(world().scenes().GetSceneByName("TutorialLevel").isLoaded());
    EXPECT_EQ(world().FindComponent<content::LevelInfo>(true), nullptr);
    EXPECT_FALSE(SceneController::Instance()->loadingInProgress());
    ASSERT_EQ(log_.errors(), 1);
    const std::string line = log_.lines().back().message;
    EXPECT_NE(line.find((assets / "levels" / "TutorialLevel.json").string()), std::string::npos) << line;
    EXPECT_NE(line.find("$.version"), std::string::npos) << line;
    EXPECT_NE(line.find("expected an integer"), std::string::npos) << line;
}

TEST_F(BootTest, AMissingLevelListFailsTheBootSceneWithItsReason) {
    const auto assets = UseAssetCopy();
    std::filesystem::remove(assets / "levels" / "levels.json");
    Boot();
    Seconds(1.0f);
    EXPECT_FALSE(world().scenes().GetSceneByName("Boot").isLoaded());
    EXPECT_EQ(LevelManager::Instance(), nullptr);
    EXPECT_GE(log_.Count(engine::LogLevel::Error, "levels.json"), 2);
}

TEST_F(BootTest, AfterTheLastShippedLevelTheGameLoopsPastTheTutorialToLevel1) {
    Boot();
    const int last = static_cast<int>(LevelManager::Instance()->LevelData->Levels.size()) - 1;
    engine::Settings::SetInt(Orv::Utilities::PlayerPrefKeys::LastLevel, last);
    LevelManager::Instance()->LoadLastLevel();
    Seconds(3.0f);
    EXPECT_EQ(ActiveScene(), "Level" + std::to_string(last));
    for (const char* expected : {"Level1", "Level2"}) {
        LevelManager::Instance()->LoadNextLevel();
        Seconds(2.5f);
        EXPECT_EQ(ActiveScene(), expected);
    }
    EXPECT_EQ(engine::Settings::GetInt(Orv::Utilities::PlayerPrefKeys::IsLooping), 1);
    EXPECT_EQ(log_.errors(), 0);
}

struct LevelProp : engine::Component {
    int hits = 0;
};

TEST_F(BootTest, ADelayedActionOfALevelReloadedWithinItsDelayIsSkipped) {
    Boot();
    RoutineHost::Instance();  // the host lives in the boot scene and outlasts the level
    Seconds(3.0f);
    ASSERT_EQ(ActiveScene(), "TutorialLevel");
    LevelProp* prop = engine::GameObject::Create("Prop")->AddComponent<LevelProp>();
    auto run = Run::After(3.0f, prop, [prop] { ++prop->hits; });

    LevelManager::Instance()->ReloadLevel();
    Seconds(2.5f);
    EXPECT_EQ(world().FindComponent<LevelProp>(), nullptr);  // went with the old level scene
    Seconds(1.0f);
    EXPECT_TRUE(run->isDone);
    EXPECT_EQ(ActiveScene(), "TutorialLevel");
    EXPECT_EQ(log_.errors(), 0);
}

}  // namespace
