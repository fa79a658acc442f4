/*
 * Plays the game headless from its boot scene in simulated time and checks which scenes are
 * loaded, which events fire and when, what is stored in the settings and what is logged. A test
 * calls Boot first, because the managers it then listens to or drives exist only once that has run
 * a frame. Tests that break a data file switch to a private copy of the assets before Boot, so
 * that loading reads the damaged copy. After that a test steps frames by hand, and nothing moves
 * on between the steps.
 */
#include <gtest/gtest.h>

#include <fstream>

#include "content/LevelInfo.h"
#include "content/LevelList.h"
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
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Screen.h"
#include "support/EventRecorder.h"
#include "support/TestWorld.h"
#include "ui/LevelLoadErrorPanel.h"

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
    // Needs Boot to have run, since all three managers are null before it. Events raised earlier
    // are not recorded. A failed ASSERT here leaves only this helper, and the calling test goes
    // on.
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
    // The time is on the world's clock, not counted from the call: PressAt(3.5) touches at 3.5 s
    // and lifts at 3.6 s. A second call replaces the whole script.
    void PressAt(double seconds) {
        auto script = std::make_shared<engine::ScriptedInput>();
        script->Press(seconds, {540, 960}).Release(seconds + 0.1);
        world().input().SetSource(script);
    }
    // Copies the shipped assets so a test can break one of them.
    std::filesystem::path UseAssetCopy() {
        // Call this before Boot, or the level list will already have been read from the shipped
        // folder. The new configuration names both paths: settings stay in dataDir_ and only the
        // data folder moves.
        std::filesystem::copy(testing_support::AssetsDir(), assets_.path(),
                              std::filesystem::copy_options::recursive);
        engine::AppConfig config;
        config.persistentDataPath = dataDir_.path();
        config.dataPath = assets_.path();
        engine::App::Configure(config);
        return assets_.path();
    }
    std::string ActiveScene() { return world().scenes().GetActiveScene().name(); }
    template <class F>
    bool StepUntil(F done, float seconds) {
        // The limit is counted in frames at 60 a second, so 5 s is at most 300 frames. The
        // condition is tested before each frame, so one that already holds steps nothing, and the
        // last call catches one met in the final frame. It must therefore bear being called
        // repeatedly.
        for (int i = 0; i < static_cast<int>(seconds * 60.0f) && !done(); ++i) Frames(1);
        return done();
    }

    testing_support::TempDir assets_;
};

TEST_F(BootTest, BootsToTheFirstLevelAndTheFirstPressStartsIt) {
    PressAt(3.5);
    Boot();
    EventRecorder events;
    Watch(events);
    // Boot has already used some of the clock, so only the remainder up to 4.0 s is stepped. That
    // ends half a second after the scripted press.
    world().StepSeconds(4.0f - engine::Time::time());

    // The boot itself raises OnLevelFinish before any level has started, so listeners must cope
    // with a finish that has no matching start.
    EXPECT_EQ(events.names(), (std::vector<std::string>{"OnLevelFinish", "OnSceneStartedLoading",
                                                        "OnSceneLoaded", "OnGameStart", "OnLevelStart"}));
    // The scene starts loading 2.55 - 0.55 = 2 s after the finish and is ready about 0.2 s later.
    // The level then waits for the press at 3.5 s instead of starting by itself.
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
    // The initialiser is gone by now although the Boot scene that is still loaded stays at index
    // 0.
    EXPECT_EQ(InitManager::Instance(), nullptr);
    auto* info = world().FindComponent<content::LevelInfo>();
    ASSERT_NE(info, nullptr);
    EXPECT_EQ(info->layout.name, "TutorialLevel");
    // Belonging to the level's scene is what makes the level's objects disappear when that scene
    // is unloaded.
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

    // Same folder, fresh settings: the level index can survive only if the first session wrote it
    // to disk.
    testing_support::ConfigureApp(dataDir_.path());  // reopen the settings file
    RestartWorld();
    Boot();
    Seconds(3.0f);
    EXPECT_EQ(ActiveScene(), "Level1");
    // The stored value is a zero-based index into the level list: 0 is TutorialLevel, 1 is Level1.
    EXPECT_EQ(engine::Settings::GetInt(Orv::Utilities::PlayerPrefKeys::LastLevel), 1);
    EXPECT_EQ(log_.errors(), 0);
}

