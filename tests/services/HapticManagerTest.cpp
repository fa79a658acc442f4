/*
 * Sends each haptic type through the manager and checks, on a recording backend, that one request
 * with plain default options arrives and that one announcement follows.
 */
#include <gtest/gtest.h>

#include "services/HapticManager.h"

using engine::HapticTypes;
using Orv::Core::HapticManager;

namespace {

class HapticManagerTest : public ::testing::Test {
  protected:
    // Installing the recorder returns the backend that was there, which the destructor puts back
    // for later tests.
    HapticManagerTest() : previous_(engine::Haptics::SetBackend(recorder_)) {}
    ~HapticManagerTest() override { engine::Haptics::SetBackend(previous_); }

    // Must be declared before previous_, whose initializer already passes this recorder on.
    std::shared_ptr<engine::RecordingHaptics> recorder_ = std::make_shared<engine::RecordingHaptics>();
    std::shared_ptr<engine::HapticsBackend> previous_;
};

TEST_F(HapticManagerTest, EveryTypeIsForwardedOnceUnchangedAndAnnounced) {
    int announced = 0;
    // A static event holding a reference to a local, so it is removed at the end.
    auto token = HapticManager::OnHaptic.AddListener([&] { ++announced; });
    for (int t = 0; t < engine::kHapticTypeCount; ++t) {
        SCOPED_TRACE(t);
        recorder_->Clear();
        HapticManager::Haptic(static_cast<HapticTypes>(t));
        ASSERT_EQ(recorder_->requests().size(), 1u);
        const engine::HapticRequest& r = recorder_->requests()[0];
        EXPECT_EQ(static_cast<int>(r.type), t);
        EXPECT_FALSE(r.defaultToRegularVibrate);
        EXPECT_FALSE(r.allowRumble);
        EXPECT_EQ(r.host, nullptr);
        EXPECT_EQ(r.controllerId, -1);
        // The counter is not reset between types, so it must equal t + 1.
        EXPECT_EQ(announced, t + 1);
    }
    HapticManager::OnHaptic.RemoveListener(token);
}

}  // namespace
