/*
 * Checks how the ledger sorts drops in the balance: one followed by OnStatUpdated in the same
 * frame is a purchase, one without it is unexplained and logged as an error.
 */
#include <gtest/gtest.h>

#include "bot/CoinLedger.h"
#include "core/FrameworkEventManager.h"
#include "save/Wallet.h"
#include "support/Managers.h"
#include "support/TestWorld.h"

namespace {

class CoinLedgerTest : public testing_support::WorldTest {
  protected:
    CoinLedgerTest() { testing_support::BootManagers(world(), testing_support::MakeLevels({{"Level1"}})); }
};

TEST_F(CoinLedgerTest, CountsEarningsAndPurchasesAndReportsADropNoPurchaseExplains) {
    bot::CoinLedger ledger;
    Orv::Wallet::Earn(Orv::ExchangeType::Coin, 100);
    // A purchase: the payment, then the upgrade it bought, in one frame.
    ASSERT_TRUE(Orv::Wallet::Spend(Orv::ExchangeType::Coin, 40));
    Orv::Core::EventManager::OnStatUpdated.Raise("Income");
    ledger.EndFrame();
    EXPECT_EQ(ledger.earned(), 100);
    EXPECT_EQ(ledger.spent(), 40);
    EXPECT_EQ(log_.errors(), 0);

    // The balance is 100 - 40 = 60 here, and 35 after this payment. No OnStatUpdated follows, so
    // spent stays at 40 and the 25 counts as unexplained.
    ASSERT_TRUE(Orv::Wallet::Spend(Orv::ExchangeType::Coin, 25));
    ledger.EndFrame();
    EXPECT_EQ(ledger.spent(), 40);
    EXPECT_EQ(ledger.unexplained(), 25);
    EXPECT_EQ(log_.Count(engine::LogLevel::Error, "dropped by 25 to 35 without a purchase"), 1);
    EXPECT_EQ(ledger.balance(), 35);
}

}  // namespace
