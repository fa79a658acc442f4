/*
 * Checks how many coins OfflineIncomeManager grants for the time between the last logout and the
 * next start. The manager stamps the logout time into a JSON record when the app pauses or quits,
 * and a newly created manager reads that record once and fixes the amount. A fake clock replaces
 * the system's, so tests move time by hand: start, pause or quit, advance, start again. The rate
 * that the cases show is 10 coins a minute, up to 5000 minutes.
 */
#include <gtest/gtest.h>

#include <chrono>

#include "engine/io/AtomicFile.h"
#include "engine/sdk/Culture.h"
#include "engine/sdk/LocalClock.h"
#include "save/OfflineIncomeManager.h"
#include "save/OrvUtilities.h"
#include "support/TestWorld.h"

using namespace std::chrono_literals;
using engine::sdk::FakeClock;
using engine::sdk::MakeLocalDateTime;
using Orv::OfflineIncomeSystem::OfflineIncomeManager;

namespace {

class OfflineIncomeTest : public testing_support::WorldTest {
  protected:
    // The starting time, 21:00 on 22 December 2026, is what the fixed records further down are
    // measured against.
    OfflineIncomeTest()
        : clock_(std::make_shared<FakeClock>(MakeLocalDateTime(2026, 12, 22, 21, 0, 0))),
          scoped_(engine::sdk::LocalClock::slot(), clock_) {}

    std::filesystem::path RecordFile() const { return dataDir_.path() / "Data_OfflineIncomeData.json"; }
    void WriteRecord(const std::string& json) {
        // ASSERT_TRUE needs a function that returns void, and on failure it leaves this helper but
        // not the calling test.
        ASSERT_TRUE(engine::io::WriteFileAtomic(RecordFile(), json).empty());
    }
    // Models a restart of the app: the world is replaced and a new manager reads whatever record
    // is on disk. Tests take the returned pointer afresh after each call, since an earlier one
    // belongs to the world that was replaced.
    OfflineIncomeManager* StartApp() {
        RestartWorld();
        return world().CreateGameObject("Managers")->AddComponent<OfflineIncomeManager>();
    }

