#pragma once
// Carries its object along a Spline. The follower keeps a percent and the sample there, and writes that
// sample to the transform through its motion settings: each world position axis and each rotation axis can
// be left to someone else (physics during a jump, say). The offset is in the sample's own frame
// (x right, y up, z forward). Moves fire the spline's trigger points when `useTriggers` is on.
// The spline has no junctions; the junction switch of SetPercent is accepted for callers that pass it.
#include "engine/math/Vector3.h"
#include "engine/object/Component.h"
#include "engine/spline/Spline.h"
#include "engine/spline/SplineSample.h"

namespace engine {

struct SplineMotionSettings {
    bool applyPositionX = true;
    bool applyPositionY = true;
    bool applyPositionZ = true;
    bool applyRotationX = true;
    bool applyRotationY = true;
    bool applyRotationZ = true;
    Vector3 offset;

    bool applyRotation() const { return applyRotationX && applyRotationY && applyRotationZ; }
    void SetApplyRotation(bool value) { applyRotationX = applyRotationY = applyRotationZ = value; }
    bool applyPosition() const { return applyPositionX && applyPositionY && applyPositionZ; }
};

class SplineFollower : public Component {
  public:
    // Behaviour settings.
    bool follow = true;             // advance by followSpeed each frame
    float followSpeed = 1.0f;       // world units per second; negative runs backward
    bool useTriggers = false;       // fire the spline's trigger points when moving
    bool startFromNearest = false;  // on creation (or when given a spline) start at the nearest point
    SplineMotionSettings motion;

    Spline* spline() const { return spline_.get(); }
    void SetSpline(Spline* spline);

    double percent() const { return percent_; }
    void SetPercent(double percent, bool checkTriggers = false, bool handleJunctions = false);
    // Moves `distance` world units along the spline (negative is backward), clamped at the ends.
    void Move(float distance);
    const SplineSample& result() const { return sample_; }

    // Re-evaluates the sample at the present percent and writes it to the transform.
    void RebuildImmediate();
    void ApplyMotion();

    void OnCreate() override;
    void Update() override;

  private:
    void MoveTo(double percent, bool checkTriggers);
    void StartFromNearest();

    Ref<Spline> spline_;
    double percent_ = 0.0;
    SplineSample sample_;
};

}  // namespace engine
