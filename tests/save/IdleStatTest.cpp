/*
 * Checks how idle stats are priced, upgraded and loaded from JSON. A stat's level lives in
 * engine::Settings under its StatID rather than in the object, so separate copies with the same id
 * share one level. Upgrading a stat raises that stored number and notifies listeners through a
 * static event. The loading tests hold ParseIdleStats and LoadIdleStats against
 * IdleStatTable::Defaults(), the values that must remain in force when a file is rejected.
 */
#include <gtest/gtest.h>

#include <limits>

#include <fstream>

#include "core/FrameworkEventManager.h"
#include "save/IdleStatComponents.h"
#include "save/IdleStatTable.h"
#include "support/TestWorld.h"

using namespace Orv::IncrimantalIdleSystem;

namespace {

class IdleStatTest : public testing_support::WorldTest {
  protected:
    // Sets the id and nothing else, so the price and value tests below rest on the defaults of
    // IdleStat itself.
    IdleStat Stat(const char* id = "Income") {
        IdleStat s;
        s.StatID = id;
        return s;
    }
};

TEST_F(IdleStatTest, CostAndValueByLevelWithTheDefaults) {
    IdleStat stat = Stat();
    struct Row {
        int level;
        double cost;
        float value;
    };
    // Cost is 40 * 1.1^level rounded to a whole number, and value is 1 + 1.2 * level. Level 4
    // gives 58.564, so 59, and 1 + 4.8 = 5.8. Working from the previous rounded price would give
    // 53 * 1.1 = 58.3, so 58, which is why the power must be taken before rounding.
    const Row rows[] = {{0, 40, 1.0f}, {1, 44, 2.2f}, {2, 48, 3.4f},  {3, 53, 4.6f},
                        {4, 59, 5.8f}, {5, 64, 7.0f}, {9, 94, 11.8f}, {10, 104, 13.0f}};
    for (const Row& r : rows) {
        stat.SetLevel(r.level);
        EXPECT_EQ(stat.CurrentCost(), r.cost) << "level " << r.level;
        EXPECT_FLOAT_EQ(static_cast<float>(stat.CurrentValue()), r.value) << "level " << r.level;
    }
}

TEST_F(IdleStatTest, CostRoundsHalvesToEven) {
    IdleStat stat = Stat("Halves");
    // With a multiplier of 1 the price is InitialCost at whatever level, which leaves the rounding
    // alone under test. Rounding halves away from zero would turn 40.5 into 41 instead of 40.
    stat.CostMultiplier = 1.0f;
    const std::pair<float, double> cases[] = {{40.5f, 40}, {41.5f, 42}, {40.49f, 40}, {40.51f, 41}};
    for (auto [initial, cost] : cases) {
        stat.InitialCost = initial;
        EXPECT_EQ(stat.CurrentCost(), cost) << initial;
    }
}

// Records the ids handed to UpdateStat in order of arrival, so a test can count the notifications
// as well as check which stat they were for.
class UpgradeListener : public IdleStatObjectBase {
  public:
    std::vector<std::string> ids;
    void UpdateStat(std::string id) override { ids.push_back(id); }
};

TEST_F(IdleStatTest, UpgradesAreSharedByEveryHolderOfTheStat) {
    auto* go = world().CreateGameObject("Buttons");
    auto* a = go->AddComponent<IdleStatUpgraderBase>();
    auto* b = go->AddComponent<IdleStatUpgraderBase>();
    auto* listener = go->AddComponent<UpgradeListener>();
    // Each component gets its own copy of the stat, and the shared id is what ties them together.
    // One upgrade through a and one through b therefore add up to level 2, and the listener hears
    // both.
    a->idleStat = b->idleStat = listener->idleStat = Stat("FireRate");
    Frames(1);

    a->UpgradeStat();
    b->UpgradeStat();
    EXPECT_EQ(a->IdleStat().Level(), 2);
    EXPECT_EQ(b->IdleStat().Level(), 2);
    EXPECT_EQ(engine::Settings::GetInt("FireRate"), 2);
    EXPECT_EQ(listener->ids, (std::vector<std::string>{"FireRate", "FireRate"}));

    // The next upgrade is called directly on a component of the inactive object, and ids must stay
    // at two entries. The event is static and outlives the object, so a subscription left behind
    // would still point at it; the count of 0 rules that out.
    go->SetActive(false);
    a->UpgradeStat();
    EXPECT_EQ(listener->ids.size(), 2u) << "a deactivated stat object stops listening";
    EXPECT_EQ(Orv::Core::EventManager::OnStatUpdated.listenerCount(), 0u);
}

TEST_F(IdleStatTest, StoredLevelsOutsideTheRangeReadAsTheNearestLevelAndUpgradesStopAtTheTop) {
    struct Case {
        int stored;
        int read;
        int afterUpgrade;
    };
    // The range is applied before the upgrade adds its step: a stored -5 reads as 0 and is saved
    // as 1, not -4. At the top, the upgrade writes kMaxLevel again, so even the largest int cannot
    // overflow.
    const Case cases[] = {
        {std::numeric_limits<int>::max(), IdleStat::kMaxLevel, IdleStat::kMaxLevel},
        {IdleStat::kMaxLevel, IdleStat::kMaxLevel, IdleStat::kMaxLevel},
        {-5, 0, 1},
        {std::numeric_limits<int>::min(), 0, 1},
    };
    auto* upgrader = world().CreateGameObject("Button")->AddComponent<IdleStatUpgraderBase>();
    upgrader->idleStat = Stat("Income");
    Frames(1);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.stored);
        engine::Settings::SetInt("Income", c.stored);
        EXPECT_EQ(upgrader->IdleStat().Level(), c.read);
        // Catches NaN as well as a negative price, because a comparison with NaN is false.
        EXPECT_GE(upgrader->IdleStat().CurrentCost(), 0.0);
        upgrader->UpgradeStat();
        EXPECT_EQ(engine::Settings::GetInt("Income"), c.afterUpgrade);
    }
}

