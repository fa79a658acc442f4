#pragma once
// Procedural poses from an Animator's parameters (there are no clips): the renderer multiplies a model's
// matrix by the pose of the Animator on it or above it. The gun models kick back on "Shoot". The head's
// mouth chomps open and shut on "Eat" and opens wide on "MouthUp", holding it until the next trigger: both
// "HeadTop" and "HeadJaw" turn about kHeadJawHinge, the top lifting and the jaw dropping a little. The
// one-piece "Head" squashes on "Eat".
#include "engine/math/Matrix4x4.h"

namespace engine {

class Animator;
class Mesh;

namespace pose {
inline constexpr float kShootSeconds = 0.12f;      // the recoil and its return
inline constexpr float kShootKick = 0.12f;         // metres back along -z at the shot
inline constexpr float kShootClimbDegrees = 6.0f;  // the muzzle's rise at the shot
inline constexpr float kChompSeconds = 0.3f;       // one "Eat": open and shut
inline constexpr float kChompDegrees = 28.0f;
inline constexpr float kMouthUpSeconds = 0.25f;  // the "MouthUp" opening, then held
inline constexpr float kMouthUpDegrees = 42.0f;
inline constexpr float kJawShare = 0.15f;  // the part of the opening the jaw makes; the top makes the rest
}  // namespace pose

// How far the mouth is open at game time `now`, in degrees between top and jaw (0 shut).
float JawOpening(const Animator& animator, float now);

// The pose of `mesh` under `animator` at game time `now`, in the mesh's own space; identity when nothing
// plays.
Matrix4x4 AnimatorPose(const Animator& animator, const Mesh* mesh, float now);

}  // namespace engine
