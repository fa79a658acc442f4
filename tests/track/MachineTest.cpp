// Machines: deliveries add up to a score that opens each wall at its threshold, stretch the strand towards
// the last threshold, punch the body and fill the tube; the gun passing an open wall moves to its tier.
#include <gtest/gtest.h>

#include "content/MachineBuilder.h"
#include "engine/render/MeshRenderer.h"
#include "gun/GunEvents.h"
#include "tests/track/TrackRig.h"
#include "track/MachineController.h"
#include "track/MachineNoodleWall.h"
#include "track/MachineTweens.h"
#include "track/MachineVisuals.h"

namespace {

using content::MachinePlacement;
using content::WallPlacement;
using track_test::Vector3;

class MachineTest : public track_test::TrackTest {
  protected:
    MachineTest() { Conveyor(); }
    // A machine at z 20 with walls of these thresholds (tiers 0, 1, ...) from z 30 on, 10 apart.
    MachineController* Machine(const std::vector<int>& thresholds) {
        MachinePlacement placement;
        placement.percent = 0.2;
        for (size_t i = 0; i < thresholds.size(); ++i)
            placement.walls.push_back(
                {thresholds[i], static_cast<int>(i), 0.3 + 0.1 * static_cast<double>(i), 0, 4});
        return content::BuildMachine(placement, *track_, nullptr)->GetComponent<MachineController>();
    }
    static std::vector<bool> Open(MachineController* machine) {
        std::vector<bool> open;
        for (const WallSettings& group : machine->WallsSettings)
            for (MachineNoodleWall* wall : group.Walls) open.push_back(wall->isOpen());
        return open;
    }
    static float StrandX(MachineController* machine) {
        return machine->NoodleWall->transform()->localScale().x;
    }
};

TEST_F(MachineTest, DeliveriesOpenEachWallAtItsThresholdAndStretchTheStrandTowardsTheLast) {
    MachineController* machine = Machine({10, 20, 30});
    Frames(1);
    EXPECT_EQ(machine->totalScore(), 30);
    EXPECT_EQ(Open(machine), (std::vector<bool>{false, false, false}));
    MachineNoodleWall* wall = machine->WallsSettings[0].Walls[1];
    EXPECT_EQ(wall->WallIndex, 1);
    EXPECT_TRUE(wall->GunIcons[1]->activeSelf());
    EXPECT_FALSE(wall->GunIcons[0]->activeSelf());
    EXPECT_TRUE(wall->InactiveStarts[1]->activeSelf());

    engine::Transform* body = machine->GetComponent<MachineTweens>()->MachineGraphic;
    auto tube = machine->GetComponent<MachineVisuals>()->MeshRenderer;
    machine->AddNoodle(4);
    float punch = 0;
    for (int i = 0; i < 10; ++i) {
        Frames(1);
        punch = std::max(punch, std::abs(body->localScale().y - 1) + std::abs(body->localScale().z - 1));
        EXPECT_EQ(body->localScale().x, 1.0f) << "not across";
    }
    EXPECT_GT(punch, 0.05f) << "the body punches";
    machine->AddNoodle(7);  // 11
    EXPECT_EQ(Open(machine), (std::vector<bool>{true, false, false}));
    Seconds(1.05f);
    EXPECT_FLOAT_EQ(tube->material()->GetFloat(MachineVisuals::RopePos()), 1.0f);
    EXPECT_FLOAT_EQ(StrandX(machine), 11.0f / 30.0f);
    EXPECT_EQ(body->localScale(), Vector3::one());

    machine->AddNoodle(12);  // 23
    EXPECT_EQ(Open(machine), (std::vector<bool>{true, true, false}));
    EXPECT_TRUE(wall->ActiveStarts[1]->activeSelf());
    EXPECT_FALSE(wall->InactiveStarts[1]->activeSelf());
    Seconds(1.05f);
    EXPECT_FLOAT_EQ(StrandX(machine), 23.0f / 30.0f);
}

TEST_F(MachineTest, SetUpsThatOpenAtOnceNeverOrNotAtAll) {
    // A threshold of 0 opens at the first delivery, even one worth 0.
    MachineController* zero = Machine({0, 5});
    // Without an active group nothing opens and the strand stays at 0.
    MachineController* inactive = Machine({0});
    inactive->WallsSettings[0].IsActive = false;
    // A group whose lists are shorter than its walls ends the setup with an argument error.
    MachineController* broken = Machine({1, 2});
    broken->WallsSettings[0].Score.pop_back();
    EXPECT_THROW(broken->Settings(), std::out_of_range);
    Frames(1);

    zero->AddNoodle(0);
    inactive->AddNoodle(50);
    Seconds(1.05f);
    EXPECT_EQ(Open(zero), (std::vector<bool>{true, false}));
    EXPECT_FLOAT_EQ(StrandX(zero), 0.0f);
    EXPECT_EQ(Open(inactive), (std::vector<bool>{false}));
    EXPECT_FALSE(inactive->WallsSettings[0].Walls[0]->gameObject()->activeSelf()) << "hidden";
    EXPECT_EQ(inactive->totalScore(), 0);
    EXPECT_FLOAT_EQ(StrandX(inactive), 0.0f);
}

TEST_F(MachineTest, TheGunPassingAnOpenWallMovesToItsTierAndAClosedOneDoesNothing) {
    gun_test::GunRig rig(0.6f, 1.2f);
    engine::Transform* gun = Gun(rig);
    std::vector<int> scores;
    rig.events->OnStatScoreUpdated.AddListener([&](int index) { scores.push_back(index); });
    MachineController* machine = Machine({5, 99, 8});  // tiers 0, 1, 2 at z 30, 40, 50
    Frames(1);
    machine->AddNoodle(8);
    Run(gun, 0, 25, 55);
    EXPECT_EQ(scores, (std::vector<int>{1, 3}));
    EXPECT_FLOAT_EQ(rig.fireRate->CurrentValue(), 0.6f - 90.0f / 325.0f) << "three tiers up from 0";
    EXPECT_FLOAT_EQ(rig.shootRange->CurrentValue(), 1.2f + 90.0f * 0.005f);
}

}  // namespace
