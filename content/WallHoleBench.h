#pragma once
// The wall-hole bench of the "Test" scene: a noodle wall with the bench variant of the hole effect (Test)
// and a marked box (TextBox) that shuttles through it, so each pass opens a hole and closes it again.
//   WallHoleBench   "NoodleWall" with the "WallHole" material, Test, a trigger across the wall
//   TextBox         TextBox, a kinematic body and a box, moving to and fro through the wall along z
namespace engine {
class Transform;
}

namespace content {

inline constexpr float kBenchShuttleDistance = 3.0f;  // metres either side of the wall
inline constexpr float kBenchShuttleDuration = 2.0f;  // seconds one way

// Builds the bench under `root` (a section of the "Test" scene).
void BuildWallHoleBench(engine::Transform* root);

}  // namespace content
