// One level played headless from boot: what the player sees at each moment, then a failure and a retry.
#include <gtest/gtest.h>

#include <map>

#include "UiFixture.h"
#include "core/GameManager.h"
#include "core/LevelManager.h"
#include "core/PlayerPrefKeys.h"
#include "core/SceneController.h"
#include "engine/render/TextLabel.h"
#include "engine/settings/App.h"
#include "support/EventRecorder.h"

namespace {

using Panels = std::map<std::string, std::string>;

class PlayThroughTest : public ui_testing::PlayFixture {
  protected:
    void ExpectPanels(const Panels& expected, const char* moment) {
        for (const auto& [panel, state] : expected)
            EXPECT_EQ(State(panel), state) << panel << " at " << moment;
    }
    std::string Text(const std::string& name) { return Get<engine::TextLabel>(name)->text(); }
    bool SceneLoadedSince(int count) { return loads_ > count; }

    int loads_ = 0;
};

TEST_F(PlayThroughTest, ALevelFromBootToNextThenAFailureAndRetry) {
    Boot();
    testing_support::EventRecorder events;
    events.Watch(LevelManager::Instance()->OnLevelFinish, "OnLevelFinish");
    events.Watch(GameManager::Instance()->OnStageSuccess, "OnStageSuccess");
    events.Watch(GameManager::Instance()->OnStageFail, "OnStageFail");
    SceneController::Instance()->OnSceneLoaded.AddListener([this] { ++loads_; });

    // Boot: the UI scene is up before the first level load; the logo that matches "Ostrel" shows.
    ASSERT_TRUE(StepUntil([&] { return Find("InitializePanel") != nullptr; }));
    Frames(2);
    ASSERT_NE(engine::App::companyName().find("Ostrel"), std::string::npos);
    ExpectPanels({{"InitializePanel", "shown"},
                  {"OstrelPanel", "shown"},
                  {"MorvicPanel", "hidden"},
                  {"SundralPanel", "hidden"},
                  {"GameStartPanel", "hidden"},
                  {"SuccessPanel", "hidden"}},
                 "boot");

    // First level load: the curtain closes over 2 s.
    ASSERT_TRUE(StepUntil([&] { return events.count("OnLevelFinish") == 1; }));
    ExpectPanels({{"LevelLoadingPanel", "shown"}, {"InitializePanel", "shown"}}, "first level finish");

    // Scene loaded: logo gone, start screen and upgrades at once, coins fading in, curtain opening.
    ASSERT_TRUE(StepUntil([&] { return SceneLoadedSince(0); }));
    Frames(1);
    ExpectPanels({{"InitializePanel", "hidden"},
                  {"LevelLoadingPanel", "shown"},
                  {"GameStartPanel", "shown"},
                  {"TutorialPanel", "shown"},
                  {"CustomIdleUpgradePanel", "shown"},
                  {"SuccessPanel", "hidden"},
                  {"FailPanel", "hidden"},
                  {"BlockInputPanel", "hidden"},
                  {"InGamePanel", "hidden"},
                  {"CustomInGamePanel", "hidden"}},
                 "scene loaded");
    EXPECT_TRUE(FadingIn("CustomCoinPanel")) << State("CustomCoinPanel");
    EXPECT_EQ(Text("LevelText"), "Level 1");
    EXPECT_EQ(Text("PlayTimeText"), "Not Started");
    Seconds(1.1f);
    ExpectPanels({{"LevelLoadingPanel", "hidden"}, {"CustomCoinPanel", "shown"}}, "curtain open");

    // The first press on the game area starts the level.
    Tap({540, 960});
    ASSERT_TRUE(LevelManager::Instance()->IsLevelStarted());
    ExpectPanels({{"GameStartPanel", "hidden"}, {"TutorialPanel", "hidden"}, {"InGamePanel", "shown"}},
                 "level start");
    EXPECT_TRUE(FadingIn("CustomInGamePanel")) << State("CustomInGamePanel");
    EXPECT_TRUE(FadingOut("CustomIdleUpgradePanel")) << State("CustomIdleUpgradePanel");
    Seconds(0.5f);
    ExpectPanels({{"CustomInGamePanel", "shown"}, {"CustomIdleUpgradePanel", "hidden"}}, "level running");
    Seconds(1.0f);
    EXPECT_EQ(Text("PlayTimeText").rfind("Play Time: ", 0), 0u) << Text("PlayTimeText");

    // Three fingers open the debug panel; its complete button ends the stage as a success.
    ThreeFingerTouch();
    ASSERT_EQ(State("DebugPanel"), "shown");
    TapOn("CompleteButton");
    EXPECT_EQ(events.count("OnStageSuccess"), 1);
    ThreeFingerTouch();
    ExpectPanels({{"DebugPanel", "hidden"}, {"InGamePanel", "hidden"}, {"BlockInputPanel", "shown"}},
                 "stage success");
    EXPECT_TRUE(FadingOut("CustomInGamePanel")) << State("CustomInGamePanel");
    Seconds(0.5f);
    ExpectPanels({{"SuccessPanel", "shown"}, {"CustomInGamePanel", "hidden"}, {"CustomCoinPanel", "hidden"}},
                 "success shown");
    EXPECT_EQ(engine::Settings::GetInt(Orv::Utilities::PlayerPrefKeys::FakeLevel, 1), 2);

    // Next, pressed twice during the fade out: one level change; the curtain closes at once.
    const int lastLevel = engine::Settings::GetInt(Orv::Utilities::PlayerPrefKeys::LastLevel, 0);
    const int finishes = events.count("OnLevelFinish");
    TapOn("NextButton");
    EXPECT_TRUE(FadingOut("SuccessPanel")) << State("SuccessPanel");
    TapOn("NextButton");
    EXPECT_EQ(events.count("OnLevelFinish"), finishes + 1);
    EXPECT_EQ(engine::Settings::GetInt(Orv::Utilities::PlayerPrefKeys::LastLevel, 0), lastLevel + 1);
    ExpectPanels({{"LevelLoadingPanel", "shown"}, {"InGamePanel", "hidden"}, {"BlockInputPanel", "shown"}},
                 "next pressed");
    Seconds(0.5f);
    EXPECT_EQ(State("SuccessPanel"), "hidden");

    // The next level: re-armed panels, the new level number, and this time the restart button fails it.
    ASSERT_TRUE(StepUntil([&] { return SceneLoadedSince(1); }));
    Frames(1);
    EXPECT_EQ(Text("LevelText"), "Level 2");
    ExpectPanels({{"GameStartPanel", "shown"}, {"BlockInputPanel", "hidden"}, {"SuccessPanel", "hidden"}},
                 "second scene loaded");
    Seconds(1.1f);
    Tap({540, 960});
    ASSERT_TRUE(LevelManager::Instance()->IsLevelStarted());
    Seconds(0.5f);
    TapOn("RestartButton");
    EXPECT_EQ(events.count("OnStageFail"), 1);
    ExpectPanels({{"InGamePanel", "hidden"}, {"BlockInputPanel", "shown"}, {"SuccessPanel", "hidden"}},
                 "stage fail");
    EXPECT_TRUE(FadingIn("FailPanel")) << State("FailPanel");
    // Not usable while it fades in: a press lands on the blocker, not on the retry button.
    TapOn("RetryButton");
    EXPECT_EQ(events.count("OnLevelFinish"), finishes + 1);
    Seconds(0.5f);
    ASSERT_EQ(State("FailPanel"), "shown");

    // Retry reloads the same level; the displayed number stays.
    TapOn("RetryButton");
    EXPECT_EQ(events.count("OnLevelFinish"), finishes + 2);
    EXPECT_EQ(engine::Settings::GetInt(Orv::Utilities::PlayerPrefKeys::LastLevel, 0), lastLevel + 1);
    ASSERT_TRUE(StepUntil([&] { return SceneLoadedSince(2); }));
    Frames(1);
    ExpectPanels({{"FailPanel", "hidden"}, {"GameStartPanel", "shown"}, {"LevelLoadingPanel", "shown"}},
                 "retry loaded");
    EXPECT_EQ(Text("LevelText"), "Level 2");
    EXPECT_EQ(log_.errors(), 0);
}

}  // namespace
