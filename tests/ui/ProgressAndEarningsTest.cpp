// The in-game bar of how far the gun is along the track, and the success panel's line of what the level
// earned, in the real game played headless.
#include <gtest/gtest.h>

#include "UiFixture.h"
#include "core/GameManager.h"
#include "core/SceneController.h"
#include "engine/render/TextLabel.h"
#include "engine/ui/Image.h"
#include "save/Wallet.h"

namespace {

class ProgressAndEarningsTest : public ui_testing::PlayFixture {
  protected:
    float Fill() { return Get<engine::Image>("TrackProgressFill")->fillAmount(); }
    std::string Earned() { return Get<engine::TextLabel>("EarnedText")->text(); }
};

TEST_F(ProgressAndEarningsTest, TheBarFollowsTheGunAndTheSuccessShowsTheCoinsGainedSinceTheStart) {
    Boot();
    int loads = 0;
    SceneController::Instance()->OnSceneLoaded.AddListener([&loads] { ++loads; });
    ASSERT_TRUE(StepUntil([&] { return loads == 1; }));
    Seconds(1.1f);
    EXPECT_EQ(Fill(), 0.0f) << "the gun stands at the start";

    // Coins before the level starts (offline income, then a purchase) are not the level's.
    Orv::Wallet::Earn(Orv::ExchangeType::Coin, 100);
    ASSERT_TRUE(Orv::Wallet::Spend(Orv::ExchangeType::Coin, 40));
    Tap({540, 960});
    Seconds(1.0f);
    const float early = Fill();
    EXPECT_GT(early, 0.0f);
    Seconds(1.0f);
    EXPECT_GT(Fill(), early) << "it grows as the gun rides on";
    EXPECT_LT(Fill(), 1.0f);

    Orv::Wallet::Earn(Orv::ExchangeType::Coin, 1200);
    GameManager::Instance()->CompeleteStage(true);
    EXPECT_EQ(Earned(), "+1.2k");
    Orv::Wallet::Earn(Orv::ExchangeType::Coin, 300);  // money that lands after the success still counts
    EXPECT_EQ(Earned(), "+1.5k");

    // The next level starts from nothing again.
    Seconds(0.6f);
    TapOn("NextButton");
    ASSERT_TRUE(StepUntil([&] { return loads == 2; }));
    Frames(1);
    EXPECT_EQ(Fill(), 0.0f);
}

}  // namespace
