#pragma once
// A chain of bones that lags behind and springs back: each bone's tip is a damped spring point pulled
// towards where the bone's rest pose would put it under its (already moved) parent, and the bone is
// turned to point at it. Runs after the frame's tweens, so a shaken or stretched root makes the chain
// wobble. The rest pose is the bones' local rotations when the chain is first activated.
#include <vector>

#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"
#include "engine/object/Component.h"

namespace engine {

class Transform;

class SpringChain : public Component {
  public:
    // Root first; each bone should be a descendant of the one before.
    std::vector<Transform*> bones;
    // Local length of each bone along its +z, to its tip.
    float boneLength = 0.25f;
    float stiffness = 120.0f;  // 1/s^2
    float damping = 10.0f;     // 1/s
    float maxAngle = 50.0f;    // degrees a bone may bend away from its rest direction

    void OnActivate() override;
    void AfterUpdate() override;

    // Tip positions of the simulated bones (for tests and debugging).
    const std::vector<Vector3>& tips() const { return tips_; }

  private:
    Vector3 RestTip(size_t i, Quaternion* restRotation) const;
    void Step(float dt);
    void Pose();

    std::vector<Quaternion> restLocal_;
    std::vector<Vector3> tips_;
    std::vector<Vector3> velocities_;
    std::vector<Vector3> targets_;  // this frame's rest tips
};

}  // namespace engine