// At kMaxLevel the growth factor overflows to infinity. Multiplying that by an InitialCost of 0
// would give NaN under IEEE rules, so a free stat has to stay at 0. With a multiplier of 0.5 the
// power shrinks towards 0 instead and the price rounds to 0.
TEST_F(IdleStatTest, CostsAtLevelsBeyondTheFloatRangeAreInfiniteOrFreeButNeverNaN) {
    IdleStat stat = Stat();
    stat.SetLevel(IdleStat::kMaxLevel);
    EXPECT_EQ(stat.CurrentCost(), std::numeric_limits<double>::infinity());
    stat.InitialCost = 0.0f;
    EXPECT_EQ(stat.CurrentCost(), 0.0);
    stat.CostMultiplier = 0.5f;
    stat.InitialCost = 40.0f;
    EXPECT_EQ(stat.CurrentCost(), 0.0);
}

TEST_F(IdleStatTest, ShippedStatsGetBetterWithEveryLevel) {
    IdleStatTable t = LoadIdleStats(testing_support::AssetsDir() / "data" / "idle_stats.json");
    EXPECT_EQ(log_.errors(), 0);
    IdleStatTable d = IdleStatTable::Defaults();
    // The first element spells out std::pair so that the type of the list can be deduced; the
    // other two are converted to it. Comparing each field means that a change to the JSON file
    // needs the same change in Defaults(), and the reverse.
    for (auto [loaded, builtIn] :
         {std::pair{&t.Income, &d.Income}, {&t.FireRate, &d.FireRate}, {&t.ShootRange, &d.ShootRange}}) {
        EXPECT_EQ(loaded->StatID, builtIn->StatID);
        EXPECT_EQ(loaded->InitialValue, builtIn->InitialValue);
        EXPECT_EQ(loaded->UpgradeMultiplier, builtIn->UpgradeMultiplier);
        EXPECT_EQ(loaded->InitialCost, builtIn->InitialCost);
        EXPECT_EQ(loaded->CostMultiplier, builtIn->CostMultiplier);
    }
    EXPECT_GT(t.Income.UpgradeMultiplier, 0.0f);
    EXPECT_LT(t.FireRate.UpgradeMultiplier, 0.0f) << "a shorter pause between shots";
    EXPECT_GT(t.ShootRange.UpgradeMultiplier, 0.0f);
    // The gun's bands are reached after 20 levels.
    t.FireRate.SetLevel(20);
    t.ShootRange.SetLevel(20);
    // The tolerance absorbs the error of a float step multiplied by 20. Going from 0.6 to 0.2 over
    // 20 levels means a step of -0.02 per level.
    EXPECT_NEAR(t.FireRate.CurrentValue(), 0.2, 1e-5);
    EXPECT_NEAR(t.ShootRange.CurrentValue(), 1.8, 1e-5);
    t.FireRate.SetLevel(0);
    // At level 0 no step is added, so the value must be exactly the float 0.6 widened to double,
    // which differs from the double literal 0.6.
    EXPECT_EQ(t.FireRate.CurrentValue(), static_cast<double>(0.6f));
    EXPECT_GT(t.Income.CurrentCost(), 0.0);
}

