/*
 * The range and track checks behind the level readers. The number checks return the value when it
 * is in range and otherwise fail at the JSON value they were given, quoting the number through
 * NumberText. RequireStraightAlongZ samples the spline instead and fails at the first point that
 * strays.
 */
#include "content/LevelRules.h"

#include <algorithm>
#include <cmath>
#include <sstream>

#include "engine/spline/Spline.h"

namespace content {

namespace {
constexpr double kCentreTolerance = 0.05;    // metres off x = 0 and y = 0
// About 2.6 degrees for a forward vector of length 1.
constexpr double kHeadingTolerance = 0.999;  // cosine of the angle off +z
constexpr double kSampleStep = 0.5;          // metres between checks along a span
}  // namespace

// The stream's default precision keeps six significant digits, so 0.1234567 prints as 0.123457.
std::string NumberText(double v) {
    std::ostringstream s;
    s << v;
    return s.str();
}

double NumberIn(const JsonValue& v, double lo, double hi, bool loOpen) {
    const double x = v.Number();
    // NaN compares false with both limits and would slip through, hence the separate test for a
    // finite number.
    if (!std::isfinite(x) || x > hi || (loOpen ? x <= lo : x < lo))
        v.Fail("value " + NumberText(x) + " is out of range " + (loOpen ? "(" : "[") + NumberText(lo) + ", " +
               NumberText(hi) + "]");
    return x;
}

double Percent(const JsonValue& v) {
    const double x = v.Number();
    // Written as a negated range so that NaN, for which both comparisons are false, fails too.
    if (!(x >= 0.0 && x <= 1.0)) v.Fail("percent " + NumberText(x) + " is outside 0 to 1");
    return x;
}

void RequireStraightAlongZ(const JsonValue& at, const engine::Spline& spline, double from, double to,
                           const std::string& needs) {
    const double length = std::max(0.0, static_cast<double>(spline.length()) * (to - from));
    // At least one step, so the division below is valid and both ends are sampled even on an empty
    // stretch. A stretch of 10.2 metres gives 21 steps and 22 samples.
    const int steps = std::max(1, static_cast<int>(std::ceil(length / kSampleStep)));
    for (int i = 0; i <= steps; ++i) {
        const double p = from + (to - from) * i / steps;
        const engine::SplineSample s = spline.Evaluate(p);
        if (std::abs(s.position.x) <= kCentreTolerance && std::abs(s.position.y) <= kCentreTolerance &&
            s.forward.z >= kHeadingTolerance)
            continue;
        at.Fail("the track at percent " + NumberText(p) + " is at (" + NumberText(s.position.x) + ", " +
                NumberText(s.position.y) + ", " + NumberText(s.position.z) + ") heading (" +
                NumberText(s.forward.x) + ", " + NumberText(s.forward.y) + ", " + NumberText(s.forward.z) +
                "); " + needs + " need it straight along +z at x = 0, y = 0");
    }
}

}  // namespace content
