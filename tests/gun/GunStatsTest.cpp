// The gun's two stats: re-basing from the idle stats, gate bonuses with their clamps, machine walls.
#include <gtest/gtest.h>

#include "core/Managers.h"
#include "core/SceneController.h"
#include "engine/settings/SettingsStore.h"
#include "gun/GunEvents.h"
#include "support/EventRecorder.h"
#include "support/TestWorld.h"
#include "tests/gun/GunRig.h"

namespace {

using gun_test::GunRig;

// Boots the managers before each test body, because a GunRig's stats subscribe on activation only
// if the managers already exist.
class GunStatsTest : public testing_support::WorldTest {
  protected:
    GunStatsTest() {
        managers_ = testing_support::BootManagers(world(), testing_support::MakeLevels({{"Level1"}}));
    }
    testing_support::ManagerSet managers_;
};

// Uses one case inside both bands, one below and one above. A fire base of 0.05 rises to 0.2 and
// 0.9 drops to 0.6; a range base of 0.5 rises to 1.2 and 2.5 drops to 1.8.
TEST_F(GunStatsTest, RebasingClampsTheIdleValuesToEachBand) {
    struct Case {
        float fireBase, rangeBase, fire, range;
    };
    for (const Case& c :
         {Case{0.45f, 1.5f, 0.45f, 1.5f}, Case{0.05f, 0.5f, 0.2f, 1.2f}, Case{0.9f, 2.5f, 0.6f, 1.8f}}) {
        GunRig rig(c.fireBase, c.rangeBase);
        EXPECT_FALSE(rig.fireRate->Wfs().has_value()) << "empty until the first change";
        // Loading the scene is what first gives the stats their values here; activating the rig
        // alone leaves the wait empty.
        managers_.scenes->OnSceneLoaded.Raise();
        EXPECT_FLOAT_EQ(rig.fireRate->CurrentValue(), c.fire);
        EXPECT_FLOAT_EQ(rig.shootRange->CurrentValue(), c.range);
        ASSERT_TRUE(rig.fireRate->Wfs().has_value());
        EXPECT_FLOAT_EQ(rig.fireRate->Wfs()->seconds, c.fire);
        // GunRig has no destructor, so its object outlives the loop pass. Switching it off keeps
        // one active gun per case.
        rig.gun->gameObject()->SetActive(false);
    }
}

TEST_F(GunStatsTest, GatesMoveTheStatsAndEveryChangeClampsAtOnce) {
    GunRig rig(0.5f, 1.5f);
    rig.Rebase();
    testing_support::EventRecorder events;
    // Recording starts after the re-base, so the list holds changes made by gates alone.
    events.Watch(rig.fireRate->OnStatValueUpdated, "fire");
    events.Watch(rig.shootRange->OnStatValueUpdated, "range");

    rig.events->OnInteractedWithFireRateGate.Raise(10.0f);
    rig.events->OnInteractedWithShootRangeGate.Raise(10.0f);
    // Fire rate is a pause in seconds, so a positive gate shortens it: 10 / 325 is about 0.031,
    // taking 0.5 to about 0.469. The range gate adds 0.005 per point, so 10 turns 1.5 into 1.55.
    EXPECT_FLOAT_EQ(rig.fireRate->CurrentValue(), 0.5f - 10.0f / 325.0f);
    EXPECT_FLOAT_EQ(rig.fireRate->Wfs()->seconds, 0.5f - 10.0f / 325.0f) << "the next pause is shorter";
    EXPECT_FLOAT_EQ(rig.shootRange->CurrentValue(), 1.55f);

    // A gate of 0 changes nothing but still rebuilds the wait and tells its listeners.
    events.Clear();
    const float before = rig.fireRate->CurrentValue();
    rig.events->OnInteractedWithFireRateGate.Raise(0.0f);
    EXPECT_FLOAT_EQ(rig.fireRate->CurrentValue(), before);
    EXPECT_EQ(events.names(), (std::vector<std::string>{"fire"}));

    // Down to the 0.2 s floor; a bonus beyond it is lost, and a negative gate climbs from 0.2.
    rig.events->OnInteractedWithFireRateGate.Raise(1000.0f);
    EXPECT_FLOAT_EQ(rig.fireRate->CurrentValue(), 0.2f);
    rig.events->OnInteractedWithFireRateGate.Raise(20.0f);
    EXPECT_FLOAT_EQ(rig.fireRate->CurrentValue(), 0.2f);
    // -13 / 325 lengthens the pause by 0.04, giving 0.24. If the surplus of the two earlier gates
    // were remembered, the value would still sit at the 0.2 floor.
    rig.events->OnInteractedWithFireRateGate.Raise(-13.0f);
    EXPECT_FLOAT_EQ(rig.fireRate->CurrentValue(), 0.2f + 13.0f / 325.0f);
    rig.events->OnInteractedWithShootRangeGate.Raise(-1000.0f);
    EXPECT_FLOAT_EQ(rig.shootRange->CurrentValue(), 1.2f);
}

// The bonus is 30 for each index the gun moves, not for the tier itself. The event carries tier +
// 1, so the indices go 1, 3, 2 and the bonuses are 30, 60 and -30: moving down takes back what
// moving up gave.
TEST_F(GunStatsTest, MachineWallsSetTheGraphicIndexAndGiveThirtyPerTier) {
    GunRig rig(0.6f, 1.2f);
    rig.Rebase();
    std::vector<int> indices;
    rig.events->OnStatScoreUpdated.AddListener([&](int i) { indices.push_back(i); });
    struct Step {
        int tier;
        float bonus;
    };
    float fire = 0.6f, range = 1.2f;
    for (const Step& s : {Step{0, 30.0f}, Step{2, 60.0f}, Step{1, -30.0f}}) {
        rig.events->OnInteractedWithMachineGate.Raise(s.tier + 1);
        // The expected values accumulate from step to step with the same clamps as the stats. The
        // range goes 1.2, 1.35, 1.65, 1.5 and the pause about 0.6, 0.508, 0.323, 0.415, so no step
        // reaches a limit.
        fire = std::clamp(fire - s.bonus / 325.0f, 0.2f, 0.6f);
        range = std::clamp(range + s.bonus * 0.005f, 1.2f, 1.8f);
        EXPECT_FLOAT_EQ(rig.fireRate->CurrentValue(), fire) << "tier " << s.tier;
        EXPECT_FLOAT_EQ(rig.shootRange->CurrentValue(), range) << "tier " << s.tier;
    }
    EXPECT_EQ(indices, (std::vector<int>{1, 3, 2}));
    EXPECT_EQ(rig.gun->currentGunIndex(), 2);
}

// A re-base computes the value afresh from the idle stat, so gate bonuses gathered before it are
// dropped: the range ends at 1.2 + 0.1 = 1.3, without the 0.15 the gate had added.
TEST_F(GunStatsTest, APurchaseMidRunRebasesBothStats) {
    GunRig rig(0.6f, 1.2f);
    rig.Rebase();
    rig.events->OnInteractedWithFireRateGate.Raise(30.0f);
    rig.events->OnInteractedWithShootRangeGate.Raise(30.0f);
    rig.fireRate->idleStat().SetLevel(2);  // bought twice: 0.6 - 2 * 0.05
    rig.shootRange->idleStat().SetLevel(1);
    rig.Rebase();
    EXPECT_FLOAT_EQ(rig.fireRate->CurrentValue(), 0.5f);
    EXPECT_FLOAT_EQ(rig.shootRange->CurrentValue(), 1.3f);
}

TEST_F(GunStatsTest, WithoutTheManagersTheStatsListenToNothing) {
    // This has to come before the rig is built, since activation is the moment the stats decide
    // whether to subscribe.
    engine::Object::DestroyImmediate(Managers::Instance()->gameObject());  // the others stay
    GunRig rig(0.5f, 1.5f);
    rig.Rebase();
    rig.events->OnInteractedWithFireRateGate.Raise(10.0f);
    // 0 lies below the 0.2 floor, which shows that neither the re-base nor the gate reached the
    // stat.
    EXPECT_FLOAT_EQ(rig.fireRate->CurrentValue(), 0.0f);
    EXPECT_FALSE(rig.fireRate->Wfs().has_value());
}

}  // namespace
