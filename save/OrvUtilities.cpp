/*
 * Stateless helpers for score texts, object destruction, bounds, random text and interpolation.
 * The two score functions scale a number down and pair it with a suffix from one table built on
 * first use. The two bounds conversions take a box's eight corners from GetCorners and wrap a new
 * box around where they land.
 */
#include "save/OrvUtilities.h"

#include <chrono>
#include <cmath>

#include "engine/math/Mathf.h"
#include "engine/object/Object.h"
#include "engine/object/Transform.h"
#include "engine/random/Random.h"
#include "engine/sdk/Culture.h"
#include "engine/settings/App.h"

namespace Orv::Utilities {

namespace {
// Gives 57 entries: the five fixed ones, then aa to az and ba to bz. kSuffixCount must not exceed
// that, or Suffix's at() throws.
std::vector<std::string> MakeSuffixes() {
    std::vector<std::string> s = {"", "k", "M", "B", "T"};
    for (char first : {'a', 'b'})
        for (char second = 'a'; second <= 'z'; ++second) s.push_back(std::string{first, second});
    return s;
}

// Whole numbers, infinities and NaN go to FormatGeneral; only finite fractions get the fixed
// number of decimals.
std::string Number(double a, int decimals) {
    if (a != std::floor(a) && std::isfinite(a)) return engine::sdk::Culture::FormatFixed(a, decimals);
    return engine::sdk::Culture::FormatGeneral(a);
}
}  // namespace

const std::string& OrvUtilities::Suffix(int index) {
    static const std::vector<std::string> suffixes = MakeSuffixes();
    return suffixes.at(static_cast<size_t>(index));
}

// The index stops at the last suffix: beyond it the number itself grows instead of reading past the table.
std::string OrvUtilities::ScoreShow(double Score) {
    double a = Score;
    int i = 0;
    // Each pass cuts to one decimal and moves up one suffix: 1250 becomes floor(12.5) / 10 = 1.2
    // with "k". The step comes at 900, not 1000, so 950 becomes 0.9 with "k".
    while (a >= 900 && i < kSuffixCount - 1) {
        a = std::floor(a / 100) / 10;
        ++i;
    }
    return Number(a, 1) + Suffix(i);
}

std::string OrvUtilities::ScoreShowF2(double Score) {
    double a = Score;
    int i = 0;
    // Divides without cutting digits, which leaves the rounding to the formatting: 1256 becomes
    // 1.256 and is then written with two decimals.
    while (i < kSuffixCount - 1 && a >= 900) {
        ++i;
        a = a / 1000;
    }
    return Number(a, 2) + Suffix(i);
}

void OrvUtilities::DestroyExtended(engine::Object* obj) {
    if (engine::App::isPlaying())
        engine::Object::Destroy(obj);
    else
        engine::Object::DestroyImmediate(obj);
}

bool OrvUtilities::IsNullOrDestroyed(const engine::Object* obj, const std::type_info*& type) {
    type = obj ? &typeid(*obj) : nullptr;
    return true;
}

engine::Bounds OrvUtilities::TransformBounds(const engine::Transform& self, const engine::Bounds& bounds) {
    engine::Vector3 origin = self.position();
    engine::Bounds out(self.TransformPoint(bounds.center) - origin, engine::Vector3::zero());
    for (engine::Vector3 corner : GetCorners(bounds, true))
        out.Encapsulate(self.TransformPoint(corner - origin));
    return out;
}

engine::Bounds OrvUtilities::InverseTransformBounds(const engine::Transform& self,
                                                    const engine::Bounds& bounds) {
    // Starts as a point at the moved centre and grows over all eight corners; under a rotation,
    // the minimum and maximum corners alone might not span the result.
    engine::Bounds out(self.InverseTransformPoint(bounds.center), engine::Vector3::zero());
    for (engine::Vector3 corner : GetCorners(bounds, true))
        out.Encapsulate(self.InverseTransformPoint(corner));
    return out;
}

std::vector<engine::Vector3> OrvUtilities::GetCorners(const engine::Bounds& obj, bool includePosition) {
    // Without the position, corners are relative to the centre: a cube of size 2 gives -1 and 1 on
    // each axis.
    engine::Vector3 base = includePosition ? obj.center : engine::Vector3::zero();
    engine::Vector3 half = obj.size() * 0.5f;
    std::vector<engine::Vector3> out;
    out.reserve(8);
    for (float sx : {-1.0f, 1.0f})
        for (float sy : {-1.0f, 1.0f})
            for (float sz : {-1.0f, 1.0f})
                out.push_back(base + engine::Vector3{sx * half.x, sy * half.y, sz * half.z});
    return out;
}

std::string OrvUtilities::RandomString(int length) {
    static const char alphabet[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789";
    auto seed = static_cast<uint64_t>(std::chrono::steady_clock::now().time_since_epoch().count());
    engine::RandomSource random(seed);
    std::string out;
    // 36 counts the letters and digits and leaves out the array's closing null character.
    for (int i = 0; i < length; ++i) out.push_back(alphabet[random.Range(0, 36)]);
    return out;
}

float OrvUtilities::Remap(float from, float fromMin, float fromMax, float toMin, float toMax) {
    // The clamp keeps the result between toMin and toMax: 15 mapped from 0..10 to 0..100 gives
    // 100.
    float t = engine::Clamp01(engine::InverseLerp(fromMin, fromMax, from));
    return toMin + (toMax - toMin) * t;
}

// A quadratic curve by repeated interpolation: it starts at a, ends at c and is only pulled
// towards b. At t = 0.5 the result is a/4 + b/2 + c/4.
engine::Vector3 OrvUtilities::BezierCurve(engine::Vector3 a, engine::Vector3 b, engine::Vector3 c, float t) {
    t = engine::Clamp01(t);
    engine::Vector3 p = a + (b - a) * t;
    engine::Vector3 q = b + (c - b) * t;
    return p + (q - p) * t;
}

}  // namespace Orv::Utilities
