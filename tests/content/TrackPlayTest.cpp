// One level played headless from boot through the real input path, steered by scripted drags through a
// positive gate, a negative gate shot up past 0, a full bottle bumped onto the conveyor and an opened wall.
#include <gtest/gtest.h>

#include <algorithm>

#include "content/Scenes.h"
#include "core/LevelManager.h"
#include "gun/Gun.h"
#include "gun/GunEvents.h"
#include "gun/GunVisuals.h"
#include "gun/StatFireRate.h"
#include "gun/StatShootRange.h"
#include "support/GameBoot.h"
#include "track/GateBase.h"
#include "track/GateEvents.h"
#include "track/MachineController.h"
#include "track/MachineEvents.h"
#include "track/MachineNoodleWall.h"
#include "track/NoodleObstacle.h"
#include "track/ObstacleEvents.h"

namespace {

// 300 m straight along +z, run at 2 m/s so a bottle takes a full ten shots on the way in.
// Percents are z / 300.
constexpr const char* kLevel = R"({
  "name": "TutorialLevel", "version": 1,
  "track": { "points": [[0, 0, 0], [0, 0, 100], [0, 0, 200], [0, 0, 300]] },
  "items": [{ "kind": "ground", "from": 0, "to": 1, "width": 8 }, { "kind": "finish", "percent": 0.99 }],
  "movement": { "defaultSpeed": 2 },
  "trackObjects": [
    { "kind": "gate", "stat": "fireRate", "value": 20, "percent": 0.0666667, "offset": [-1.2, 0] },
    { "kind": "gate", "stat": "shootRange", "value": -2, "percent": 0.1343333, "offset": [1.2, 0] },
    { "kind": "conveyor", "from": 0.1666667, "to": 0.3 },
    { "kind": "bottle", "percent": 0.2, "offset": [-1.6, 0] },
    { "kind": "machine", "side": "left", "percent": 0.22,
      "walls": [{ "threshold": 10, "tier": 2, "percent": 0.24 }, { "threshold": 40, "tier": 3, "percent": 0.2666667 }] }
  ]
})";

class TrackPlayTest : public testing_support::GameBootTest {
  protected:
    // Drags the finger across the screen's width, to the left edge or the right.
    void Steer(bool right) {
        const double t = Now() + 0.02;
        input_->Press(t, {right ? 40.0f : 1040.0f, 900})
            .MoveTo(t, {right ? 1040.0f : 40.0f, 900}, 0.4)
            .Release(t + 0.5);
        Seconds(0.6f);
    }
    // Steps until the runner is `z` along the track.
    bool RunTo(float z) {
        return StepUntil([&] { return gun_->transform()->position().z >= z; }, 60.0f);
    }
    void Watch(engine::Event<>& event, const std::string& name) { events_.Watch(event, name); }

    Gun* gun_ = nullptr;
};

