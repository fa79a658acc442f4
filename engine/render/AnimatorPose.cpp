/*
 * Computes a mesh's pose from the animator's last trigger and the time since it, keeping no
 * animation state of its own. The two hinged head meshes go through JawOpening; a mesh with any
 * other name gets the recoil or the squash. Only the latest trigger counts, so setting another one
 * cuts the current pose short.
 */
#include "engine/render/AnimatorPose.h"

#include <cmath>

#include "engine/math/Mathf.h"
#include "engine/math/Quaternion.h"
#include "engine/render/Animator.h"
#include "engine/render/Mesh.h"
#include "engine/render/meshes/MeshAnchors.h"

namespace engine {

namespace {

struct Triggers {
    int shoot = Animator::StringToHash("Shoot");
    int eat = Animator::StringToHash("Eat");
    int mouthUp = Animator::StringToHash("MouthUp");
};

// Hashes the names once, on the first call, so later poses skip the hashing and its lock.
const Triggers& ids() {
    static const Triggers t;
    return t;
}

float SinceLastTrigger(const Animator& animator, float now) {
    // Speed scales elapsed time: at speed 2, a 0.3 second chomp lasts 0.15 seconds of game time.
    return (now - animator.lastTriggerTime()) * animator.speed();
}

// Turns about the jaw's hinge (an axis along x); positive degrees lift the front.
Matrix4x4 AboutHinge(float degrees) {
    const Vector3 h = meshes::kHeadJawHinge;
    // Read from the right: move the hinge to the origin, turn, then move it back.
    return Matrix4x4::Translate(h) * Matrix4x4::Rotate(Quaternion::Euler(degrees, 0, 0)) *
           Matrix4x4::Translate(h * -1.0f);
}

}  // namespace

float JawOpening(const Animator& animator, float now) {
    if (animator.triggerCount() == 0) return 0.0f;
    const float since = SinceLastTrigger(animator, now);
    if (since < 0.0f) return 0.0f;
    if (animator.lastTrigger() == ids().mouthUp) {
        const float t = Clamp01(since / pose::kMouthUpSeconds);
        // Eases in and out: halfway through, t is 0.5 and the opening 42 * 0.25 * 2 = 21 degrees.
        // Past the end t stays 1, which holds the mouth open.
        return pose::kMouthUpDegrees * t * t * (3.0f - 2.0f * t);
    }
    if (animator.lastTrigger() == ids().eat && since < pose::kChompSeconds)
        return pose::kChompDegrees * std::sin(since / pose::kChompSeconds * kPi);
    return 0.0f;
}

Matrix4x4 AnimatorPose(const Animator& animator, const Mesh* mesh, float now) {
    if (animator.triggerCount() == 0) return Matrix4x4::identity();
    const std::string& name = mesh ? mesh->name() : std::string();
    // The top lifts most of the way and the jaw drops a little, so a head standing on the ground opens its
    // mouth without its chin sinking into the ground.
    if (name == "HeadTop") return AboutHinge(JawOpening(animator, now) * (1.0f - pose::kJawShare));
    // At the full 42 degrees the top turns by 35.7 and the jaw by -6.3.
    if (name == "HeadJaw") return AboutHinge(-JawOpening(animator, now) * pose::kJawShare);
    const float since = SinceLastTrigger(animator, now);
    if (since < 0.0f) return Matrix4x4::identity();
    if (animator.lastTrigger() == ids().shoot && since < pose::kShootSeconds) {
        // Falls from 1 at the shot to 0 at the end, so the kick is strongest at once.
        const float k = 1.0f - since / pose::kShootSeconds;
        return Matrix4x4::Translate({0, 0, -pose::kShootKick * k}) *
               Matrix4x4::Rotate(Quaternion::Euler(-pose::kShootClimbDegrees * k, 0, 0));
    }
    if (animator.lastTrigger() == ids().eat && since < pose::kChompSeconds) {
        const float k = std::sin(since / pose::kChompSeconds * kPi);
        return Matrix4x4::Scale({1 + 0.12f * k, 1 - 0.1f * k, 1 + 0.12f * k});
    }
    return Matrix4x4::identity();
}

}  // namespace engine
