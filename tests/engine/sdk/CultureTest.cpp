/*
 * Pins the fixed text forms used for dates and numbers, and the replaceable local clock. Dates
 * must round-trip through one exact layout, month first with two-digit fields, and anything else
 * parses to an empty result. Numbers are checked at the rounding and sign edges.
 */
#include <gtest/gtest.h>

#include "engine/sdk/Culture.h"
#include "engine/sdk/LocalClock.h"

using engine::sdk::Culture;
using engine::sdk::MakeLocalDateTime;

namespace {

TEST(CultureTest, DatesUseTheInvariantForm) {
    // The extra 999 ms must be dropped, not rounded up to second 08.
    auto t = MakeLocalDateTime(2026, 3, 4, 5, 6, 7) + std::chrono::milliseconds(999);
    EXPECT_EQ(Culture::FormatDateTime(t), "03/04/2026 05:06:07");
    EXPECT_EQ(Culture::FormatDateTime(MakeLocalDateTime(1999, 12, 31, 23, 59, 59)), "12/31/1999 23:59:59");
    auto back = Culture::ParseDateTime("03/04/2026 05:06:07");
    ASSERT_TRUE(back);
    EXPECT_EQ(*back, MakeLocalDateTime(2026, 3, 4, 5, 6, 7));
    // 2024 is a leap year, so this date is valid, while the same day in 2026 is rejected below.
    EXPECT_EQ(Culture::ParseDateTime("02/29/2024 00:00:00"), MakeLocalDateTime(2024, 2, 29));
}

TEST(CultureTest, OtherDateTextsAreRejected) {
    for (const char* text :
         {"", "02/29/2026 00:00:00", "13/01/2026 00:00:00", "00/10/2026 00:00:00", "12/22/2026 24:00:00",
          "12/22/2026 23:60:00", "12/22/2026 23:59:60", "1/2/2026 1:02:03", "12/22/2026 21:05:00 ",
          "2026-12-22 21:05:00", "12/22/2026T21:05:00", "1a/22/2026 21:05:00", "12/22/0000 21:05:00"})
        EXPECT_FALSE(Culture::ParseDateTime(text)) << '"' << text << '"';
}

TEST(CultureTest, NumbersUseAPointAndRoundHalvesAwayFromZero) {
    // 1.125 is exactly representable in binary, so it is a true half; rounding halves to even
    // would give 1.12.
    EXPECT_EQ(Culture::FormatFixed(1.125, 2), "1.13");
    EXPECT_EQ(Culture::FormatFixed(-1.125, 2), "-1.13");
    EXPECT_EQ(Culture::FormatFixed(2.675, 2), "2.67") << "2.675 is stored a little below the half";
    EXPECT_EQ(Culture::FormatFixed(1.999, 2), "2.00");
    EXPECT_EQ(Culture::FormatFixed(99.96, 1), "100.0");
    // A negative value that rounds to zero loses its minus sign.
    EXPECT_EQ(Culture::FormatFixed(-0.001, 2), "0.00");
    EXPECT_EQ(Culture::FormatFixed(12.5, 0), "13");
    EXPECT_EQ(Culture::FormatGeneral(1234), "1234");
    EXPECT_EQ(Culture::FormatGeneral(12.5), "12.5");
    EXPECT_EQ(Culture::FormatGeneral(-1500), "-1500");
}

TEST(LocalClockTest, TheClockIsInjectable) {
    auto fake = std::make_shared<engine::sdk::FakeClock>(MakeLocalDateTime(2026, 1, 1));
    {
        // The fake clock is installed only for this block; leaving it restores the earlier
        // service.
        engine::sdk::ScopedService<engine::sdk::Clock> scoped(engine::sdk::LocalClock::slot(), fake);
        fake->Advance(std::chrono::hours(25));
        EXPECT_EQ(engine::sdk::LocalClock::Now(), MakeLocalDateTime(2026, 1, 2, 1));
    }
    auto now = engine::sdk::LocalClock::Now();
    EXPECT_GT(now, MakeLocalDateTime(2020, 1, 1)) << "the system clock is back";
}

}  // namespace
