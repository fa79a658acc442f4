/*
 * Drives panels that react to input and to level, stage and scene events, then reads their canvas
 * groups, saved settings and recorded events. The fixture boots the managers first, and a panel is
 * built inactive, configured and only then activated, so its references are set before it starts
 * listening. Tests provoke an event through a manager, a button method or scripted input, run
 * simulated time past the fade or tween, and compare. Checks made with no time in between prove
 * that a change happens inside the event itself.
 */
#include <gtest/gtest.h>

#include "ManagersFixture.h"
#include "core/Managers.h"
#include "core/PlayerPrefKeys.h"
#include "engine/render/TextLabel.h"
#include "engine/settings/App.h"
#include "engine/time/Time.h"
#include "engine/ui/RectTransform.h"
#include "support/EventRecorder.h"
#include "ui/DebugPanel.h"
#include "ui/FlowPanels.h"
#include "ui/InitializePanel.h"
#include "ui/LevelLoadingPanel.h"
#include "ui/RestartButton.h"
#include "ui/ResultPanels.h"

using namespace Orv::UI;
using engine::Vector3;

namespace {

class FlowPanelsTest : public ui_testing::ManagersFixture {};

TEST_F(FlowPanelsTest, TheDebugPanelTogglesWhenAThirdFingerTouchesDown) {
    auto* debug = Make<DebugPanel>("DebugPanel");
    // Touches are stamped 0.05 s apart and the world then runs one step longer than the last
    // stamp, so they have all been delivered on return. For {1, 2} the stamps are t+0.05 and
    // t+0.10, and 0.15 s is run.
    auto fingers = [&](std::initializer_list<int> ids) {
        double t = world().time().unscaledTime();
        for (int id : ids) input_->FingerDown(t += 0.05, id, {100.0f * id, 500});
        Seconds(0.05f * (ids.size() + 1));
    };
    // Releases share one timestamp, the current time, and a short run lets the panel see them.
    auto lift = [&](std::initializer_list<int> ids) {
        const double t = world().time().unscaledTime();
        for (int id : ids) input_->FingerUp(t, id);
        Seconds(0.05f);
    };
    fingers({1, 2});
    EXPECT_TRUE(Hidden(debug));
    fingers({3});
    EXPECT_TRUE(Shown(debug));
    fingers({4});  // a fourth finger: count 4
    EXPECT_TRUE(Shown(debug));
    lift({4, 3, 2});
    EXPECT_TRUE(Shown(debug));  // lifting does nothing
    // Finger 1 is still down from the first call, so finger 2 makes two and finger 3 makes three,
    // which toggles again.
    fingers({2, 3});            // back to three
    EXPECT_TRUE(Hidden(debug));
}

TEST_F(FlowPanelsTest, F3TogglesTheDebugPanelLikeAThirdFinger) {
    auto* debug = Make<DebugPanel>("DebugPanel");
    const double t = world().time().unscaledTime();
    // The 0.2 s run covers the release at t+0.1 too, so the panel still being shown proves that
    // letting go of the key does not toggle it back. The release also makes the later KeyDown a
    // new press.
    input_->KeyDown(t, DebugPanel::kToggleKey).KeyUp(t + 0.1, DebugPanel::kToggleKey);
    Seconds(0.2f);
    EXPECT_TRUE(Shown(debug));
    input_->KeyDown(t + 0.3, DebugPanel::kToggleKey);
    Seconds(0.2f);
    EXPECT_TRUE(Hidden(debug));
}

TEST_F(FlowPanelsTest, DebugTimeScaleButtonsShowWhatTheEngineReports) {
    // The label is assigned in the setup step, which runs before the panel is activated.
    auto* debug = Make<DebugPanel>("DebugPanel", [](DebugPanel& p) {
        p.TimeScaleText = engine::GameObject::Create("Label")->AddComponent<engine::TextLabel>();
    });
    auto label = [&] { return debug->TimeScaleText->text(); };
    debug->SetTimeScale(0.5f);
    EXPECT_EQ(label(), "0.5");
    // The step is 0.5: here 0.5 goes to 0, and further down 1 goes to 1.5.
    debug->DecreaseTimeScale();
    EXPECT_EQ(engine::Time::timeScale(), 0.0f);
    EXPECT_EQ(label(), "0");
    debug->DecreaseTimeScale();  // the engine clamps below 0
    EXPECT_EQ(label(), "0");
    debug->ResetTime();
    EXPECT_EQ(label(), "1");
    debug->IncreaseTimeScale();
    EXPECT_EQ(engine::Time::timeScale(), 1.5f);
    EXPECT_EQ(label(), "1.5");
    debug->SetTimeScale(0.1f);
    EXPECT_EQ(label(), "0.1");
}

TEST_F(FlowPanelsTest, DebugButtonsDriveTheLevelAndStage) {
    auto* debug = Make<DebugPanel>("DebugPanel");
    testing_support::EventRecorder events;
    events.Watch(managers_.game->OnStageSuccess, "success");
    events.Watch(managers_.game->OnStageFail, "fail");
    debug->CompilateStage(true);  // before the level started: nothing
    StartLevel();
    debug->CompilateStage(false);
    // The failure has already ended the stage, so this success raises nothing and the recorder
    // holds a single name.
    debug->CompilateStage(true);
    EXPECT_EQ(events.names(), (std::vector<std::string>{"fail"}));
    debug->LoadNextLevel();
    // The saved level index moves from 0 to 1, and the new level waits for its own start.
    EXPECT_EQ(engine::Settings::GetInt(Orv::Utilities::PlayerPrefKeys::LastLevel), 1);
    EXPECT_FALSE(managers_.levels->IsLevelStarted());
}

TEST_F(FlowPanelsTest, TheCurtainReplaysItsClosingFromTheStartAndOpensBeforeHiding) {
    auto* loading = Make<LevelLoadingPanel>("LevelLoadingPanel", [](LevelLoadingPanel& p) {
        p.BlackKnob = engine::GameObject::Create("Black")->transform();
        p.CutoutKnob = engine::GameObject::Create("Cutout")->transform();
    });
    engine::Transform* black = loading->BlackKnob.get();
    engine::Transform* cutout = loading->CutoutKnob.get();
    for (int round = 0; round < 2; ++round) {  // the second closing starts with the curtain already shown
        managers_.levels->FinishLevel();
        EXPECT_TRUE(Shown(loading));
        // No time has run since FinishLevel, so the reset happens within the event. In the second
        // round the black knob stood at y 0 and scale 30, and these checks would catch a closing
        // that carried on from there.
        EXPECT_EQ(black->localPosition(), (Vector3{0, -1950, 0}));
        EXPECT_EQ(black->localScale(), Vector3::one() * 0.3f);
        EXPECT_EQ(cutout->localScale(), Vector3::zero());
        // The closing has two parts of one second: the knob rises from y -1950 to 0 at scale 0.3,
        // then grows to 30. The tolerances allow for the growth just beginning at the boundary.
        Seconds(1.0f);
        EXPECT_NEAR(black->localPosition().y, 0, 1e-3f);
        EXPECT_NEAR(black->localScale().x, 0.3f, 0.01f);
        // The extra 0.05 s carries the run past the 2 s end, so the final scale can be compared
        // exactly.
        Seconds(1.05f);
        EXPECT_EQ(black->localScale(), Vector3::one() * 30.0f);
    }
    managers_.scenes->OnSceneLoaded.Raise();
    // Opening takes one second, in which the cutout grows from 0 to 30. Halfway the panel must
    // still be shown, because hiding it earlier would cut the opening short.
    Seconds(0.5f);
    EXPECT_TRUE(Shown(loading));
    EXPECT_GT(cutout->localScale().x, 0.0f);
    Seconds(0.55f);
    EXPECT_EQ(cutout->localScale(), Vector3::one() * 30.0f);
    EXPECT_TRUE(Hidden(loading));
}

TEST_F(FlowPanelsTest, TheLogoFollowsTheCompanyNameFirstMatchWins) {
    // The logo panels are made inside the setup, so they exist before the initialize panel is
    // activated.
    auto* init = Make<InitializePanel>("InitializePanel", [this](InitializePanel& p) {
        p.OstrelPanel = Make<OrvPanel>("Ostrel");
        p.MorvicPanel = Make<OrvPanel>("Morvic");
        p.SundralPanel = Make<OrvPanel>("Sundral");
    });
    struct Case {
        const char* company;
        OrvPanel* logo;
    };
    // The order in which the logos are tried decides, not the position in the name: "Morvic and
    // Ostrel" gives the Ostrel logo, and "Sundral Morvic" the Morvic one. The match is case
    // sensitive, so "ostrel" finds none.
    const Case cases[] = {{"Ostrel Games", init->OstrelPanel.get()},
                          {"Morvic and Ostrel", init->OstrelPanel.get()},
                          {"Sundral Morvic", init->MorvicPanel.get()},
                          {"Big Sundral", init->SundralPanel.get()},
                          {"ostrel", nullptr},
                          {"", nullptr}};
    for (const Case& c : cases) EXPECT_EQ(init->LogoPanelFor(c.company), c.logo) << c.company;

    Frames(1);  // before its first frame it shows itself and the build's logo
    EXPECT_TRUE(Shown(init));
    // This holds only while the company name of the test build matches the first logo.
    EXPECT_TRUE(Shown(init->OstrelPanel.get()));
    EXPECT_TRUE(Hidden(init->MorvicPanel.get()));
    managers_.scenes->OnSceneLoaded.Raise();
    EXPECT_TRUE(Hidden(init));
}

TEST_F(FlowPanelsTest, NextTwiceLoadsOnceAndSceneLoadedReArms) {
    auto* success = Make<SuccessPanel>("SuccessPanel");
    testing_support::EventRecorder events;
    events.Watch(managers_.levels->OnLevelFinish, "finish");
    StartLevel();
    managers_.game->CompeleteStage(true);
    // The fade in takes 0.5 s, and the margin lets it complete before the button is used.
    Seconds(0.55f);
    ASSERT_TRUE(Shown(success));
    success->NextButton();
    success->NextButton();
    Seconds(0.25f);
    // The third press comes halfway through the 0.5 s fade out. Like the second it must be
    // swallowed by the interacted flag, or the level would finish again and the saved index would
    // pass 1.
    success->NextButton();
    EXPECT_EQ(events.count("finish"), 1);
    EXPECT_EQ(engine::Settings::GetInt(Orv::Utilities::PlayerPrefKeys::LastLevel), 1);
    EXPECT_TRUE(success->IsButtonInteracted());
    // The showing flag drops when the fade out starts, not when it ends. The hide on scene loaded
    // therefore has to work although the flag is already false.
    ASSERT_TRUE(success->IsPanelShowing() == false);
    // The scene loaded of the next level re-arms and hides at once, mid-fade.
    managers_.scenes->OnSceneLoaded.Raise();
    EXPECT_FALSE(success->IsButtonInteracted());
    EXPECT_TRUE(Hidden(success));
}

TEST_F(FlowPanelsTest, ResultPanelsOnlyAnswerTheirOwnStageEvent) {
    auto* success = Make<SuccessPanel>("SuccessPanel");
    auto* fail = Make<FailPanel>("FailPanel");
    auto* block = Make<BlockInputPanel>("BlockInputPanel");
    auto* inGame = Make<InGamePanel>("InGamePanel");
    StartLevel();
    EXPECT_TRUE(Shown(inGame));
    managers_.game->CompeleteStage(false);
    // The fail panel fades in, so it needs time before it counts as shown; the in-game panel above
    // was shown without any.
    Seconds(0.55f);
    EXPECT_TRUE(Shown(fail));
    EXPECT_TRUE(Hidden(success));
    EXPECT_TRUE(Shown(block));
    EXPECT_TRUE(Hidden(inGame));
    fail->RetryButton();
    EXPECT_EQ(engine::Settings::GetInt(Orv::Utilities::PlayerPrefKeys::LastLevel), 0);  // same level
}

TEST_F(FlowPanelsTest, TheRestartButtonFailsOnlyAStartedStageButAlwaysRunsItsListeners) {
    engine::GameObject* go = engine::GameObject::Create("Restart");
    auto* restart = go->AddComponent<RestartButton>();
    int clicks = 0;
    restart->onClick.AddListener([&] { ++clicks; });
    testing_support::EventRecorder events;
    events.Watch(managers_.game->OnStageFail, "fail");
    restart->Press();
    EXPECT_EQ(clicks, 1);
    EXPECT_EQ(events.count("fail"), 0);
    StartLevel();
    restart->Press();
    // The first press has already failed the stage, so this one adds a click but no second fail
    // event: three clicks, one failure.
    restart->Press();
    EXPECT_EQ(clicks, 3);
    EXPECT_EQ(events.count("fail"), 1);
}

TEST_F(FlowPanelsTest, WithoutTheManagersObjectPanelsSubscribeToNothing) {
    // The managers object has to be gone before the panel is made, because the panel subscribes
    // while it is being set up. With managers present, a loaded scene shows the start panel.
    engine::Object::DestroyImmediate(Managers::Instance()->gameObject());
    auto* start = Make<GameStartPanel>("GameStartPanel");
    managers_.scenes->OnSceneLoaded.Raise();
    EXPECT_TRUE(Hidden(start));
}

}  // namespace
