/*
 * Ties an item to a track by a percent along the spline and an offset from that point. SetPercent
 * alone writes the transform; the other methods work out a percent or an offset and go through it.
 */
#include "runner/SplineItem.h"

#include <algorithm>

#include "engine/object/GameObject.h"
#include "engine/object/World.h"
#include "engine/spline/Spline.h"

namespace Orv::SplineMovementSystem {

using engine::Vector3;

void SplineItem::Initialize(engine::Vector2 offset, float distanceFromStart, engine::Spline* spline) {
    TrackSpline = spline;
    _splineOffset = {offset.x, offset.y, 0.0f};
    if (!TrackSpline) return;
    SetPercent(TrackSpline->Travel(0.0, distanceFromStart, engine::SplineDirection::Forward));
}

void SplineItem::SetPercent(double percent) {
    // Rounded to float precision and then clamped, so 1.2 is stored as 1.0.
    _splinePercent = std::clamp(static_cast<double>(static_cast<float>(percent)), 0.0, 1.0);
    if (!TrackSpline) return;
    engine::SplineSample sample = TrackSpline->Evaluate(_splinePercent);
    // The offset is added along world axes and does not turn with the track.
    transform()->SetPositionAndRotation(sample.position + _splineOffset, sample.rotation);
}

void SplineItem::SetOffset() {
    if (!TrackSpline) return;
    Vector3 p = TrackSpline->EvaluatePosition(_splinePercent);
    Vector3 item = transform()->position();
    // Measured at the stored percent, with z left out: an item at (3, 1, 10) against a track point
    // (1, 0, 0) gives (2, 1, 0), and GetPercent then projects (1, 0, 10).
    _splineOffset = {item.x - p.x, item.y - p.y, 0.0f};
    SetPercent(GetPercent(item));
}

void SplineItem::Travel(float distance, bool isForward) {
    if (!TrackSpline) return;
    SetPercent(TrackSpline->Travel(
        _splinePercent, distance,
        isForward ? engine::SplineDirection::Forward : engine::SplineDirection::Backward));
}

double SplineItem::GetPercent(Vector3 position) const {
    return TrackSpline ? TrackSpline->Project(position - _splineOffset, 0.0, 1.0) : 0.0;
}

void SplineItem::FindTrackAndSetup() {
    if (!TrackSpline) TrackSpline = world().FindComponent<engine::Spline>();
    Setup();
}

void SplineItem::Setup() {
    if (!TrackSpline) return;
    // Read first, because SetOffset moves the transform.
    Vector3 raw = transform()->position();
    SetOffset();
    SetPercent(TrackSpline->Project(raw, 0.0, 1.0));
}

}  // namespace Orv::SplineMovementSystem
