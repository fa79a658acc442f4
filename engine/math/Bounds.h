/*
 * Answers containment, overlap and nearest-point queries on a box, and grows it to take in more.
 * Only centre and half size are stored, so each query derives the corners first. Growing works on
 * corners and returns through FromMinMax.
 */
#pragma once
#include "engine/math/Vector3.h"

namespace engine {

// Axis-aligned box given by centre and extents (half size).
struct Bounds {
    Vector3 center;
    Vector3 extents;

    constexpr Bounds() = default;
    constexpr Bounds(Vector3 c, Vector3 size) : center(c), extents(size * 0.5f) {}
    // Passes the full size, which the constructor halves: 2 and 6 on an axis give centre 4 and
    // extent 2.
    static constexpr Bounds FromMinMax(Vector3 lo, Vector3 hi) { return Bounds((lo + hi) * 0.5f, hi - lo); }

    constexpr Vector3 size() const { return extents * 2.0f; }
    constexpr Vector3 min() const { return center - extents; }
    constexpr Vector3 max() const { return center + extents; }

    constexpr bool Contains(Vector3 p) const {
        Vector3 lo = min(), hi = max();
        return p.x >= lo.x && p.x <= hi.x && p.y >= lo.y && p.y <= hi.y && p.z >= lo.z && p.z <= hi.z;
    }
    // Inclusive comparisons: boxes that merely touch count as overlapping.
    constexpr bool Intersects(const Bounds& o) const {
        Vector3 a0 = min(), a1 = max(), b0 = o.min(), b1 = o.max();
        return a0.x <= b1.x && a1.x >= b0.x && a0.y <= b1.y && a1.y >= b0.y && a0.z <= b1.z && a1.z >= b0.z;
    }
    // A default box is a point at the origin, so growing one keeps the origin inside.
    void Encapsulate(Vector3 p) { *this = FromMinMax(Vector3::Min(min(), p), Vector3::Max(max(), p)); }
    void Encapsulate(const Bounds& b) {
        *this = FromMinMax(Vector3::Min(min(), b.min()), Vector3::Max(max(), b.max()));
    }
    Vector3 ClosestPoint(Vector3 p) const {
        Vector3 lo = min(), hi = max();
        return {Clamp(p.x, lo.x, hi.x), Clamp(p.y, lo.y, hi.y), Clamp(p.z, lo.z, hi.z)};
    }
};

}  // namespace engine
