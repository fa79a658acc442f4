/*
 * Checks the small HUD widgets that turn game state into text, and the punch effects on buttons. A
 * widget shares its object with the label it writes, and tests read that label after changing data
 * through the managers and raising the matching event. Timing matters throughout: some texts
 * change at once, others wait for the next loaded scene or roll over several frames. The punch
 * tests read the transform's scale and ask the tween engine about running tweens.
 */
#include <gtest/gtest.h>

#include <limits>

#include "ManagersFixture.h"
#include "core/FrameworkEventManager.h"
#include "core/PlayerPrefKeys.h"
#include "engine/render/TextLabel.h"
#include "engine/settings/App.h"
#include "engine/time/Time.h"
#include "engine/tween/Tween.h"
#include "services/HapticManager.h"
#include "ui/ButtonPunches.h"
#include "ui/CoinPanel.h"
#include "ui/LevelLabels.h"

using namespace Orv::UI;

namespace {

class HudTest : public ui_testing::ManagersFixture {
  protected:
    // The object stays inactive until both components are on it, so T finds its label when it is
    // activated.
    template <class T>
    T* WithLabel(const std::string& name) {
        engine::GameObject* go = engine::GameObject::CreateInactive(name);
        go->AddComponent<engine::TextLabel>();
        T* t = go->AddComponent<T>();
        go->SetActive(true);
        return t;
    }
    static std::string Text(const engine::Component* c) {
        return c->GetComponent<engine::TextLabel>()->text();
    }
    // Writing the balance alone announces nothing; the coin panel starts to roll on the event
    // raised after it.
    void ChangeCoins(double coins) {
        SetCoins(coins);
        Orv::Core::EventManager::OnPlayerDataChange.Raise();
    }
};

TEST_F(HudTest, TheCoinCounterRollsFromWhereItStandsWithoutAJump) {
    // Set before the panel exists, so the first frame shows the balance directly instead of
    // rolling up from 0.
    SetCoins(1000);
    CoinPanel* coins = Make<CoinPanel>("CoinPanel", [](CoinPanel& p) {
        p.BalanceTextMesh = engine::GameObject::Create("Balance")->AddComponent<engine::TextLabel>();
    });
    Frames(1);
    EXPECT_EQ(coins->BalanceTextMesh->text(), "1k");

    ChangeCoins(2000);
    Seconds(0.1f);
    const double mid = coins->currentBalance();
    // The roll is linear over 0.25 s: after 0.1 s, 40% of the 1000 coins are added, giving 1400.
    // The 40 allowed is about 0.01 s of rolling.
    EXPECT_NEAR(mid, 1400, 40);
    ChangeCoins(100);  // a purchase: rolls down from where it stands
    Frames(1);
    // Jumping to the old target of 2000 would be off by about 600, and to the new one of 100 by
    // about 1300. The 150 leaves room for one frame of movement.
    EXPECT_NEAR(coins->currentBalance(), mid, 150);
    Seconds(0.2f);
    EXPECT_GT(coins->currentBalance(), 100);
    Seconds(0.1f);
    EXPECT_EQ(coins->currentBalance(), 100);
    EXPECT_EQ(coins->BalanceTextMesh->text(), "100");
}

TEST_F(HudTest, TheLevelNumberCountsSuccessesAndShowsFromTheNextSceneLoaded) {
    auto* level = WithLabel<LevelTextController>("LevelText");
    managers_.scenes->OnSceneLoaded.Raise();
    EXPECT_EQ(Text(level), "Level 1");
    StartLevel();
    managers_.game->CompeleteStage(true);
    // The saved number rises with the success itself, while the label keeps the old one until a
    // scene is loaded.
    EXPECT_EQ(engine::Settings::GetInt(Orv::Utilities::PlayerPrefKeys::FakeLevel), 2);
    EXPECT_EQ(Text(level), "Level 1");
    managers_.scenes->OnSceneLoaded.Raise();
    EXPECT_EQ(Text(level), "Level 2");
    managers_.levels->FinishLevel();
    StartLevel();
    // The first stage was completed, so the flag is cleared by hand to let the failure count as
    // the end of a new stage.
    managers_.game->SetIsStageCompleted(false);
    managers_.game->CompeleteStage(false);  // a failure leaves it
    managers_.scenes->OnSceneLoaded.Raise();
    EXPECT_EQ(Text(level), "Level 2");
}

TEST_F(HudTest, ALevelNumberAtTheIntLimitStaysThere) {
    auto* level = WithLabel<LevelTextController>("LevelText");
    // Adding one to this value would overflow, so the success has to leave the saved number alone.
    engine::Settings::SetInt(Orv::Utilities::PlayerPrefKeys::FakeLevel, std::numeric_limits<int>::max());
    StartLevel();
    managers_.game->CompeleteStage(true);
    managers_.scenes->OnSceneLoaded.Raise();
    EXPECT_EQ(Text(level), "Level 2147483647");
}

TEST_F(HudTest, PlayTimeCountsGameTimeAndStartsAgainEachLevel) {
    auto* counter = WithLabel<LevelTimeCounter>("PlayTime");
    managers_.scenes->OnSceneLoaded.Raise();
    EXPECT_EQ(Text(counter), "Not Started");
    StartLevel();
    Seconds(0.4f);
    managers_.levels->FinishLevel();
    // The 0.4 s played round to 0. The final text stays on the label although the counter itself
    // is already back at zero.
    EXPECT_EQ(Text(counter), "LevelFinished: 0");
    EXPECT_EQ(counter->timePassed, 0.0f);

    managers_.scenes->OnSceneLoaded.Raise();
    StartLevel();
    // Seconds runs unscaled time, so doubling the scale turns 1.3 s into 2.6 s for the counter,
    // which rounds to 3.
    engine::Time::SetTimeScale(2.0f);
    Seconds(1.3f);  // 2.6 s of game time
    EXPECT_EQ(Text(counter), "Play Time: 3");
    managers_.levels->FinishLevel();
    EXPECT_EQ(Text(counter), "LevelFinished: 3");
    EXPECT_EQ(WholeSecondsText(12.7f), "13");
    EXPECT_EQ(WholeSecondsText(12.4f), "12");
}

TEST_F(HudTest, TheTitleIsTheProductName) {
    auto* title = WithLabel<GameTitleTextController>("Title");
    Frames(1);
    // Compared with the running build's own name, so renaming the product does not break the test.
    EXPECT_EQ(Text(title), engine::App::productName());
}

TEST_F(HudTest, APunchCompletesTheRunningOneAndPunchesAgain) {
    engine::GameObject* go = engine::GameObject::CreateInactive("Button");
    auto* button = go->AddComponent<engine::Button>();
    go->AddComponent<ButtonPunch>();
    go->SetActive(true);
    button->Press();
    Seconds(0.05f);
    EXPECT_NE(go->transform()->localScale(), engine::Vector3::one());
    button->Press();
    // No frame has run since the press. Completing the old punch first brings the scale back to
    // exactly one; starting from a stretched scale would leave the button deformed afterwards.
    EXPECT_EQ(go->transform()->localScale(), engine::Vector3::one());  // completed at once
    Seconds(0.05f);
    EXPECT_NE(go->transform()->localScale(), engine::Vector3::one());
    Seconds(0.15f);
    EXPECT_EQ(go->transform()->localScale(), engine::Vector3::one());
}

TEST_F(HudTest, CustomPunchPlaysTheHapticAndDiesWithItsButton) {
    engine::GameObject* go = engine::GameObject::CreateInactive("Button");
    auto* button = go->AddComponent<engine::Button>();
    auto* punch = go->AddComponent<CustomButtonPunch>();
    go->SetActive(true);
    int haptics = 0;
    // The event is static and outlives the test, while the listener refers to a local counter, so
    // the token is kept for removal at the end.
    auto token = Orv::Core::HapticManager::OnHaptic.AddListener([&] { ++haptics; });
    button->Press();  // PunchScale left at zero: only the haptic
    Seconds(0.2f);
    EXPECT_EQ(haptics, 1);
    EXPECT_EQ(go->transform()->localScale(), engine::Vector3::one());

    // The scale is read at each press, so a value set after activation still takes effect.
    punch->PunchScale = {1, 1, 1};
    button->Press();
    // The id is built before the object is destroyed, since the punch component must not be used
    // afterwards.
    const std::string id = std::to_string(punch->GetInstanceID()) + "PunchTweenID";
    EXPECT_TRUE(engine::Tween::IsTweening(id));
    engine::Object::Destroy(go);
    // Destroy is deferred, so a frame has to pass before the tween can be expected to be gone.
    Frames(1);
    EXPECT_FALSE(engine::Tween::IsTweening(id));
    Orv::Core::HapticManager::OnHaptic.RemoveListener(token);
}

}  // namespace
