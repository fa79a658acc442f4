#pragma once
// The track objects of a level layout, under "trackObjects", one entry a kind:
//   { "kind": "gate", "stat": "fireRate" | "shootRange", "value": -99..99, "percent", "offset": [x, y],
//     "drift": "stay" | "left" | "right" | "forward" | "backward" }
//   { "kind": "bottle", "percent", "offset": [x, y], "drift": ... }
//   { "kind": "machine", "side": "left" | "right", "percent",
//     "walls": [ { "threshold": 0..999, "tier": 0..3, "percent", "offset": x, "width" }, ... ] }
//   { "kind": "conveyor", "from", "to" }
// "offset" and "drift" may be left out (centre of the track, "stay"); a wall's "offset" and "width" too
// (centred, across the whole track). A machine takes its deliveries on the conveyor lane (world x -2.15,
// left of the track) and stands on its side; its walls stand across the track after it, in rising
// threshold. Every bottle and machine needs a conveyor lane beside it. A bumped bottle rides to the first
// machine ahead of it, so a machine needs bottles before it (after the machine before it) that can hold
// its walls' thresholds: at most as many hits each as the best gun fires at a bottle while the runner
// closes in from as far as its noodles fly.
//
// Projectiles fly along world +z and the lane runs along world z, so every track object needs the track
// straight along +z at x = 0, y = 0 where it stands (a conveyor along its whole span). Objects on the track
// (gates, bottles, walls) may not overlap, nor may machines or conveyor lanes among themselves.
#include <vector>

#include "engine/math/Vector2.h"
#include "track/GateTween.h"
#include "track/NoodleObstacleIdle.h"

namespace content {

enum class GateStat { FireRate, ShootRange };
enum class MachineSide { Left, Right };

struct GatePlacement {
    GateStat stat = GateStat::FireRate;
    int value = 0;
    double percent = 0.0;
    engine::Vector2 offset;
    GateDirection drift = GateDirection::Stay;
};

struct BottlePlacement {
    double percent = 0.0;
    engine::Vector2 offset;
    ObstacleDirection drift = ObstacleDirection::Stay;
};

struct WallPlacement {
    int threshold = 0;
    int tier = 0;
    double percent = 0.0;
    float offset = 0.0f;  // x of the wall's middle
    float width = 4.0f;
};

struct MachinePlacement {
    MachineSide side = MachineSide::Left;
    double percent = 0.0;
    std::vector<WallPlacement> walls;  // one group, in rising threshold
};

struct ConveyorLane {
    double from = 0.0;
    double to = 1.0;
};

struct TrackObjects {
    std::vector<GatePlacement> gates;
    std::vector<BottlePlacement> bottles;
    std::vector<MachinePlacement> machines;
    std::vector<ConveyorLane> conveyors;
};

// Sizes on the track, in metres, for the overlap rule and the templates.
inline constexpr float kGateWidth = 1.8f;
inline constexpr float kGateDepth = 0.4f;
inline constexpr float kGateHeight = 2.2f;
inline constexpr float kBottleWidth = 0.9f;
inline constexpr float kWallDepth = 0.3f;
inline constexpr float kWallHeight = 2.5f;
inline constexpr float kMachineLength = 2.4f;  // along the track
inline constexpr int kMaxWallTier = 3;         // the gun's models go up to tier + 1 = 4
inline constexpr int kMaxGateValue = 99;
inline constexpr int kMaxThreshold = 999;

}  // namespace content
