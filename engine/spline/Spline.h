#pragma once
// A track through control points: a uniform Catmull-Rom curve with extrapolated end tangents, measured by an
// arc-length table. Percent runs from 0 at the first point to 1 at the last and is proportional to the
// distance along the curve, so travelling a distance is a percent step of distance / length.
// Control points are in world space. Queries on a spline with fewer than two points answer its first point
// (or the origin) and percent 0.
#include <memory>
#include <string>
#include <vector>

#include "engine/math/Vector3.h"
#include "engine/object/Component.h"
#include "engine/spline/SplineSample.h"
#include "engine/spline/SplineTrigger.h"

namespace engine {

class Spline : public Component {
  public:
    static constexpr int kDefaultSamplesPerSegment = 32;

    const std::vector<Vector3>& points() const { return points_; }
    void SetPoints(std::vector<Vector3> points);
    int samplesPerSegment() const { return samplesPerSegment_; }
    void SetSamplesPerSegment(int samples);
    // Rebuilds the arc-length table now (setters already do).
    void RebuildImmediate();

    float length() const { return static_cast<float>(length_); }
    SplineSample Evaluate(double percent) const;
    Vector3 EvaluatePosition(double percent) const;
    // Percent of the curve point nearest to `point`, searched within [from, to].
    double Project(Vector3 point, double from = 0.0, double to = 1.0) const;
    // The percent reached by going `distance` world units from `from`, clamped to [0, 1].
    double Travel(double from, float distance, SplineDirection direction = SplineDirection::Forward) const;
    // Distance along the curve between two percents (negative when `to` lies behind `from`).
    float CalculateLength(double from, double to) const;

    // Trigger points, kept in the order they were added.
    SplineTrigger& AddTrigger(std::string name, double percent,
                              SplineTriggerDirection direction = SplineTriggerDirection::Forward);
    const std::vector<std::unique_ptr<SplineTrigger>>& triggers() const { return triggers_; }
    SplineTrigger* FindTrigger(const std::string& name) const;
    // Raises, in the order they are met, every trigger that a move from `from` to `to` crosses.
    void CheckTriggers(double from, double to, SplineFollower* follower) const;

  private:
    struct TableEntry {
        double distance;
        Vector3 position;
    };
    int segmentCount() const { return static_cast<int>(points_.size()) - 1; }
    Vector3 ControlPoint(int index) const;  // extrapolates one point past either end
    Vector3 CurvePosition(double t) const;
    Vector3 CurveDerivative(double t) const;
    Vector3 CurveSecondDerivative(double t) const;
    double ParamAtDistance(double distance) const;
    double DistanceAtParam(double t) const;
    double RefineParam(Vector3 point, double t, double lo, double hi) const;

    std::vector<Vector3> points_;
    int samplesPerSegment_ = kDefaultSamplesPerSegment;
    struct SegmentBounds {
        Vector3 center;
        float radius;
    };
    std::vector<TableEntry> table_;      // samplesPerSegment_ entries per segment, evenly spaced in parameter
    std::vector<SegmentBounds> bounds_;  // a sphere around each segment's chords, to skip far segments
    double length_ = 0.0;
    std::vector<std::unique_ptr<SplineTrigger>> triggers_;
};

}  // namespace engine
