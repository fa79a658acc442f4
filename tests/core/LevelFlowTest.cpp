/*
 * Drives the level and game managers through whole sessions: moving between levels, looping,
 * restarting, and starting and ending a stage. The tests boot the managers with a short made-up
 * level list, call them as the game would, and let time pass until the requested scene has loaded.
 * Progress lives in two stored settings, LastLevel and IsLooping, which outlast a restarted world.
 * The stored index and the index read back can differ, so the tests check them separately.
 */
#include <gtest/gtest.h>

#include <limits>

#include "core/GameManager.h"
#include "core/LevelManager.h"
#include "core/PlayerPrefKeys.h"
#include "core/SceneController.h"
#include "support/EventRecorder.h"
#include "support/Managers.h"
#include "support/TestWorld.h"

using engine::Settings;
using Orv::Utilities::PlayerPrefKeys;
using testing_support::LevelRow;

namespace {

class LevelFlowTest : public testing_support::WorldTest {
  protected:
    // Has to run again after RestartWorld, so that m_ holds the managers of the new world. A
    // failed ASSERT leaves only this method, not the test that called it.
    void Boot(const std::vector<LevelRow>& levels) {
        m_ = testing_support::BootManagers(world(), testing_support::MakeLevels(levels));
        ASSERT_NE(m_.levels, nullptr);
        ASSERT_NE(m_.game, nullptr);
    }
    // Lets a requested level scene finish loading.
    void FinishLoad() { Seconds(SceneController::kLoadDelay + SceneController::kSettleDelay + 0.1f); }
    // The level the manager counts as current, worked out from the settings; the scene really
    // loaded may lag behind, so tests compare the two after FinishLoad.
    std::string CurrentScene() { return m_.levels->CurrentLevel().LoadLevelID; }

