/*
 * Turns control points into a table of running distance against position, sampled at even steps of
 * the curve parameter, and answers queries through it. A percent becomes a distance, the table
 * turns that into a parameter, and the cubic is evaluated there. Projection goes the other way:
 * chords give a rough nearest place, Newton steps refine it, and the table turns the parameter
 * back into a percent. The table, segment spheres and length must match the points and sample
 * count, so both setters rebuild them. Triggers use percents alone and never touch the table.
 */
#include "engine/spline/Spline.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "engine/object/Transform.h"
#include "engine/object/World.h"

namespace engine {

namespace {

double Clamp01d(double v) {
    return v < 0.0 ? 0.0 : (v > 1.0 ? 1.0 : v);
}

// Flattens world up onto the plane across the track. On a vertical track nothing is left of it, so
// world back stands in when climbing and its opposite when diving, which is the up a track heading
// along world forward tilts into.
Vector3 UpFor(Vector3 forward) {
    Vector3 up = Vector3::ProjectOnPlane(Vector3::up(), forward);
    if (up.sqrMagnitude() < 1e-8f) up = Vector3::ProjectOnPlane(Vector3::back() * Sign(forward.y), forward);
    return up.normalized();
}

}  // namespace

void Spline::SetPoints(std::vector<Vector3> points) {
    points_ = std::move(points);
    RebuildImmediate();
}

void Spline::SetSamplesPerSegment(int samples) {
    samplesPerSegment_ = std::max(1, samples);
    RebuildImmediate();
}

// Fewer than two points leave the table empty and the length 0, the states the queries test before
// they use either. Three points at 32 samples give 2 segments and 65 entries, as neighbouring
// segments share the entry at their joint.
void Spline::RebuildImmediate() {
    table_.clear();
    bounds_.clear();
    length_ = 0.0;
    if (points_.size() < 2) return;
    const int segments = segmentCount();
    const int total = segments * samplesPerSegment_;
    table_.reserve(static_cast<size_t>(total) + 1);
    Vector3 previous = points_.front();
    double distance = 0.0;
    for (int k = 0; k <= total; ++k) {
        // The parameter counts segments: with 32 samples, k = 48 gives t = 1.5, halfway through
        // the second segment in parameter but not necessarily in distance.
        Vector3 p = CurvePosition(static_cast<double>(k) / samplesPerSegment_);
        distance += Vector3::Distance(previous, p);
        table_.push_back({distance, p});
        previous = p;
    }
    length_ = distance;
    bounds_.reserve(static_cast<size_t>(segments));
    for (int i = 0; i < segments; ++i) {
        const size_t first = static_cast<size_t>(i * samplesPerSegment_);
        const size_t last = first + static_cast<size_t>(samplesPerSegment_);
        Vector3 lo = table_[first].position, hi = lo;
        // The last sample is included although it also begins the next segment; without it the
        // final chord could stick out of the sphere. A sphere holding both ends of a chord holds
        // the whole chord.
        for (size_t k = first; k <= last; ++k) {
            lo = Vector3::Min(lo, table_[k].position);
            hi = Vector3::Max(hi, table_[k].position);
        }
        Vector3 center = (lo + hi) * 0.5f;
        float radius = 0.0f;
        for (size_t k = first; k <= last; ++k)
            radius = std::max(radius, Vector3::Distance(center, table_[k].position));
        bounds_.push_back({center, radius});
    }
}

Vector3 Spline::ControlPoint(int index) const {
    // Past either end the curve continues as the parabola through the last three points (a line with two),
    // so the end tangents follow the track's bend instead of its last chord.
    const int n = static_cast<int>(points_.size());
    // Needs at least two points. Values 0, 1, 4 along an axis extend to 1 before the start (0 - 3
    // + 4) and to 9 after the end (12 - 3 + 0), both on the same parabola.
    auto at = [this](int i) { return points_[static_cast<size_t>(i)]; };
    if (index < 0) return n >= 3 ? at(0) * 3.0f - at(1) * 3.0f + at(2) : at(0) * 2.0f - at(1);
    if (index >= n)
        return n >= 3 ? at(n - 1) * 3.0f - at(n - 2) * 3.0f + at(n - 3) : at(n - 1) * 2.0f - at(n - 2);
    return at(index);
}

// Segment i runs from point i to point i + 1 for t in [i, i + 1].
static void SplitParam(double t, int segments, int& i, float& u) {
    // The curve's end belongs to the last segment: with 2 segments, t = 2 gives i = 1 and u = 1.
    // There must be at least one segment, or the clamp has an upper bound below its lower one.
    i = std::clamp(static_cast<int>(std::floor(t)), 0, segments - 1);
    u = static_cast<float>(std::clamp(t - i, 0.0, 1.0));
}

// The cubic passes through p1 at u = 0 and p2 at u = 1; p0 and p3 only shape the tangents. The
// coefficients are kept doubled and halved once at the end, and both derivatives use the same
// ones.
Vector3 Spline::CurvePosition(double t) const {
    int i;
    float u;
    SplitParam(t, segmentCount(), i, u);
    Vector3 p0 = ControlPoint(i - 1), p1 = ControlPoint(i), p2 = ControlPoint(i + 1),
            p3 = ControlPoint(i + 2);
    Vector3 a = p1 * 2.0f;
    Vector3 b = p2 - p0;
    Vector3 c = p0 * 2.0f - p1 * 5.0f + p2 * 4.0f - p3;
    Vector3 d = -p0 + p1 * 3.0f - p2 * 3.0f + p3;
    return (a + b * u + c * (u * u) + d * (u * u * u)) * 0.5f;
}

// Change per unit of parameter, not per unit of distance, so its length varies along the track and
// callers wanting a direction must normalize it.
Vector3 Spline::CurveDerivative(double t) const {
    int i;
    float u;
    SplitParam(t, segmentCount(), i, u);
    Vector3 p0 = ControlPoint(i - 1), p1 = ControlPoint(i), p2 = ControlPoint(i + 1),
            p3 = ControlPoint(i + 2);
    Vector3 b = p2 - p0;
    Vector3 c = p0 * 2.0f - p1 * 5.0f + p2 * 4.0f - p3;
    Vector3 d = -p0 + p1 * 3.0f - p2 * 3.0f + p3;
    return (b + c * (2.0f * u) + d * (3.0f * u * u)) * 0.5f;
}

// Used for the curvature term in RefineParam. It can jump at a control point, where neighbouring
// segments share only position and tangent.
Vector3 Spline::CurveSecondDerivative(double t) const {
    int i;
    float u;
    SplitParam(t, segmentCount(), i, u);
    Vector3 p0 = ControlPoint(i - 1), p1 = ControlPoint(i), p2 = ControlPoint(i + 1),
            p3 = ControlPoint(i + 2);
    Vector3 c = p0 * 2.0f - p1 * 5.0f + p2 * 4.0f - p3;
    Vector3 d = -p0 + p1 * 3.0f - p2 * 3.0f + p3;
    return (c * 2.0f + d * (6.0f * u)) * 0.5f;
}

// Inverse of the table by binary search, then linear between two entries. If entries 40 and 41 lie
// at distances 10 and 10.5, distance 10.2 gives s = 0.4 and, at 32 samples, t = 40.4 / 32 =
// 1.2625.
double Spline::ParamAtDistance(double distance) const {
    if (table_.empty()) return 0.0;
    if (distance <= 0.0) return 0.0;
    const size_t last = table_.size() - 1;
    // Together with the test for distances at or below 0, this keeps the search strictly inside
    // the table, so both k - 1 and k are valid entries.
    if (distance >= table_[last].distance) return static_cast<double>(segmentCount());
    auto it = std::upper_bound(table_.begin(), table_.end(), distance,
                               [](double d, const TableEntry& e) { return d < e.distance; });
    size_t k = static_cast<size_t>(it - table_.begin());  // table_[k - 1].distance <= distance < table_[k]
    double d0 = table_[k - 1].distance, d1 = table_[k].distance;
    double s = d1 > d0 ? (distance - d0) / (d1 - d0) : 0.0;
    return (static_cast<double>(k - 1) + s) / samplesPerSegment_;
}

double Spline::DistanceAtParam(double t) const {
    if (table_.empty()) return 0.0;
    double scaled = std::clamp(t, 0.0, static_cast<double>(segmentCount())) * samplesPerSegment_;
    // At the very end the scaled parameter equals the last index. Holding k one entry back keeps k
    // + 1 in the table, and s becomes 1: of 65 entries, k = 63 reaches entry 64.
    size_t k = std::min(static_cast<size_t>(scaled), table_.size() - 2);
    double s = scaled - static_cast<double>(k);
    return table_[k].distance + (table_[k + 1].distance - table_[k].distance) * s;
}

SplineSample Spline::Evaluate(double percent) const {
    SplineSample sample;
    sample.percent = Clamp01d(percent);
    if (points_.size() < 2) {
        if (!points_.empty()) sample.position = points_.front();
        return sample;
    }
    // Going through distance keeps equal percent steps equally long even where control points are
    // unevenly spaced.
    double t = ParamAtDistance(sample.percent * length_);
    sample.position = CurvePosition(t);
    Vector3 forward = CurveDerivative(t).normalized();
    // Coinciding control points can leave no tangent. The line from first to last point is tried
    // next, and world forward covers a track that ends where it began, so the rotation has a
    // direction to look along.
    if (forward.sqrMagnitude() == 0.0f) forward = (points_.back() - points_.front()).normalized();
    if (forward.sqrMagnitude() == 0.0f) forward = Vector3::forward();
    sample.forward = forward;
    sample.up = UpFor(forward);
    sample.rotation = Quaternion::LookRotation(forward, sample.up);
    return sample;
}

Vector3 Spline::EvaluatePosition(double percent) const {
    if (points_.size() < 2) return points_.empty() ? Vector3{} : points_.front();
    return CurvePosition(ParamAtDistance(Clamp01d(percent) * length_));
}

double Spline::RefineParam(Vector3 point, double t, double lo, double hi) const {
    // Newton steps on the squared distance; the table's chords give a start close enough to converge.
    for (int iteration = 0; iteration < 6; ++iteration) {
        Vector3 diff = CurvePosition(t) - point;
        Vector3 d1 = CurveDerivative(t);
        Vector3 d2 = CurveSecondDerivative(t);
        double g = Vector3::Dot(diff, d1);
        // g and h are the first and second derivatives of half the squared distance. On a straight
        // run of 10 units per parameter, a point at 3 and t = 0.5 give g = 20 and h = 100, so the
        // step lands on t = 0.3.
        double h = static_cast<double>(Vector3::Dot(d1, d1)) + Vector3::Dot(diff, d2);
        // Without positive curvature a step could head for a farthest point or divide by nearly
        // zero, so the present t is kept.
        if (h <= 1e-12) break;
        double next = std::clamp(t - g / h, lo, hi);
        if (std::fabs(next - t) < 1e-9) {
            t = next;
            break;
        }
        t = next;
    }
    return t;
}

// Works in distance along the curve. The bounds may come in either order, and a spline without
// length answers 0.
double Spline::Project(Vector3 point, double from, double to) const {
    if (table_.size() < 2 || length_ <= 0.0) return 0.0;
    from = Clamp01d(from);
    to = Clamp01d(to);
    if (from > to) std::swap(from, to);
    const double dFrom = from * length_, dTo = to * length_;

    double bestDistance = dFrom;
    // The start of the range is the first candidate, so there is an answer even when no chord
    // beats it.
    float bestSqr = Vector3::Distance(EvaluatePosition(from), point);
    bestSqr *= bestSqr;
    size_t bestChord = 0;
    bool onChord = false;
    auto searchSegment = [&](int segment) {
        const size_t first = static_cast<size_t>(segment * samplesPerSegment_);
        for (size_t k = first; k < first + static_cast<size_t>(samplesPerSegment_); ++k) {
            const TableEntry& a = table_[k];
            const TableEntry& b = table_[k + 1];
            // Chords wholly before or after the range are skipped; one that straddles a bound is
            // still searched.
            if (b.distance < dFrom || a.distance > dTo) continue;
            Vector3 ab = b.position - a.position;
            float abSqr = ab.sqrMagnitude();
            float s = abSqr > 0.0f ? Clamp01(Vector3::Dot(point - a.position, ab) / abSqr) : 0.0f;
            double d = std::clamp(a.distance + (b.distance - a.distance) * s, dFrom, dTo);
            float sqr = (a.position + ab * s - point).sqrMagnitude();
            if (sqr < bestSqr) {
                bestSqr = sqr;
                bestDistance = d;
                bestChord = k;
                onChord = true;
            }
        }
    };
    // Nearest-looking segment first, then only those whose sphere could still hold something closer.
    auto gap = [&](int segment) {
        // A lower bound on the squared distance to the segment's chords, 0 when the point is
        // inside the sphere. A centre 10 away with radius 4 gives 36, so the segment is skipped
        // once the best is 36 or less.
        float g = Vector3::Distance(bounds_[static_cast<size_t>(segment)].center, point) -
                  bounds_[static_cast<size_t>(segment)].radius;
        return g > 0.0f ? g * g : 0.0f;
    };
    const int segments = segmentCount();
    int nearest = 0;
    for (int i = 1; i < segments; ++i)
        if (gap(i) < gap(nearest)) nearest = i;
    searchSegment(nearest);
    for (int i = 0; i < segments; ++i)
        if (i != nearest && gap(i) < bestSqr) searchSegment(i);
    if (onChord) {
        const double perSample = 1.0 / samplesPerSegment_;
        double tFrom = ParamAtDistance(dFrom), tTo = ParamAtDistance(dTo);
        // The search may leave the best chord by one sample on either side, since the curve's
        // nearest point can lie just past a chord's end. Chord 40 at 32 samples allows t from
        // 39/32 to 42/32, cut to the requested range.
        double lo = std::max(tFrom, (static_cast<double>(bestChord) - 1.0) * perSample);
        double hi = std::min(tTo, (static_cast<double>(bestChord) + 2.0) * perSample);
        double t = RefineParam(point, ParamAtDistance(bestDistance), lo, hi);
        bestDistance = std::clamp(DistanceAtParam(t), dFrom, dTo);
    }
    return Clamp01d(bestDistance / length_);
}

// On a length of 200, going 30 forward from 0.25 adds 0.15 and gives 0.4. A spline without length
// cannot be travelled and returns the clamped start.
double Spline::Travel(double from, float distance, SplineDirection direction) const {
    from = Clamp01d(from);
    if (length_ <= 0.0) return from;
    double step = static_cast<double>(distance) / length_;
    return Clamp01d(direction == SplineDirection::Forward ? from + step : from - step);
}

float Spline::CalculateLength(double from, double to) const {
    return static_cast<float>((Clamp01d(to) - Clamp01d(from)) * length_);
}

// Each trigger has its own allocation, so the returned reference stays valid when later additions
// make the list grow.
SplineTrigger& Spline::AddTrigger(std::string name, double percent, SplineTriggerDirection direction) {
    auto trigger = std::make_unique<SplineTrigger>();
    trigger->name = std::move(name);
    trigger->percent = Clamp01d(percent);
    trigger->direction = direction;
    triggers_.push_back(std::move(trigger));
    return *triggers_.back();
}

// Names need not be unique; the first one added wins, and an unknown name gives null.
SplineTrigger* Spline::FindTrigger(const std::string& name) const {
    for (const auto& t : triggers_)
        if (t->name == name) return t.get();
    return nullptr;
}

void Spline::CheckTriggers(double from, double to, SplineFollower* follower) const {
    // A move crosses a trigger or two at most in play: they are ordered on the stack, and only a move
    // across more than fit there takes the heap. A copy either way, as a raised trigger may add another.
    constexpr size_t kOnStack = 8;
    std::array<SplineTrigger*, kOnStack> onStack{};
    std::vector<SplineTrigger*> onHeap;
    size_t count = 0;
    for (const auto& t : triggers_) {
        if (!t->Crossed(from, to)) continue;
        if (count < kOnStack) {
            onStack[count] = t.get();
        } else {
            // The ninth crossing moves the eight gathered so far to the heap; from then on the
            // heap list holds them all.
            if (onHeap.empty()) onHeap.assign(onStack.begin(), onStack.end());
            onHeap.push_back(t.get());
        }
        ++count;
    }
    if (count == 0) return;
    const bool forward = to > from;
    // A move from 0.8 to 0.2 meets 0.6 before 0.4. Triggers at the same percent compare as equal
    // and keep the order they were added.
    auto metFirst = [forward](const SplineTrigger* a, const SplineTrigger* b) {
        return forward ? a->percent < b->percent : a->percent > b->percent;
    };
    SplineTrigger** crossed = onStack.data();
    if (count > kOnStack) {
        std::stable_sort(onHeap.begin(), onHeap.end(), metFirst);
        crossed = onHeap.data();
    } else {
        // Insertion sort: stable, and allocates nothing, where std::stable_sort takes a buffer.
        for (size_t i = 1; i < count; ++i) {
            SplineTrigger* t = crossed[i];
            size_t j = i;
            for (; j > 0 && metFirst(t, crossed[j - 1]); --j) crossed[j] = crossed[j - 1];
            crossed[j] = t;
        }
    }
    for (size_t i = 0; i < count; ++i)
        World::Guard(this, "a spline trigger", [&] { crossed[i]->onCross.Raise(follower); });
}

}  // namespace engine