    // Declared before scoped_, which is built from it; members are initialised in the order of
    // their declaration.
    std::shared_ptr<FakeClock> clock_;
    engine::sdk::ScopedService<engine::sdk::Clock> scoped_;
};

TEST_F(OfflineIncomeTest, FirstStartHasNoIncomeAndWritesNothing) {
    OfflineIncomeManager* manager = StartApp();
    EXPECT_FALSE(manager->OfflineIncome().has_value());
    EXPECT_EQ(manager->OfflineIncomeData().LogoutDate(), "");
    EXPECT_FALSE(std::filesystem::exists(RecordFile()));
}

TEST_F(OfflineIncomeTest, AmountByTimeAway) {
    struct Case {
        const char* name;
        std::chrono::milliseconds away;
        double coins;
        const char* panelText;
    };
    // 90 seconds are 1.5 minutes, so 15 coins, which shows that parts of a minute count. 96 hours
    // are 5760 minutes and get cut to 5000, so 50000 coins. A clock set back gives 0 and not a
    // negative amount. The last row goes through float because the amount is computed in that
    // precision, and the comparison below is exact.
    const Case cases[] = {
        {"30 minutes", 30min, 300, "300"},
        {"10 hours", 10h, 6000, "6k"},
        {"4 days, capped", 96h, 50000, "50k"},
        {"the cap is 5000 minutes", 5000min, 50000, "50k"},
        {"90 seconds", 90s, 15, "15"},
        {"clock set back", -2h, 0, "0"},
        {"half a second", 500ms, static_cast<double>(static_cast<float>(0.5 / 60 * 10)), "0.08"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The previous row moved the clock, so each row starts again from the same time.
        clock_->Set(MakeLocalDateTime(2026, 12, 22, 21, 0, 0));
        world().SendAppPause(true);  // nothing to save yet in this world
        OfflineIncomeManager* manager = StartApp();
        // Stamps the logout time that the next StartApp measures from, so it has to come before
        // the clock is advanced.
        world().SendAppPause(true);
        clock_->Advance(c.away);
        manager = StartApp();
        // A record with a usable time gives a value even when the amount is 0; an empty optional
        // is kept for having no such time.
        ASSERT_TRUE(manager->OfflineIncome().has_value());
        EXPECT_EQ(*manager->OfflineIncome(), c.coins);
        EXPECT_EQ(Orv::Utilities::OrvUtilities::ScoreShowF2(*manager->OfflineIncome()), c.panelText);
    }
}

TEST_F(OfflineIncomeTest, LogoutTimeIsSavedOnPauseAndQuitInTheInvariantForm) {
    OfflineIncomeManager* manager = StartApp();
    world().SendAppPause(false);
    EXPECT_FALSE(std::filesystem::exists(RecordFile())) << "resuming saves nothing";
    // The extra 890 ms must vanish: both texts stop at whole seconds. The day and month differ so
    // that a swapped order would show, with 03/04 meaning 4 March.
    clock_->Set(MakeLocalDateTime(2026, 3, 4, 5, 6, 7) + 890ms);
    world().SendAppPause(true);
    EXPECT_EQ(*engine::io::ReadFile(RecordFile()),
              R"({"LogoutDate":"03/04/2026 05:06:07","LogoutDateUtc":"2026-03-04T05:06:07Z"})");
    clock_->Advance(1h);
    world().SendAppQuit();
    EXPECT_EQ(manager->OfflineIncomeData().LogoutDate(), "03/04/2026 06:06:07");
    EXPECT_FALSE(manager->OfflineIncome().has_value()) << "worked out only when the manager is created";
}

TEST_F(OfflineIncomeTest, TimeAwayIsCountedInUtcSoANewTimeZonePaysNothing) {
    struct Case {
        const char* name;
        std::chrono::milliseconds newOffset;  // the device's UTC offset at the next start
        std::chrono::milliseconds away;
        double coins;
    };
    // The clock starts one hour ahead of UTC. Moving to +5h shifts local time by four hours, which
    // would pay 2400 coins for no time away if local times were subtracted. Moving to -3h shifts
    // it back by four, which would pay nothing for a real half hour.
    const Case cases[] = {
        {"flown five hours east, straight back in", 5h, 0ms, 0},
        {"flown east, half an hour away", 5h, 30min, 300},
        {"flown three hours west, half an hour away", -3h, 30min, 300},
        {"same zone, an hour away", 0h, 1h, 600},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        clock_->SetUtcOffset(1h);
        clock_->Set(MakeLocalDateTime(2026, 12, 22, 21, 0, 0));
        // A manager has to exist before the quit is sent, because it is what writes the record.
        StartApp();
        world().SendAppQuit();
        clock_->SetUtcOffset(c.newOffset);
        clock_->Advance(c.away);
        EXPECT_EQ(*StartApp()->OfflineIncome(), c.coins);
    }
    clock_->SetUtcOffset(0h);
}

// The stamp is absent, empty, in the wrong form or null, and in each case the local text takes
// over: 20:30 to 21:00 is 30 minutes, so 300 coins. None of this counts as an error.
TEST_F(OfflineIncomeTest, ARecordWithoutAUsableUtcStampCountsFromItsLocalText) {
    const char* records[] = {
        R"({"LogoutDate":"12/22/2026 20:30:00"})",
        R"({"LogoutDate":"12/22/2026 20:30:00","LogoutDateUtc":""})",
        R"({"LogoutDate":"12/22/2026 20:30:00","LogoutDateUtc":"12/22/2026 20:30:00"})",
        R"({"LogoutDate":"12/22/2026 20:30:00","LogoutDateUtc":null})",
    };
    for (const char* record : records) {
        WriteRecord(record);
        EXPECT_EQ(*StartApp()->OfflineIncome(), 300.0) << record;
    }
    WriteRecord(R"({"LogoutDate":"garbage","LogoutDateUtc":"2026-12-22T20:00:00Z"})");
    EXPECT_EQ(*StartApp()->OfflineIncome(), 600.0) << "the stamp wins when it is there";
    EXPECT_EQ(log_.errors(), 0);
}

TEST_F(OfflineIncomeTest, RecordsWithoutAUsableTimeGiveNoIncome) {
    // Valid JSON whose time is missing or not in the month-first form with seconds is treated like
    // a first start: no income and no logged error. In 22/12/2026 the month would be 22.
    const char* records[] = {
        R"({"LogoutDate":""})",
        R"({})",
        R"({"LogoutDate":null})",
        "null",
        R"({"LogoutDate":"2026-12-22T20:00:00"})",
        R"({"LogoutDate":"22/12/2026 20:00:00"})",
        R"({"LogoutDate":"12/22/2026 20:00"})",
    };
    for (const char* record : records) {
        WriteRecord(record);
        log_.Clear();
        EXPECT_FALSE(StartApp()->OfflineIncome().has_value()) << record;
        EXPECT_EQ(log_.errors(), 0) << record;
    }
    // A broken file is the save-file error, kept aside, and no income.
    WriteRecord(R"({"LogoutDate":12})");
    // A number where text belongs makes the whole record unreadable, unlike the cases above, so
    // the file is moved away and an error is logged.
    EXPECT_FALSE(StartApp()->OfflineIncome().has_value());
    EXPECT_EQ(log_.Count(engine::LogLevel::Error, "Save file not found in " + RecordFile().string()), 1);
    EXPECT_FALSE(std::filesystem::exists(RecordFile()));
}

TEST_F(OfflineIncomeTest, PausingAndResumingDoesNotAddIncome) {
    WriteRecord(R"({"LogoutDate":"12/22/2026 20:30:00"})");
    OfflineIncomeManager* manager = StartApp();
    EXPECT_EQ(*manager->OfflineIncome(), 300.0);
    // The pause below stamps a new logout time, yet the amount stays at 300. Measuring again from
    // 20:30 to 23:00 would give 1500.
    clock_->Advance(2h);
    world().SendAppPause(true);
    world().SendAppPause(false);
    EXPECT_EQ(*manager->OfflineIncome(), 300.0);
}

}  // namespace
