#pragma once
// World-space collision shapes and the geometry the physics step and the queries share. A box is an
// oriented box; spheres and capsules are "round" shapes: a segment a..b swept by a radius (a == b for a
// sphere).
#include "engine/math/Vector3.h"

namespace engine {

enum class ShapeKind { Box, Round };

struct Shape {
    ShapeKind kind = ShapeKind::Box;
    // Box
    Vector3 center;
    Vector3 axis[3] = {Vector3::right(), Vector3::up(), Vector3::forward()};
    Vector3 half;
    // Round
    Vector3 a, b;
    float radius = 0.0f;

    void Translate(Vector3 d);
    bool IsAxisAligned() const {
        return axis[0] == Vector3::right() && axis[1] == Vector3::up() && axis[2] == Vector3::forward();
    }
    void ComputeBounds(Vector3& lo, Vector3& hi) const;
    Vector3 ClosestPoint(Vector3 p) const;
};

// Signed depth of the deepest overlap (negative: a lower bound of the gap) and the direction that pushes
// `a` out of `b`.
struct Contact {
    float depth = 0.0f;
    Vector3 normal = Vector3::up();
    Vector3 point;
};
Contact ComputeContact(const Shape& a, const Shape& b);
// Whether the shapes touch or overlap; cheaper than a full contact for boxes turned alike.
bool ShapesOverlap(const Shape& a, const Shape& b);

// Distance along a unit direction to the first surface hit from outside; false when missed, when
// the origin is inside, or when farther than maxDistance.
bool RaycastShape(const Shape& s, Vector3 origin, Vector3 dir, float maxDistance, float* distance,
                  Vector3* normal);

Vector3 ClosestPointOnSegment(Vector3 a, Vector3 b, Vector3 p);

}  // namespace engine
