// One level played headless from boot: the canvas-group state of every panel at each moment the player
// sees, then a failure and a retry.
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
    // "shown", "hidden", "in" (fading in, not usable yet), "out" (fading out, still usable).
    std::string Look(const std::string& panel) {
        if (FadingIn(panel)) return "in";
        if (FadingOut(panel)) return "out";
        return State(panel);
    }
    // Applies the changes of a moment to the expected picture, then checks every panel against it.
    void Moment(const char* moment, const Panels& changes) {
        for (const auto& [panel, look] : changes) expected_[panel] = look;
        for (const auto& [panel, look] : expected_) EXPECT_EQ(Look(panel), look) << panel << " at " << moment;
    }
    std::string Text(const std::string& name) { return Get<engine::TextLabel>(name)->text(); }
    int LastLevel() { return engine::Settings::GetInt(Orv::Utilities::PlayerPrefKeys::LastLevel, 0); }
    void AwaitSceneLoaded() {
        const int before = loads_;
        ASSERT_TRUE(StepUntil([&] { return loads_ > before; }));
        Frames(1);
    }

    int loads_ = 0;
    // Every panel of the scene, hidden as the scene builds them.
    Panels expected_{{"InitializePanel", "hidden"},   {"OstrelPanel", "hidden"},
                     {"MorvicPanel", "hidden"},       {"SundralPanel", "hidden"},
                     {"LevelLoadingPanel", "hidden"}, {"GameStartPanel", "hidden"},
                     {"TutorialPanel", "hidden"},     {"CustomIdleUpgradePanel", "hidden"},
                     {"CustomCoinPanel", "hidden"},   {"CoinPanel", "shown"},
                     {"InGamePanel", "hidden"},       {"CustomInGamePanel", "hidden"},
                     {"BlockInputPanel", "hidden"},   {"SuccessPanel", "hidden"},
                     {"FailPanel", "hidden"},         {"OfflineIncomePanel", "hidden"},
                     {"DebugPanel", "hidden"}};
};

