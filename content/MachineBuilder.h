#pragma once
// A machine with its walls, from its placement:
//   Machine       MachineController, MachineEvents, MachineTweens, MachineVisuals; stands on the conveyor
//                 lane at its percent, where its trigger (the intake) takes the platforms
//     Body        "MachineBody" on the machine's side of the track, the part that punches
//     Tube        "MachineTube" over the intake, filled along y by "_Rope_Pos"
//     Pipe        from the tube's top across to the body
//     NoodleWall  the strand along the pipe, its x scale the score's share of the last threshold
//   Wall          one per wall, across the track at its own percent: MachineNoodleWall
//     Hole        "NoodleWall" with the "WallHole" material, widened by its x scale; MachineWallShader
//                 and the trigger the hole effect reacts to
//     Gate        MachineNoodleWallCollider and its trigger, enabled while the wall is open
//     Marks       per tier 0..kMaxWallTier: the gun icon, the lit and the unlit star
#include "content/TrackObjects.h"

namespace engine {
class GameObject;
class Spline;
class Transform;
}  // namespace engine

namespace content {

inline constexpr float kMachineBodyX = 5.0f;  // the body's distance from the track's middle
inline constexpr float kTubeHeight = 2.0f;
inline constexpr float kNoodleWallMeshWidth = 4.0f;  // "NoodleWall" at unit scale

engine::GameObject* BuildMachine(const MachinePlacement& machine, const engine::Spline& track,
                                 engine::Transform* parent);

}  // namespace content
