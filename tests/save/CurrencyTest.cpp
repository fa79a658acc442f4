/*
 * Checks how amounts are printed, how ExchaneManager changes the currency map of a player record,
 * and how Wallet earns and spends on the game manager's record. The two ways of paying differ: an
 * exchange that would go below zero empties the balance and returns false, while Spend refuses and
 * leaves the balance alone. Changes are announced through static events, so listeners that refer
 * to a test's own data are removed by hand.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "core/FrameworkEventManager.h"
#include "core/GameManager.h"
#include "save/ExchaneManager.h"
#include "save/OrvUtilities.h"
#include "save/PlayerData.h"
#include "save/PlayerDataOwner.h"
#include "save/Wallet.h"
#include "support/EventRecorder.h"
#include "support/TestWorld.h"

using Orv::Core::ExchaneManager;
using Orv::Utilities::OrvUtilities;

namespace {

// Reduction starts at 900, not 1000: 899999 becomes 899.999 and stays in k, while 900000 moves on
// to 0.9M. After it ScoreShow cuts to one decimal and ScoreShowF2 rounds to two, so 1999 gives
// 1.9k and 2.00k. A whole result such as 15k drops its decimals, but 1.999 is not whole and keeps
// the zeros in 2.00k. Negative amounts are not reduced.
TEST(NumberTextTest, WorkedValues) {
    struct Case {
        double score;
        const char* show;
        const char* showF2;
    };
    const Case cases[] = {
        {0, "0", "0"},
        {12.5, "12.5", "12.50"},
        {899, "899", "899"},
        {900, "0.9k", "0.90k"},
        {1000, "1k", "1k"},
        {1234, "1.2k", "1.23k"},
        {1999, "1.9k", "2.00k"},
        {15000, "15k", "15k"},
        {899999, "899.9k", "900.00k"},
        {900000, "0.9M", "0.90M"},
        {2.5e9, "2.5B", "2.50B"},
        {1e6, "1M", "1M"},
        {1e12, "1T", "1T"},
        {1e15, "1aa", "1aa"},
        {1125, "1.1k", "1.13k"},  // an exact half rounds away from zero
        {-1500, "-1500", "-1500"},
        {-12.25, "-12.3", "-12.25"},  // only the reduction truncates
    };
    for (const Case& c : cases) {
        EXPECT_EQ(OrvUtilities::ScoreShow(c.score), c.show) << c.score;
        EXPECT_EQ(OrvUtilities::ScoreShowF2(c.score), c.showF2) << c.score;
    }
}

TEST(NumberTextTest, SuffixTableRunsToBzAndHugeAmountsStayOnIt) {
    // The index counts steps of a thousand: 1e12 is four steps and gives T, 1e15 is five and gives
    // aa. Each first letter then covers 26 entries, so az is 5 + 25 = 30 and bz is 31 + 25 = 56.
    EXPECT_EQ(OrvUtilities::Suffix(4), "T");
    EXPECT_EQ(OrvUtilities::Suffix(5), "aa");
    EXPECT_EQ(OrvUtilities::Suffix(30), "az");
    EXPECT_EQ(OrvUtilities::Suffix(31), "ba");
    EXPECT_EQ(OrvUtilities::Suffix(56), "bz");
    // Beyond the last suffix the number grows instead of reading past the table.
    std::string text = OrvUtilities::ScoreShow(1e300);
    // 1e300 would need 100 steps but the table ends at 56, so a number of about 1e132 is left in
    // front of the suffix.
    EXPECT_EQ(text.substr(text.size() - 2), "bz");
    text = OrvUtilities::ScoreShowF2(1e300);
    EXPECT_EQ(text.substr(text.size() - 2), "bz");
}

class ExchaneManagerTest : public testing_support::WorldTest {
  protected:
    ExchaneManager* MakeManager() {
        return world().CreateGameObject("Managers")->AddComponent<ExchaneManager>();
    }
    // Built with the fixture, so a player record exists before the test body creates a manager.
    Orv::PlayerDataOwner owner_;
};

TEST_F(ExchaneManagerTest, ExchangesChangeThePlayerRecord) {
    ExchaneManager* manager = MakeManager();
    int exchanges = 0;
    auto token = ExchaneManager::OnExchange.AddListener([&] { ++exchanges; });
    owner_.PlayerData().CurrencyData()[ExchangeType::Coin] = 50;

    // Creating the manager does not connect it to a record yet; the first GetData does that.
    EXPECT_FALSE(manager->isInitialized);
    EXPECT_EQ(manager->GetData(ExchangeType::Coin), 50.0);
    EXPECT_TRUE(manager->isInitialized);
    // 50 - 100 would be negative, so the balance becomes 0 and the result is false. The event is
    // still raised, which is why the count below is 2 and not 1.
    EXPECT_FALSE(manager->DoExchange(ExchangeType::Coin, -100));
    EXPECT_EQ(owner_.PlayerData().CurrencyData().at(ExchangeType::Coin), 0.0);
    EXPECT_TRUE(manager->DoExchange(ExchangeType::Coin, 30));
    EXPECT_EQ(owner_.PlayerData().CurrencyData().at(ExchangeType::Coin), 30.0);
    EXPECT_EQ(exchanges, 2);

    EXPECT_EQ(manager->GetData(ExchangeType::Invalid), 0.0);
    // Ending at exactly 0 is no failure, so the result is true even for a type that had no
    // balance.
    EXPECT_TRUE(manager->DoExchange(ExchangeType::Invalid, 0));
    EXPECT_EQ(owner_.PlayerData().CurrencyData().count(ExchangeType::Invalid), 1u)
        << "DoExchange made the entry";
    // The listener holds a reference to the local counter while OnExchange is static. Left in
    // place, it would write to a dead variable at the next exchange after this test.
    ExchaneManager::OnExchange.RemoveListener(token);
}

TEST_F(ExchaneManagerTest, TheManagerSharesTheNewestRecordsMap) {
    // Made after owner_, so two records exist at once and the manager has to pick this one.
    auto other = std::make_unique<Orv::PlayerDataOwner>();
    other->PlayerData().CurrencyData()[ExchangeType::Coin] = 7;
    ExchaneManager* manager = MakeManager();
    EXPECT_EQ(manager->GetData(ExchangeType::Coin), 7.0);
    other.reset();
    EXPECT_TRUE(manager->DoExchange(ExchangeType::Coin, 1)) << "the shared map outlives the record";
    EXPECT_EQ(manager->GetData(ExchangeType::Coin), 8.0);
}

// Has no owner_ member, unlike the fixture above, so the manager finds no record.
class ExchaneManagerAloneTest : public testing_support::WorldTest {};

TEST_F(ExchaneManagerAloneTest, WithoutAPlayerRecordItLogsAndKeepsItsOwnMap) {
    auto* manager = world().CreateGameObject("Managers")->AddComponent<ExchaneManager>();
    EXPECT_EQ(manager->GetData(ExchangeType::Coin), 0.0);
    // The first GetData has looked for a record and logged the error. The exchange of 5 below then
    // lands in the manager's own map.
    EXPECT_EQ(log_.Count(engine::LogLevel::Error, "no player record"), 1);
    EXPECT_TRUE(manager->DoExchange(ExchangeType::Coin, 5));
    EXPECT_EQ(manager->GetData(ExchangeType::Coin), 5.0);
}

// The game's own balance changes, on the game manager's record.
class WalletTest : public testing_support::WorldTest {
  protected:
    // Both kinds of event are written to the same recorder, so names() also shows the order in
    // which they came.
    WalletTest() {
        events_.Watch(Orv::Core::EventManager::OnPlayerDataChange, "data");
        interacted_ = Orv::Core::EventManager::OnCurrencyInteracted.AddListener(
            [this](ExchangeType type, double balance) {
                events_.Record("currency " + ExchangeTypeName(type) + " " + std::to_string(balance));
            });
    }
    // The listener captures this, so it must be gone from the static event before the fixture is
    // destroyed.
    ~WalletTest() override { Orv::Core::EventManager::OnCurrencyInteracted.RemoveListener(interacted_); }

    GameManager* MakeGame() { return world().CreateGameObject("GameManager")->AddComponent<GameManager>(); }

    testing_support::EventRecorder events_;
    engine::ListenerToken interacted_;
};

TEST_F(WalletTest, SpendingNeedsTheWholeCostAndTakesItTruncated) {
    GameManager* game = MakeGame();
    struct Case {
        double balance, cost;
        bool paid;
        double after;
    };
    // In the last row the cost is NaN, and every ordered comparison with NaN is false. The payment
    // must therefore ask whether the balance covers the cost; asking whether it falls short would
    // let NaN through.
    const Case cases[] = {
        {40, 40, true, 0},       // exactly the cost
        {50, 100, false, 50},    // would go below zero
        {10, 3.7, true, 7},      // a fractional cost is taken truncated
        {3.5, 3.7, false, 3.5},  // but the whole cost must be there
        {0, 0, true, 0},         // a free level
        {10, std::nan(""), false, 10},
    };
    for (const Case& c : cases) {
        game->PlayerData().CurrencyData()[ExchangeType::Coin] = c.balance;
        // Drops the entries of the case before, so the comparison below sees this Spend alone.
        events_.Clear();
        EXPECT_EQ(Orv::Wallet::Spend(ExchangeType::Coin, c.cost), c.paid) << c.balance << " " << c.cost;
        EXPECT_EQ(Orv::Wallet::Balance(ExchangeType::Coin), c.after) << c.balance << " " << c.cost;
        // std::to_string prints six decimals, so a balance of 7 reads "currency Coin 7.000000".
        // The new balance is announced before the data change. A refused payment announces
        // nothing, but a free one announces both.
        const std::vector<std::string> announced = {"currency Coin " + std::to_string(c.after), "data"};
        EXPECT_EQ(events_.names(), c.paid ? announced : std::vector<std::string>{})
            << c.balance << " " << c.cost;
    }
}

TEST_F(WalletTest, EarningAddsAndAnnouncesOnce) {
    MakeGame();
    // Earned amounts are not truncated as costs are: 2.5 + 300 gives 302.5. Each call raises the
    // data event and not the currency event that Spend raises.
    Orv::Wallet::Earn(ExchangeType::Coin, 2.5);
    Orv::Wallet::Earn(ExchangeType::Coin, 300);
    EXPECT_EQ(Orv::Wallet::Balance(ExchangeType::Coin), 302.5);
    EXPECT_EQ(events_.names(), (std::vector<std::string>{"data", "data"}));
    EXPECT_EQ(Orv::Wallet::Balance(ExchangeType::Invalid), 0) << "no entry reads as 0";
}

TEST_F(WalletTest, WithoutAGameManagerNothingChangesAndNothingIsAnnounced) {
    EXPECT_EQ(Orv::Wallet::Balance(ExchangeType::Coin), 0);
    Orv::Wallet::Earn(ExchangeType::Coin, 10);
    // Even a cost of 0, which is paid when a game manager exists, is refused here.
    EXPECT_FALSE(Orv::Wallet::Spend(ExchangeType::Coin, 0));
    EXPECT_TRUE(events_.names().empty());
    EXPECT_EQ(Orv::Wallet::Balance(ExchangeType::Coin), 0);
}

}  // namespace
