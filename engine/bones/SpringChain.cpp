#include "engine/bones/SpringChain.h"

#include <algorithm>
#include <cmath>

#include "engine/math/Mathf.h"
#include "engine/object/Transform.h"
#include "engine/time/Time.h"

namespace engine {

namespace {
constexpr float kMaxSubstep = 1.0f / 120.0f;

// The shortest turn from `from` to `to`, limited by `cosHalfMax` and `sinHalfMax` (the cosine and sine of
// half the largest angle allowed).
Quaternion LimitedBend(Vector3 from, Vector3 to, float cosHalfMax, float sinHalfMax) {
    const Quaternion bend = Quaternion::FromToRotation(from, to);
    if (bend.w >= cosHalfMax) return bend;
    const Vector3 axis = Vector3(bend.x, bend.y, bend.z).normalized();
    if (axis.sqrMagnitude() < 0.5f) return bend;
    return {axis.x * sinHalfMax, axis.y * sinHalfMax, axis.z * sinHalfMax, cosHalfMax};
}
}  // namespace

void SpringChain::OnActivate() {
    if (restLocal_.size() != bones.size()) {
        restLocal_.clear();
        for (Transform* b : bones) restLocal_.push_back(b ? b->localRotation() : Quaternion::identity());
    }
    // Every life starts at rest.
    for (size_t i = 0; i < bones.size(); ++i)
        if (bones[i]) bones[i]->SetLocalRotation(restLocal_[i]);
    tips_.assign(bones.size(), Vector3::zero());
    velocities_.assign(bones.size(), Vector3::zero());
    for (size_t i = 0; i < bones.size(); ++i)
        if (bones[i]) tips_[i] = RestTip(i, nullptr);
}

// A bone's world scale is its parent's times its own local scale, as the transform keeps it: reading it
// this way leaves the bone's own world pose to be computed once, after it has been turned.
Vector3 SpringChain::RestTip(size_t i, Quaternion* restRotation) const {
    Transform* bone = bones[i];
    Transform* parent = bone->parent();
    const Quaternion rest = (parent ? parent->rotation() : Quaternion::identity()) * restLocal_[i];
    if (restRotation) *restRotation = rest;
    const float scale = (parent ? parent->lossyScale().z : 1.0f) * bone->localScale().z;
    return bone->position() + rest * Vector3(0.0f, 0.0f, boneLength * scale);
}

void SpringChain::AfterUpdate() {
    if (bones.empty() || tips_.size() != bones.size()) return;
    const float dt = std::min(Time::deltaTime(), 1.0f / 3.0f);
    if (dt <= 0.0f) return;
    // The rest tips do not move while the springs are stepped: they are read once a frame.
    targets_.resize(bones.size());
    for (size_t i = 0; i < bones.size(); ++i)
        if (bones[i]) targets_[i] = RestTip(i, nullptr);
    const int steps = std::max(1, static_cast<int>(std::ceil(dt / kMaxSubstep)));
    for (int s = 0; s < steps; ++s) Step(dt / static_cast<float>(steps));
    Pose();
}

void SpringChain::Step(float dt) {
    for (size_t i = 0; i < bones.size(); ++i) {
        if (!bones[i]) continue;
        const Vector3 accel = (targets_[i] - tips_[i]) * stiffness - velocities_[i] * damping;
        velocities_[i] += accel * dt;
        tips_[i] += velocities_[i] * dt;
    }
}

// Root to tip, so each bone is turned after its parent has been.
void SpringChain::Pose() {
    const float halfMax = std::clamp(maxAngle, 0.0f, 180.0f) * 0.5f * kDeg2Rad;
    const float cosHalfMax = std::cos(halfMax), sinHalfMax = std::sin(halfMax);
    for (size_t i = 0; i < bones.size(); ++i) {
        Transform* bone = bones[i];
        if (!bone) continue;
        Quaternion rest;
        const Vector3 restTip = RestTip(i, &rest);
        const Vector3 origin = bone->position();
        const Vector3 restDir = restTip - origin;
        const Vector3 toTip = tips_[i] - origin;
        if (toTip.sqrMagnitude() < 1e-10f || restDir.sqrMagnitude() < 1e-10f) {
            bone->SetRotation(rest);
            continue;
        }
        const Quaternion bend = LimitedBend(restDir, toTip, cosHalfMax, sinHalfMax);
        bone->SetRotation(bend * rest);
        // Keep the simulated tip on the bone's length, so a stretched chain does not drift apart.
        tips_[i] = origin + (bend * restDir);
    }
}

}  // namespace engine