TEST_F(PlayThroughTest, ALevelFromBootToNextThenAFailureAndRetry) {
    Boot();
    testing_support::EventRecorder events;
    events.Watch(LevelManager::Instance()->OnLevelFinish, "OnLevelFinish");
    events.Watch(GameManager::Instance()->OnStageSuccess, "OnStageSuccess");
    events.Watch(GameManager::Instance()->OnStageFail, "OnStageFail");
    SceneController::Instance()->OnSceneLoaded.AddListener([this] { ++loads_; });

    // Boot, before the first level load: the logo that matches the company name ("Ostrel Games").
    ASSERT_TRUE(StepUntil([&] { return Find("InitializePanel") != nullptr; }));
    ASSERT_EQ(events.count("OnLevelFinish"), 0);
    ASSERT_NE(engine::App::companyName().find("Ostrel"), std::string::npos);
    Moment("boot", {{"InitializePanel", "shown"}, {"OstrelPanel", "shown"}});

    // First level load: the curtain closes over 2 s behind the logo.
    ASSERT_TRUE(StepUntil([&] { return events.count("OnLevelFinish") == 1; }));
    Moment("first level finish", {{"LevelLoadingPanel", "shown"}});

    // Scene loaded: the logo goes, the curtain opens, the start screen is there.
    AwaitSceneLoaded();
    Moment("scene loaded", {{"InitializePanel", "hidden"},
                            {"GameStartPanel", "shown"},
                            {"TutorialPanel", "shown"},
                            {"CustomIdleUpgradePanel", "shown"},
                            {"CustomCoinPanel", "in"}});
    EXPECT_EQ(Text("LevelText"), "Level 1");
    EXPECT_EQ(Text("PlayTimeText"), "Not Started");
    Seconds(1.1f);
    Moment("curtain open", {{"LevelLoadingPanel", "hidden"}, {"CustomCoinPanel", "shown"}});

    // The first press on the game area starts the level.
    Tap({540, 960});
    ASSERT_TRUE(LevelManager::Instance()->IsLevelStarted());
    Moment("level start", {{"GameStartPanel", "hidden"},
                           {"TutorialPanel", "hidden"},
                           {"InGamePanel", "shown"},
                           {"CustomInGamePanel", "in"},
                           {"CustomIdleUpgradePanel", "out"}});
    Seconds(0.5f);
    Moment("running", {{"CustomInGamePanel", "shown"}, {"CustomIdleUpgradePanel", "hidden"}});
    Seconds(1.0f);
    EXPECT_EQ(Text("PlayTimeText").rfind("Play Time: ", 0), 0u) << Text("PlayTimeText");

    // Three fingers open the debug panel; its complete button ends the stage as a success.
    ThreeFingerTouch();
    Moment("debug open", {{"DebugPanel", "shown"}});
    TapOn("CompleteButton");
    EXPECT_EQ(events.count("OnStageSuccess"), 1);
    Moment("stage success", {{"InGamePanel", "hidden"},
                             {"CustomInGamePanel", "out"},
                             {"CustomCoinPanel", "out"},
                             {"BlockInputPanel", "shown"},
                             {"SuccessPanel", "in"}});
    ThreeFingerTouch();
    Seconds(0.3f);
    Moment("success shown", {{"DebugPanel", "hidden"},
                             {"CustomInGamePanel", "hidden"},
                             {"CustomCoinPanel", "hidden"},
                             {"SuccessPanel", "shown"}});
    EXPECT_EQ(engine::Settings::GetInt(Orv::Utilities::PlayerPrefKeys::FakeLevel, 1), 2);

    // Next, pressed twice during the fade out: one level change; the curtain closes at once.
    const int lastLevel = LastLevel();
    const int finishes = events.count("OnLevelFinish");
    TapOn("NextButton");
    Moment("next pressed", {{"SuccessPanel", "out"}, {"LevelLoadingPanel", "shown"}});
    TapOn("NextButton");
    EXPECT_EQ(events.count("OnLevelFinish"), finishes + 1);
    EXPECT_EQ(LastLevel(), lastLevel + 1);
    Seconds(0.5f);
    Moment("next faded", {{"SuccessPanel", "hidden"}});

    // The next level: re-armed panels and the new level number.
    AwaitSceneLoaded();
    Moment("second scene loaded", {{"GameStartPanel", "shown"},
                                   {"TutorialPanel", "shown"},
                                   {"CustomIdleUpgradePanel", "shown"},
                                   {"CustomCoinPanel", "in"},
                                   {"BlockInputPanel", "hidden"}});
    EXPECT_EQ(Text("LevelText"), "Level 2");
    Seconds(1.1f);
    Moment("second curtain open", {{"LevelLoadingPanel", "hidden"}, {"CustomCoinPanel", "shown"}});

    // This time the restart button fails the stage.
    Tap({540, 960});
    ASSERT_TRUE(LevelManager::Instance()->IsLevelStarted());
    Seconds(0.5f);
    Moment("second level running", {{"GameStartPanel", "hidden"},
                                    {"TutorialPanel", "hidden"},
                                    {"InGamePanel", "shown"},
                                    {"CustomInGamePanel", "shown"},
                                    {"CustomIdleUpgradePanel", "hidden"}});
    TapOn("RestartButton");
    EXPECT_EQ(events.count("OnStageFail"), 1);
    Moment("stage fail", {{"InGamePanel", "hidden"},
                          {"CustomInGamePanel", "out"},
                          {"CustomCoinPanel", "out"},
                          {"BlockInputPanel", "shown"},
                          {"FailPanel", "in"}});
    // Not usable while it fades in: the press lands on the blocker, not on the retry button.
    TapOn("RetryButton");
    EXPECT_EQ(events.count("OnLevelFinish"), finishes + 1);
    Seconds(0.5f);
    Moment("fail shown",
           {{"CustomInGamePanel", "hidden"}, {"CustomCoinPanel", "hidden"}, {"FailPanel", "shown"}});

    // Retry reloads the same level; the displayed number stays.
    TapOn("RetryButton");
    EXPECT_EQ(events.count("OnLevelFinish"), finishes + 2);
    EXPECT_EQ(LastLevel(), lastLevel + 1);
    Moment("retry pressed", {{"FailPanel", "out"}, {"LevelLoadingPanel", "shown"}});
    AwaitSceneLoaded();
    Moment("retry loaded", {{"FailPanel", "hidden"},
                            {"GameStartPanel", "shown"},
                            {"TutorialPanel", "shown"},
                            {"CustomIdleUpgradePanel", "shown"},
                            {"CustomCoinPanel", "in"},
                            {"BlockInputPanel", "hidden"}});
    EXPECT_EQ(Text("LevelText"), "Level 2");
    EXPECT_EQ(log_.errors(), 0);
}

}  // namespace
