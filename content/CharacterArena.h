#pragma once
// The character framework's arena in the "Test" scene, in the section's own space (metres, y up, the
// player walking toward +z):
//   a floor 40 x 60 with a pit (a kill trigger at its bottom) on the right;
//   along the player's way (x = 0): a low ceiling on two pillars, a ramp up to a 1.5 m ledge, the drop off
//   its end, and the finish trigger; beside it a 60 degree slope, too steep to stand on;
//   a player made at the start, steered by drag (a tap jumps), and a grid of 50 patrolling characters on
//   the left, walking the navigation surface baked from the floor.
#include "engine/math/Vector3.h"

namespace engine {
class Transform;
}

namespace content {

namespace arena {
inline constexpr engine::Vector3 kPlayerStart{0.0f, 0.0f, -16.0f};
inline constexpr engine::Vector3 kFinishCentre{0.0f, 1.5f, 20.0f};
inline constexpr engine::Vector3 kFinishSize{6.0f, 3.0f, 4.0f};
inline constexpr engine::Vector3 kPitCentre{10.0f, 0.0f, 3.0f};       // the hole in the floor, 4 x 6
inline constexpr engine::Vector3 kCeilingCentre{0.0f, 2.55f, -9.0f};  // its underside at 2.4
inline constexpr float kLedgeHeight = 1.5f;
inline constexpr float kSlopeAngle = 60.0f;  // degrees
inline constexpr float kCharacterSlopeLimit = 45.0f;
inline constexpr engine::Vector3 kPatrolCentre{-12.0f, 0.0f, 0.0f};
inline constexpr int kPatrolColumns = 9;  // corners of the creator's grid: 10 x 5 = 50
inline constexpr int kPatrolRows = 4;
inline constexpr float kPatrolSpacing = 1.5f;
inline constexpr float kPatrolClearance = 1.0f;  // metres the navigation surface keeps from edges and walls
}  // namespace arena

void BuildCharacterArena(engine::Transform* root);

}  // namespace content