    testing_support::ManagerSet m_;
};

// The flag marks a tutorial. Looping therefore goes over indices 1 and 2 and leaves out 0.
const std::vector<LevelRow> kTutorialAndTwo = {{"TutorialLevel", true}, {"Level1"}, {"Level2"}};

TEST_F(LevelFlowTest, PlayThroughLoopsOverTheNonTutorialLevelsAcrossRestarts) {
    Boot(kTutorialAndTwo);
    EXPECT_EQ(m_.levels->LevelIndex(), 0);
    EXPECT_EQ(CurrentScene(), "TutorialLevel");

    // Stored index after each next, then the index read back and whether looping is on.
    struct Step {
        int stored;
        int read;
        bool looping;
    };
    // The third next stores 3, one past the last index, which turns looping on and reads back as
    // 1, the first level that is no tutorial. The fourth counts on from the 1 that was read, not
    // from the stored 3, and so stores 2.
    const std::vector<Step> steps = {{1, 1, false}, {2, 2, false}, {3, 1, true}, {2, 2, true}, {3, 1, true}};
    for (size_t i = 0; i < steps.size(); ++i) {
        SCOPED_TRACE("next #" + std::to_string(i + 1));
        m_.levels->LoadNextLevel();
        FinishLoad();
        EXPECT_EQ(Settings::GetInt(PlayerPrefKeys::LastLevel), steps[i].stored);
        EXPECT_EQ(m_.levels->LevelIndex(), steps[i].read);
        EXPECT_EQ(Settings::GetInt(PlayerPrefKeys::IsLooping), steps[i].looping ? 1 : 0);
        EXPECT_EQ(world().scenes().GetActiveScene().name(), CurrentScene());
    }

    // A new session reads the same store from disk.
    testing_support::ConfigureApp(dataDir_.path());
    RestartWorld();
    Boot(kTutorialAndTwo);
    // Still 3, although it was read as 1 before the restart: reading does not write the wrapped
    // index back.
    EXPECT_EQ(Settings::GetInt(PlayerPrefKeys::LastLevel), 3);
    EXPECT_EQ(m_.levels->LevelIndex(), 1);
    EXPECT_EQ(CurrentScene(), "Level1");
}

// Index 1 is the tutorial, so a looping read moves on to 2 while the store keeps 1.
TEST_F(LevelFlowTest, LoopingSkipsATutorialWithoutWritingTheSkipBack) {
    Boot({{"Level1"}, {"TutorialLevel", true}, {"Level2"}});
    Settings::SetInt(PlayerPrefKeys::IsLooping, 1);
    Settings::SetInt(PlayerPrefKeys::LastLevel, 1);
    EXPECT_EQ(m_.levels->LevelIndex(), 2);
    EXPECT_EQ(Settings::GetInt(PlayerPrefKeys::LastLevel), 1);
}

// Index 2 is the tutorial and nothing follows it, so the search goes on from the start and finds
// 0.
TEST_F(LevelFlowTest, LoopingPastATrailingTutorialWrapsToTheFirstPlayableLevel) {
    Boot({{"Level1"}, {"Level2"}, {"TutorialLevel", true}});
    Settings::SetInt(PlayerPrefKeys::IsLooping, 1);
    Settings::SetInt(PlayerPrefKeys::LastLevel, 2);
    EXPECT_EQ(m_.levels->LevelIndex(), 0);
}

TEST_F(LevelFlowTest, AStoredIndexNoLevelHasIsReportedOnceAndPlayStartsAtTheFirstLevel) {
    struct Case {
        int stored;
        bool looping;
        const char* scene;  // the first level, a tutorial unless looping skips it
        int stays;          // "LastLevel" afterwards
        int errors;
    };
    // A negative index is reset to 0 with one error. With looping on, the store still holds 0 but
    // the tutorial there is skipped, so Level1 loads. An index past the end is kept as it is,
    // without an error.
    const Case cases[] = {
        {-3, false, "TutorialLevel", 0, 1},
        {std::numeric_limits<int>::min(), false, "TutorialLevel", 0, 1},
        {-1, true, "Level1", 0, 1},
        // Past the end is the list's own rule: looping starts, at the first level that is no tutorial.
        {std::numeric_limits<int>::max(), false, "Level1", std::numeric_limits<int>::max(), 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.stored);
        // The last case turns looping on, and the setting outlasts the world, so each case starts
        // without the key.
        Settings::DeleteKey(PlayerPrefKeys::IsLooping);
        RestartWorld();
        Boot(kTutorialAndTwo);
        if (c.looping) Settings::SetInt(PlayerPrefKeys::IsLooping, 1);
        Settings::SetInt(PlayerPrefKeys::LastLevel, c.stored);
        // Cleared after booting, so that only messages from the loads below are counted.
        log_.Clear();
        m_.levels->LoadLastLevel();
        FinishLoad();
        EXPECT_EQ(world().scenes().GetActiveScene().name(), c.scene);
        EXPECT_EQ(Settings::GetInt(PlayerPrefKeys::LastLevel), c.stays);
        EXPECT_EQ(log_.Count(engine::LogLevel::Error, "\"LastLevel\" holds"), c.errors);
        m_.levels->LoadNextLevel();
        // Counts errors of any text after a second load, which shows that the bad index is not
        // reported again.
        EXPECT_EQ(log_.errors(), c.errors);
    }
}

// Going back from 0 wraps to index 2. The index is stored at once, before the scene has loaded.
TEST_F(LevelFlowTest, PreviousFromTheFirstLevelGoesToTheLast) {
    Boot(kTutorialAndTwo);
    m_.levels->LoadPreviousLevel();
    EXPECT_EQ(Settings::GetInt(PlayerPrefKeys::LastLevel), 2);
    FinishLoad();
    EXPECT_EQ(world().scenes().GetActiveScene().name(), "Level2");
}

// Without a stored value the config reads as not looping. Passing false stores 1 all the same, so
// looping is on afterwards.
TEST_F(LevelFlowTest, WritingLoopingOffStillStoresOne) {
    Orv::Core::GameConfig config;
    EXPECT_FALSE(config.IsLooping());
    config.SetIsLooping(false);
    EXPECT_EQ(Settings::GetInt(PlayerPrefKeys::IsLooping), 1);
    EXPECT_TRUE(config.IsLooping());
}

// A second start is ignored while the level runs, whereas finishing has no such guard and raises
// its event again.
TEST_F(LevelFlowTest, StartLevelRaisesOnceAndFinishLevelEveryTime) {
    Boot(kTutorialAndTwo);
    testing_support::EventRecorder events;
    events.Watch(m_.levels->OnLevelStart, "start");
    events.Watch(m_.levels->OnLevelFinish, "finish");
    m_.levels->StartLevel();
    m_.levels->StartLevel();
    EXPECT_TRUE(m_.levels->IsLevelStarted());
    m_.levels->FinishLevel();
    m_.levels->FinishLevel();
    EXPECT_FALSE(m_.levels->IsLevelStarted());
    EXPECT_EQ(events.names(), (std::vector<std::string>{"start", "finish", "finish"}));

    m_.game->StartGame();
    m_.game->StartGame();
    EXPECT_TRUE(m_.game->IsGameStarted());
}

TEST_F(LevelFlowTest, CompeleteStageGivesOneResultPerLevelAndListenersSeeTheOldFlag) {
    Boot(kTutorialAndTwo);
    std::vector<std::string> seen;
    // The listeners write down the flag as it stands during the event. It reads 0 because it is
    // set only after they have run.
    m_.game->OnStageSuccess.AddListener([&] {
        seen.push_back(std::string("success, completed=") + (m_.game->IsStageCompleted() ? "1" : "0"));
    });
    m_.game->OnStageFail.AddListener(
        [&] { seen.push_back(std::string("fail, completed=") + (m_.game->IsStageCompleted() ? "1" : "0")); });

    // Without a started level a result is dropped: no event, and the flag stays clear.
    m_.game->CompeleteStage(true);  // before the first press
    EXPECT_TRUE(seen.empty());
    EXPECT_FALSE(m_.game->IsStageCompleted());

    m_.levels->StartLevel();
    // The first result counts; the fail and the second success after it are ignored because the
    // stage is already completed.
    m_.game->CompeleteStage(true);
    m_.game->CompeleteStage(false);
    m_.game->CompeleteStage(true);
    EXPECT_EQ(seen, (std::vector<std::string>{"success, completed=0"}));
    EXPECT_TRUE(m_.game->IsStageCompleted());

    // Retrying: the flag clears once the level scene has loaded, then one more result is allowed.
    m_.levels->ReloadLevel();
    m_.levels->StartLevel();
    // The reload has not finished, so the flag of the old stage still blocks this result, even
    // though StartLevel was called.
    m_.game->CompeleteStage(false);
    EXPECT_EQ(seen.size(), 1u);
    FinishLoad();
    EXPECT_FALSE(m_.game->IsStageCompleted());
    m_.levels->StartLevel();
    m_.game->CompeleteStage(false);
    EXPECT_EQ(seen, (std::vector<std::string>{"success, completed=0", "fail, completed=0"}));
}

// The load under way is for index 0 and is not replaced. The next index is stored at once, so the
// store says 1 while the tutorial becomes the active scene.
TEST_F(LevelFlowTest, NextLevelDuringALoadStoresTheIndexButLoadsNothingNew) {
    Boot(kTutorialAndTwo);
    m_.levels->LoadLastLevel();
    m_.levels->LoadNextLevel();
    EXPECT_EQ(Settings::GetInt(PlayerPrefKeys::LastLevel), 1);
    FinishLoad();
    EXPECT_EQ(world().scenes().GetActiveScene().name(), "TutorialLevel");
    EXPECT_FALSE(world().scenes().GetSceneByName("Level1").isLoaded());
}

}  // namespace
