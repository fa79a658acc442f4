#include <gtest/gtest.h>

#include "save/ExchaneManager.h"
#include "save/OrvUtilities.h"
#include "save/PlayerDataOwner.h"
#include "support/TestWorld.h"

using Orv::Core::ExchaneManager;
using Orv::Utilities::OrvUtilities;

namespace {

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
    EXPECT_EQ(OrvUtilities::Suffix(4), "T");
    EXPECT_EQ(OrvUtilities::Suffix(5), "aa");
    EXPECT_EQ(OrvUtilities::Suffix(30), "az");
    EXPECT_EQ(OrvUtilities::Suffix(31), "ba");
    EXPECT_EQ(OrvUtilities::Suffix(56), "bz");
    // Beyond the last suffix the number grows instead of reading past the table.
    std::string text = OrvUtilities::ScoreShow(1e300);
    EXPECT_EQ(text.substr(text.size() - 2), "bz");
    text = OrvUtilities::ScoreShowF2(1e300);
    EXPECT_EQ(text.substr(text.size() - 2), "bz");
}

class ExchaneManagerTest : public testing_support::WorldTest {
  protected:
    ExchaneManager* MakeManager() {
        return world().CreateGameObject("Managers")->AddComponent<ExchaneManager>();
    }
    Orv::PlayerDataOwner owner_;
};

TEST_F(ExchaneManagerTest, ExchangesChangeThePlayerRecord) {
    ExchaneManager* manager = MakeManager();
    int exchanges = 0;
    auto token = ExchaneManager::OnExchange.AddListener([&] { ++exchanges; });
    owner_.PlayerData().CurrencyData()[ExchangeType::Coin] = 50;

    EXPECT_FALSE(manager->isInitialized);
    EXPECT_EQ(manager->GetData(ExchangeType::Coin), 50.0);
    EXPECT_TRUE(manager->isInitialized);
    EXPECT_FALSE(manager->DoExchange(ExchangeType::Coin, -100));
    EXPECT_EQ(owner_.PlayerData().CurrencyData().at(ExchangeType::Coin), 0.0);
    EXPECT_TRUE(manager->DoExchange(ExchangeType::Coin, 30));
    EXPECT_EQ(owner_.PlayerData().CurrencyData().at(ExchangeType::Coin), 30.0);
    EXPECT_EQ(exchanges, 2);

    EXPECT_EQ(manager->GetData(ExchangeType::Invalid), 0.0);
    EXPECT_TRUE(manager->DoExchange(ExchangeType::Invalid, 0));
    EXPECT_EQ(owner_.PlayerData().CurrencyData().count(ExchangeType::Invalid), 1u)
        << "DoExchange made the entry";
    ExchaneManager::OnExchange.RemoveListener(token);
}

TEST_F(ExchaneManagerTest, TheManagerSharesTheNewestRecordsMap) {
    auto other = std::make_unique<Orv::PlayerDataOwner>();
    other->PlayerData().CurrencyData()[ExchangeType::Coin] = 7;
    ExchaneManager* manager = MakeManager();
    EXPECT_EQ(manager->GetData(ExchangeType::Coin), 7.0);
    other.reset();
    EXPECT_TRUE(manager->DoExchange(ExchangeType::Coin, 1)) << "the shared map outlives the record";
    EXPECT_EQ(manager->GetData(ExchangeType::Coin), 8.0);
}

class ExchaneManagerAloneTest : public testing_support::WorldTest {};

TEST_F(ExchaneManagerAloneTest, WithoutAPlayerRecordItLogsAndKeepsItsOwnMap) {
    auto* manager = world().CreateGameObject("Managers")->AddComponent<ExchaneManager>();
    EXPECT_EQ(manager->GetData(ExchangeType::Coin), 0.0);
    EXPECT_EQ(log_.Count(engine::LogLevel::Error, "no player record"), 1);
    EXPECT_TRUE(manager->DoExchange(ExchangeType::Coin, 5));
    EXPECT_EQ(manager->GetData(ExchangeType::Coin), 5.0);
}

}  // namespace
