#include "engine/bones/SpringChain.h"

#include <algorithm>
#include <cmath>

#include "engine/object/Transform.h"
#include "engine/time/Time.h"

namespace engine {

namespace {
constexpr float kMaxSubstep = 1.0f / 120.0f;
}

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

Vector3 SpringChain::RestTip(size_t i, Quaternion* restRotation) const {
    Transform* bone = bones[i];
    Transform* parent = bone->parent();
    const Quaternion rest = (parent ? parent->rotation() : Quaternion::identity()) * restLocal_[i];
    if (restRotation) *restRotation = rest;
    const float scale = bone->lossyScale().z;
    return bone->position() + rest * Vector3(0.0f, 0.0f, boneLength * scale);
}

void SpringChain::AfterUpdate() {
    if (bones.empty() || tips_.size() != bones.size()) return;
    const float dt = std::min(Time::deltaTime(), 1.0f / 3.0f);
    if (dt <= 0.0f) return;
    const int steps = std::max(1, static_cast<int>(std::ceil(dt / kMaxSubstep)));
    for (int s = 0; s < steps; ++s) Step(dt / static_cast<float>(steps));
    Pose();
}

void SpringChain::Step(float dt) {
    for (size_t i = 0; i < bones.size(); ++i) {
        if (!bones[i]) continue;
        const Vector3 target = RestTip(i, nullptr);
        const Vector3 accel = (target - tips_[i]) * stiffness - velocities_[i] * damping;
        velocities_[i] += accel * dt;
        tips_[i] += velocities_[i] * dt;
    }
}

// Root to tip, so each bone is turned after its parent has been.
void SpringChain::Pose() {
    for (size_t i = 0; i < bones.size(); ++i) {
        Transform* bone = bones[i];
        if (!bone) continue;
        Quaternion rest;
        const Vector3 restTip = RestTip(i, &rest);
        const Vector3 restDir = restTip - bone->position();
        Vector3 toTip = tips_[i] - bone->position();
        if (toTip.sqrMagnitude() < 1e-10f || restDir.sqrMagnitude() < 1e-10f) {
            bone->SetRotation(rest);
            continue;
        }
        Quaternion bend = Quaternion::FromToRotation(restDir, toTip);
        bend = Quaternion::RotateTowards(Quaternion::identity(), bend, maxAngle);
        bone->SetRotation(bend * rest);
        // Keep the simulated tip on the bone's length, so a stretched chain does not drift apart.
        tips_[i] = bone->position() + (bend * restDir);
    }
}

}  // namespace engine