// Worked out by hand. The first shot leaves at the level start with the runner at z 0, then one every
// 0.6 s (1.2 m of track at 2 m/s). The muzzle is 1.98 ahead of the runner and a noodle's radius is 0.25.
// A shot fired with the runner at z hits an object with its front at f and its back at b when its 10 m/s
// flight of `range` seconds reaches the front, z >= f - 2.23 - 10 range, and it is not already past the
// back after its first 0.2 m step, z <= b - 1.93; it counts while the gun (0.4 ahead) has not touched it.
// - Fire-rate gate +20 (19.8 .. 20.2), gun steered to its side (x -2): shots at z = 6.0 .. 18.0, 11 hits:
//   passed at +31. Fire interval 0.6 - 31/325 = 0.50462 s, which the frames round up to 31/60 s: from the
//   shot at 20.4 on, one every 1.0333 m.
// - Range gate -2 (40.1 .. 40.5), gun on its side (x +2): shots at z = 26.6 .. 37.97 (j = 6 .. 17 after
//   20.4), 12 hits: at 0 after the second, passed at +10. Range 1.2 + 10 * 0.005 = 1.25 s.
// - Bottle (59.55 .. 60.45), gun at x -2: shots at z >= 44.82 and <= 58.52: 45.2 .. 57.6 (j = 24 .. 36),
//   13 hits, full at the tenth. Bumped, it rides to the machine and credits 13: the wall of threshold 10
//   (tier 2) opens, the one of 40 stays shut.
// - Through the open wall: tier index 3 from 0, a bonus of 90 on both stats. The shut wall adds nothing.
// Fire interval 0.6 - 31/325 - 90/325 = 0.22769 s; range 1.25 + 90 * 0.005 = 1.7 s; gun model 3.
TEST_F(TrackPlayTest, GatesABottleAndAWallInOrderEndAtTheStatsWorkedOutByHand) {
    UseLevelFile("TutorialLevel", kLevel);
    Boot();
    ASSERT_TRUE(WaitForLevel());
    gun_ = world().FindComponent<Gun>();
    ASSERT_NE(gun_, nullptr);
    GunEvents* events = gun_->Events;
    std::vector<GateBase*> gates = world().FindComponents<GateBase>();
    ASSERT_EQ(gates.size(), 2u);
    NoodleObstacle* bottle = world().FindComponent<NoodleObstacle>();
    MachineController* machine = world().FindComponent<MachineController>();
    ASSERT_TRUE(bottle && machine);
    MachineNoodleWall* low = machine->WallsSettings[0].Walls[0];

    std::vector<int> gateHits(2, 0);
    for (int i = 0; i < 2; ++i) {
        Watch(gates[i]->Events->OnInteractedWithPlayer,
              i == 0 ? "passes the fire-rate gate" : "passes the range gate");
        gates[i]->Events->OnValueChanged.AddListener([&, i](int value) {
            ++gateHits[i];
            if (value == 0) events_.Record("range gate at 0");
        });
    }
    auto number = [](float v) { return std::to_string(static_cast<int>(v)); };
    events->OnInteractedWithFireRateGate.AddListener(
        [&](float v) { events_.Record("fire rate " + number(v)); });
    events->OnInteractedWithShootRangeGate.AddListener(
        [&](float v) { events_.Record("range " + number(v)); });
    bottle->Events->OnValueChanged.AddListener([&](int value) {
        if (value == 10) events_.Record("bottle full");
    });
    Watch(bottle->Events->OnInteractedWithPlayer, "bumps the bottle");
    bottle->Events->OnPlatform.AddListener([&](engine::Transform*) { events_.Record("bottle boards"); });
    Watch(bottle->Events->OnArrivalToMachine, "bottle at the machine");
    machine->Events->OnNoodleAdded.AddListener(
        [&] { events_.Record(low->isOpen() ? "wall opens" : "wall stays shut"); });
    events->OnInteractedWithMachineGate.AddListener(
        [&](int index) { events_.Record("through the wall to " + std::to_string(index)); });

    bottle->Events->OnValueChanged.AddListener(
        [&](int v) { printf("bottle hit -> %d at gunz %.3f\n", v, gun_->transform()->position().z); });
    gates[1]->Events->OnValueChanged.AddListener(
        [&](int v) { printf("gate1 hit -> %d at gunz %.3f\n", v, gun_->transform()->position().z); });
    Press();
    ASSERT_TRUE(StepUntil([&] { return events_.count("OnLevelStart") == 1; }, 1.0f));
    Seconds(0.2f);  // the starting press is over
    Steer(false);
    ASSERT_TRUE(RunTo(22));
    Steer(true);
    ASSERT_TRUE(RunTo(42));
    Steer(false);
    ASSERT_TRUE(RunTo(82));

    std::vector<std::string> log = events_.names();
    log.erase(log.begin(), std::find(log.begin(), log.end(), "OnLevelStart"));
    EXPECT_EQ(log, (std::vector<std::string>{
                       "OnLevelStart", "fire rate 31", "passes the fire-rate gate", "range gate at 0",
                       "range 10", "passes the range gate", "bottle full", "bumps the bottle",
                       "bottle boards", "bottle at the machine", "wall opens", "through the wall to 3"}));
    EXPECT_EQ(gateHits, (std::vector<int>{11, 12}));
    EXPECT_EQ(bottle->Value(), 13);
    EXPECT_EQ(machine->currentScore(), 13);
    EXPECT_FALSE(machine->WallsSettings[0].Walls[1]->isOpen());
    EXPECT_FLOAT_EQ(gun_->FireRate->CurrentValue(), 0.6f - 31.0f / 325.0f - 90.0f / 325.0f);
    EXPECT_FLOAT_EQ(gun_->ShootRange->CurrentValue(), 1.2f + 10 * 0.005f + 90 * 0.005f);
    EXPECT_EQ(gun_->currentGunIndex(), 3);
    EXPECT_EQ(gun_->GetComponent<GunVisuals>()->currentGraphicIndex(), 3);
    EXPECT_EQ(log_.errors(), 0);
}

}  // namespace
