/*
 * Keeps a percent along a spline and places the object there. Each frame the speed becomes a
 * distance, the spline turns it into a new percent, and the sample there is written to the
 * transform before triggers are raised. Setting a percent directly joins the same path after the
 * distance step.
 */
#include "engine/spline/SplineFollower.h"

#include "engine/object/Transform.h"
#include "engine/object/World.h"

namespace engine {

// Null detaches the follower and leaves the transform and last sample as they were.
void SplineFollower::SetSpline(Spline* spline) {
    spline_ = spline;
    // Before creation the transform is left alone: OnCreate places the follower once the builder is done.
    if (!spline || !isActiveAndEnabled()) return;
    // Must come before the rebuild, which overwrites the very position the nearest point is
    // searched from.
    if (startFromNearest) StartFromNearest();
    RebuildImmediate();
}

void SplineFollower::OnCreate() {
    if (startFromNearest) StartFromNearest();
    RebuildImmediate();
}

void SplineFollower::StartFromNearest() {
    if (Spline* s = spline()) percent_ = s->Project(transform()->position());
}

// A jump by default: triggers between the old and new percent stay silent unless asked for,
// whatever useTriggers says.
void SplineFollower::SetPercent(double percent, bool checkTriggers, bool /*handleJunctions*/) {
    MoveTo(percent < 0.0 ? 0.0 : (percent > 1.0 ? 1.0 : percent), checkTriggers);
}

void SplineFollower::Move(float distance) {
    Spline* s = spline();
    if (!s) return;
    double target = distance >= 0.0f ? s->Travel(percent_, distance, SplineDirection::Forward)
                                     : s->Travel(percent_, -distance, SplineDirection::Backward);
    MoveTo(target, useTriggers);
}

void SplineFollower::MoveTo(double percent, bool checkTriggers) {
    double from = percent_;
    percent_ = percent;
    // The new percent and transform are in place before triggers are raised, so a handler sees the
    // follower where it arrived.
    RebuildImmediate();
    if (checkTriggers)
        if (Spline* s = spline()) s->CheckTriggers(from, percent_, this);
}

void SplineFollower::Update() {
    if (follow && spline()) Move(followSpeed * world().time().deltaTime());
}

void SplineFollower::RebuildImmediate() {
    Spline* s = spline();
    if (!s) return;
    sample_ = s->Evaluate(percent_);
    ApplyMotion();
}

void SplineFollower::ApplyMotion() {
    Transform* t = transform();
    const SplineSample& s = sample_;
    Vector3 target =
        s.position + s.right() * motion.offset.x + s.up * motion.offset.y + s.forward * motion.offset.z;
    if (motion.applyPosition()) {
        t->SetPosition(target);
    } else if (motion.applyPositionX || motion.applyPositionY || motion.applyPositionZ) {
        Vector3 p = t->position();
        if (motion.applyPositionX) p.x = target.x;
        if (motion.applyPositionY) p.y = target.y;
        if (motion.applyPositionZ) p.z = target.z;
        t->SetPosition(p);
    }
    if (motion.applyRotation()) {
        t->SetRotation(s.rotation);
    } else if (motion.applyRotationX || motion.applyRotationY || motion.applyRotationZ) {
        // Axes left to others keep their present angles: the current Euler angles are read, the
        // chosen ones replaced, and the whole set written back.
        Vector3 e = t->eulerAngles();
        Vector3 want = s.rotation.eulerAngles();
        if (motion.applyRotationX) e.x = want.x;
        if (motion.applyRotationY) e.y = want.y;
        if (motion.applyRotationZ) e.z = want.z;
        t->SetEulerAngles(e);
    }
}

}  // namespace engine
