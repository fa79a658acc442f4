#pragma once
// The runner (the player's gun) as a template:
//   Runner      SplineCharacter, SplineFollower, Rigidbody (kinematic, height free), the track follower
//     Steer     drag steering, main collider (a trigger until a jump makes it solid)
//       Body    the transform that leans, holding the gun models (see GunParts.h)
//       GroundCheck   the probe at the feet
//     Graphic   what the cameras follow and look at
// The template starts inactive: SpawnRunner puts it on its track and gives it its data before it wakes.
#include "engine/object/Template.h"
#include "runner/SplineClampData.h"
#include "runner/SplineMovementData.h"

namespace engine {
class GameObject;
class Spline;
class Transform;
}  // namespace engine

namespace content {

inline constexpr const char* kRunnerTemplate = "Runner";
inline constexpr float kRunnerMass = 60.0f;  // a 500 pad throws it about 3.5 m high

const engine::Template& RunnerTemplate();

engine::GameObject* SpawnRunner(engine::Spline& track, double startPercent,
                                const Orv::SplineMovementSystem::SplineMovementData& movement,
                                const Orv::SplineMovementSystem::SplineClampData& clamp,
                                engine::Transform* parent = nullptr);

}  // namespace content