TEST_F(IdleStatTest, BadStatFilesNameFilePlaceAndReasonAndChangeNothing) {
    // The smallest accepted file: the three stats need a StatID, and the numbers may be left out.
    const std::string good = R"({"Income":{"StatID":"Income"},"FireRate":{"StatID":"FireRate"},
                                 "ShootRange":{"StatID":"ShootRange"}})";
    ASSERT_TRUE(ParseIdleStats(good, "stats.json").ok());

    struct Case {
        std::string text;
        std::string expected;  // after "stats.json: at "
    };
    // Each row breaks one rule, and the expected text gives the place as a JSON path, or as a byte
    // position when the text does not parse. Bytes count from 1: in the last row 1e999 fills bytes
    // 45 to 49, and the overflow is reported at its last digit.
    const Case cases[] = {
        {R"({"Income":{"StatID":"Income"})", "byte "},
        {"[]", "/: must be an object, found array"},
        {R"({"Income":{"StatID":"Income"},"FireRate":{"StatID":"FireRate"}})",
         "/ShootRange: the stat is missing"},
        {R"({"Income":{"StatID":"Income","InitialCost":"cheap"},"FireRate":{"StatID":"FireRate"},"ShootRange":{"StatID":"ShootRange"}})",
         "/Income/InitialCost: must be a number, found string"},
        {R"({"Income":{"StatID":"Income","InitialCost":-1},"FireRate":{"StatID":"FireRate"},"ShootRange":{"StatID":"ShootRange"}})",
         "/Income/InitialCost: must not be negative"},
        {R"({"Income":{"StatID":"Income"},"FireRate":{"StatID":"FireRate","CostMultiplier":0},"ShootRange":{"StatID":"ShootRange"}})",
         "/FireRate/CostMultiplier: must be above 0"},
        {R"({"Income":{"StatID":"Income"},"FireRate":{"StatID":"Income"},"ShootRange":{"StatID":"ShootRange"}})",
         "/FireRate/StatID: \"Income\" is used by another stat"},
        {R"({"Income":{"StatID":""},"FireRate":{"StatID":"FireRate"},"ShootRange":{"StatID":"ShootRange"}})",
         "/Income/StatID: must be a non-empty text"},
        {R"({"Income":{"StatID":"Income","InitalCost":3},"FireRate":{"StatID":"FireRate"},"ShootRange":{"StatID":"ShootRange"}})",
         "/Income/InitalCost: unknown member"},
        {R"({"Income":{"StatID":"Income","ExchangeType":"Invalid"},"FireRate":{"StatID":"FireRate"},"ShootRange":{"StatID":"ShootRange"}})",
         "/Income/ExchangeType: must name a currency"},
        {R"({"Income":{"StatID":"Income","InitialValue":1e999},"FireRate":{"StatID":"FireRate"},"ShootRange":{"StatID":"ShootRange"}})",
         "byte 49: malformed JSON: number overflow"},
    };
    for (const Case& c : cases) {
        IdleStatLoadResult r = ParseIdleStats(c.text, "stats.json");
        ASSERT_FALSE(r.ok()) << c.text;
        // rfind with position 0 matches only at the start, so this is a prefix test and the
        // message may go on after it.
        EXPECT_EQ(r.errors.front().rfind("stats.json: at " + c.expected, 0), 0u) << r.errors.front();
        // A failed parse still returns a usable table, with nothing taken over from the rejected
        // text.
        EXPECT_EQ(r.table.FireRate.InitialValue, IdleStatTable::Defaults().FireRate.InitialValue);
        EXPECT_EQ(r.table.Income.InitialCost, IdleStatTable::Defaults().Income.InitialCost);
    }
}

TEST_F(IdleStatTest, AnUnreadableFileIsLoggedAndTheGameUsesTheBuiltInStats) {
    std::filesystem::path file = dataDir_.path() / "idle_stats.json";
    // The temporary stream is closed at the end of this statement, so the bytes are on disk before
    // the load reads them.
    std::ofstream(file) << R"({"Income": 3})";
    IdleStatTable t = LoadIdleStats(file);
    EXPECT_EQ(log_.Count(engine::LogLevel::Error, file.string() + ": at /Income: must be an object"), 1);
    EXPECT_EQ(log_.Count(engine::LogLevel::Error, "using the built-in values"), 1);
    EXPECT_EQ(t.ShootRange.StatID, "ShootRange");

    log_.Clear();
    LoadIdleStats(dataDir_.path() / "absent.json");
    EXPECT_EQ(log_.Count(engine::LogLevel::Error, "absent.json: at /: cannot be read"), 1);
}

}  // namespace