TEST_F(BootTest, AMalformedLevelFileIsSkippedWithANoteOnScreenAndTheNextLevelPlays) {
    const auto assets = UseAssetCopy();
    const auto file = assets / "levels" / "TutorialLevel.json";
    // The text is valid JSON with a wrong type in one field, so the error has to come from
    // checking the layout and carry a field path. The temporary stream closes at the end of the
    // statement, before Boot reads the file.
    std::ofstream(file) << R"({"name": "TutorialLevel", "version": "one"})";
    Boot();
    EventRecorder events;
    Watch(events);
    std::string failed;
    SceneController::Instance()->OnSceneLoadFailed.AddListener(
        [&](const std::string& scene, const std::string&) { failed = scene; });
    ASSERT_TRUE(StepUntil([&] { return !failed.empty(); }, 5.0f));

    EXPECT_EQ(failed, "TutorialLevel");
    EXPECT_EQ(world().FindComponent<content::LevelInfo>(true), nullptr) << "nothing of it is built";
    // The log gives the full path, while the note on screen below shows just the file name.
    EXPECT_EQ(log_.Count(engine::LogLevel::Error, file.string() + ": at $.version: expected an integer"), 1);
    auto* note = world().FindComponent<Orv::UI::LevelLoadErrorPanel>();
    ASSERT_NE(note, nullptr);
    EXPECT_EQ(note->gameObject()->GetComponent<engine::CanvasGroup>()->alpha(), 1.0f);
    EXPECT_EQ(note->TitleText->text(), "TutorialLevel could not be loaded");
    // rfind with position 0 tests for a prefix, so the note may go on after the reason.
    EXPECT_EQ(note->DetailText->text().rfind("TutorialLevel.json: at $.version: expected an integer", 0), 0u)
        << note->DetailText->text();

    // The curtain closes again over the note, the next level loads and the curtain opens on it.
    ASSERT_TRUE(StepUntil([&] { return events.count("OnSceneLoaded") == 1; }, 5.0f));
    EXPECT_EQ(ActiveScene(), "Level1");
    // The index moves past the broken level, so the next session would resume at Level1.
    EXPECT_EQ(engine::Settings::GetInt(Orv::Utilities::PlayerPrefKeys::LastLevel), 1);
    Seconds(Orv::UI::LevelLoadErrorPanel::kShowSeconds);
    EXPECT_EQ(world().FindGameObject("LevelLoadingPanel")->GetComponent<engine::CanvasGroup>()->alpha(),
              0.0f);
    EXPECT_EQ(note->gameObject()->GetComponent<engine::CanvasGroup>()->alpha(), 0.0f);
    EXPECT_EQ(log_.errors(), 1);
}

TEST_F(BootTest, WhenNoLevelLoadsTheGameSaysSoOnceAndStopsAsking) {
    const auto assets = UseAssetCopy();
    // The list is read for its level names and stays intact, so the boot succeeds and each failure
    // comes from a level file.
    const auto list = content::LoadLevelList(assets / "levels" / content::kLevelListFile);
    ASSERT_NE(list, nullptr);
    for (const Orv::Level& level : list->Levels)
        std::ofstream(assets / "levels" / (level.LoadLevelID + ".json")) << "{";
    Boot();
    int failures = 0;
    SceneController::Instance()->OnSceneLoadFailed.AddListener(
        [&](const std::string&, const std::string&) { ++failures; });
    // Ten seconds for each level is far more than one attempt needs. The surplus matters: if the
    // game kept asking, the exact failure count below would be exceeded.
    Seconds(10.0f * static_cast<float>(list->Levels.size()));
    EXPECT_EQ(failures, static_cast<int>(list->Levels.size()));
    EXPECT_EQ(log_.Count(engine::LogLevel::Error, "No level of the list could be loaded"), 1);
    EXPECT_FALSE(SceneController::Instance()->loadingInProgress());
}

TEST_F(BootTest, AMissingLevelListFailsTheBootSceneWithItsReason) {
    const auto assets = UseAssetCopy();
    std::filesystem::remove(assets / "levels" / "levels.json");
    Boot();
    Seconds(1.0f);
    // Without the list the boot scene itself fails to load, so no LevelManager exists and Watch
    // could not be used here.
    EXPECT_FALSE(world().scenes().GetSceneByName("Boot").isLoaded());
    EXPECT_EQ(LevelManager::Instance(), nullptr);
    EXPECT_GE(log_.Count(engine::LogLevel::Error, "levels.json"), 2);
}

TEST_F(BootTest, AfterTheLastShippedLevelTheGameLoopsPastTheTutorialToLevel1) {
    Boot();
    // Index 0 is the tutorial, so a level's index equals the number in its name: with 11 entries
    // the last index is 10, which is "Level10".
    const int last = static_cast<int>(LevelManager::Instance()->LevelData->Levels.size()) - 1;
    engine::Settings::SetInt(Orv::Utilities::PlayerPrefKeys::LastLevel, last);
    LevelManager::Instance()->LoadLastLevel();
    Seconds(3.0f);
    EXPECT_EQ(ActiveScene(), "Level" + std::to_string(last));
    // Going on from the last index wraps to 1, not 0, and then counts up as usual.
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
    // The prop is passed as the owner as well as captured. The owner lets the delayed action find
    // out that its target is gone; the captured raw pointer alone would dangle after the reload.
    auto run = Run::After(3.0f, prop, [prop] { ++prop->hits; });

    LevelManager::Instance()->ReloadLevel();
    Seconds(2.5f);
    EXPECT_EQ(world().FindComponent<LevelProp>(), nullptr);  // went with the old level scene
    // 2.5 s plus 1 s passes the 3 s delay, so the action has come due with its owner destroyed. It
    // must end as done, without running.
    Seconds(1.0f);
    EXPECT_TRUE(run->isDone);
    EXPECT_EQ(ActiveScene(), "TutorialLevel");
    EXPECT_EQ(log_.errors(), 0);
}

}  // namespace
