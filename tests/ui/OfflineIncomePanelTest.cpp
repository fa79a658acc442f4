/*
 * Plays the offline income offer through a full boot, from a saved logout date to the coins paid
 * out. A fake clock replaces the local one, so the time away is exact. The logout record has to be
 * written before booting, and the tests then use the panel through taps and read its texts, state
 * and the balance.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <fstream>

#include "UiFixture.h"
#include "core/FrameworkEventManager.h"
#include "core/GameManager.h"
#include "core/LevelManager.h"
#include "core/SceneController.h"
#include "engine/render/TextLabel.h"
#include "engine/sdk/Culture.h"
#include "engine/sdk/LocalClock.h"
#include "engine/settings/App.h"
#include "save/PlayerData.h"
#include "support/EventRecorder.h"
#include "ui/OfflineIncomePanel.h"

namespace {

using namespace std::chrono_literals;
using engine::sdk::Culture;
using engine::sdk::FakeClock;

class OfflineIncomePanelTest : public ui_testing::PlayFixture {
  protected:
    OfflineIncomePanelTest()
        : clock_(std::make_shared<FakeClock>(engine::sdk::MakeLocalDateTime(2026, 12, 22, 12, 0, 0))),
          scoped_(engine::sdk::LocalClock::slot(), clock_) {}

    // Writes the save file a previous session would have left, dated back from the fake clock's
    // time.
    void LoggedOutAgo(std::chrono::milliseconds ago) {
        std::ofstream(engine::App::persistentDataPath() / "Data_OfflineIncomeData.json")
            << R"({"LogoutDate":")" << Culture::FormatDateTime(clock_->Now() - ago) << R"("})";
    }
    void BootToStartScreen() {
        Boot();
        int loads = 0;
        SceneController::Instance()->OnSceneLoaded.AddListener([&loads] { ++loads; });
        ASSERT_TRUE(StepUntil([&] { return loads > 0; }));
        // The curtain needs one second to open after the scene has loaded, and taps should come
        // after that.
        Seconds(1.1f);
    }
    double Coins() { return GameManager::Instance()->PlayerData().CurrencyData()[ExchangeType::Coin]; }

    std::shared_ptr<FakeClock> clock_;
    engine::sdk::ScopedService<engine::sdk::Clock> scoped_;
};

TEST_F(OfflineIncomePanelTest, IncomeIsOfferedAtStartAndCollectedOnce) {
    LoggedOutAgo(30min);
    BootToStartScreen();
    EXPECT_EQ(State("OfflineIncomePanel"), "shown");
    // One coin is earned per 6 s away: 30 minutes are 1800 s, which gives 300.
    EXPECT_EQ(Get<engine::TextLabel>("IncomeText")->text(), "300");
    const double before = Coins();
    testing_support::EventRecorder events;
    events.Watch(Orv::Core::EventManager::OnPlayerDataChange, "data");

    TapOn("CollectButton");
    EXPECT_EQ(Coins(), before + 300);
    EXPECT_TRUE(FadingOut("OfflineIncomePanel")) << State("OfflineIncomePanel");
    TapOn("CollectButton");  // still interactable during the fade out, but the amount is paid once
    EXPECT_EQ(Coins(), before + 300);
    EXPECT_EQ(events.count("data"), 1);
    Seconds(0.5f);
    EXPECT_EQ(State("OfflineIncomePanel"), "hidden");
    EXPECT_EQ(Get<engine::TextLabel>("BalanceText")->text(), "300");
    // Gone from the way: the next press in the middle of the screen starts the level.
    Tap({540, 960});
    EXPECT_TRUE(LevelManager::Instance()->IsLevelStarted());

    // Pausing and resuming neither offers it again nor pays again.
    clock_->Advance(20min);
    world().SendAppPause(true);
    world().SendAppPause(false);
    Seconds(1.0f);
    EXPECT_EQ(State("OfflineIncomePanel"), "hidden");
    EXPECT_EQ(Coins(), before + 300);
}

TEST_F(OfflineIncomePanelTest, NinetySecondsShowFifteenAndNoRecordOffersNothing) {
    LoggedOutAgo(90s);
    BootToStartScreen();
    // 90 s at one coin per 6 s give 15.
    EXPECT_EQ(Get<engine::TextLabel>("IncomeText")->text(), "15");
    EXPECT_EQ(State("OfflineIncomePanel"), "shown");
}

TEST_F(OfflineIncomePanelTest, AFirstStartOffersNothing) {
    // No logout record is written here, so there is no time away to pay for.
    BootToStartScreen();
    EXPECT_EQ(State("OfflineIncomePanel"), "hidden");
    EXPECT_EQ(Coins(), 0);
}

}  // namespace
