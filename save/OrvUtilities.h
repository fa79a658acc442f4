#pragma once
// Small static helpers of the framework: short number texts, object destruction, bounds and vectors,
// random codes, remapping and a quadratic curve.
#include <map>
#include <string>
#include <typeinfo>
#include <vector>

#include "engine/math/Bounds.h"
#include "engine/math/Vector3.h"

namespace engine {
class Object;
class Transform;
}  // namespace engine

namespace Orv::Utilities {

struct OrvUtilities {
    // Number of letter suffixes: "", "k", "M", "B", "T", "aa".."az", "ba".."bz".
    static constexpr int kSuffixCount = 57;
    static const std::string& Suffix(int index);

    // At most one decimal, truncated: 1999 -> "1.9k". Amounts from 900 up take the next suffix (0.9k).
    static std::string ScoreShow(double Score);
    // Two decimals, rounded: 1999 -> "2.00k".
    static std::string ScoreShowF2(double Score);

    // While playing, destroys at the end of the frame; otherwise at once.
    static void DestroyExtended(engine::Object* obj);
    // Sets `type` to the run-time type of `obj` (nullptr for no object) and returns true in every case.
    static bool IsNullOrDestroyed(const engine::Object* obj, const std::type_info*& type);

    template <class T, class W>
    static T KeyByValue(const std::map<T, W>& dict, const W& val) {
        for (const auto& [k, v] : dict)
            if (v == val) return k;
        return T{};
    }

    static engine::Bounds TransformBounds(const engine::Transform& self, const engine::Bounds& bounds);
    static engine::Bounds InverseTransformBounds(const engine::Transform& self, const engine::Bounds& bounds);
    // The 8 corners, x changing slowest and z fastest.
    static std::vector<engine::Vector3> GetCorners(const engine::Bounds& obj, bool includePosition);
    static engine::Vector3 Times(engine::Vector3 self, engine::Vector3 other) {
        return engine::Vector3::Scale(self, other);
    }
    // Characters from "A..Z0..9", from a generator seeded by the clock (not part of the simulation).
    static std::string RandomString(int length);
    static float Remap(float from, float fromMin, float fromMax, float toMin, float toMax);
    static engine::Vector3 BezierCurve(engine::Vector3 a, engine::Vector3 b, engine::Vector3 c, float t);
};

}  // namespace Orv::Utilities
