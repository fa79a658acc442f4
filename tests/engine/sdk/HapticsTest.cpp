/*
 * Checks that the desktop haptics backend counts plays by type, None included, and that setting a
 * null backend falls back to a desktop one.
 */
#include <gtest/gtest.h>

#include "engine/sdk/Haptics.h"

namespace {

TEST(HapticsTest, DesktopBackendCountsPerTypeAndIsTheDefault) {
    auto desktop = std::make_shared<engine::DesktopHaptics>();
    auto previous = engine::Haptics::SetBackend(desktop);
    engine::Haptics::Play({engine::HapticTypes::MediumImpact});
    engine::Haptics::Play({engine::HapticTypes::MediumImpact});
    engine::Haptics::Play({engine::HapticTypes::None});
    EXPECT_EQ(desktop->count(engine::HapticTypes::MediumImpact), 2);
    EXPECT_EQ(desktop->count(engine::HapticTypes::None), 1);
    EXPECT_EQ(desktop->count(engine::HapticTypes::Selection), 0);
    EXPECT_EQ(desktop->total(), 3);

    engine::Haptics::SetBackend(nullptr);
    EXPECT_NE(dynamic_cast<engine::DesktopHaptics*>(&engine::Haptics::backend()), nullptr);
    // The backend is shared by the whole process, so the earlier one is put back for the tests
    // that follow.
    engine::Haptics::SetBackend(previous);
}

}  // namespace
