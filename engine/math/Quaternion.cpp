/*
 * Builds rotations from angles, axes and directions, blends between them and turns them back into
 * Euler angles. Most of the maths expects unit quaternions, so builders and blends normalize where
 * their formula does not already give unit length. Since q and -q are the same rotation, the
 * blends flip one input when the dot product is negative, and Angle ignores its sign. Degenerate
 * input, such as a zero axis, falls back to the identity.
 */
#include "engine/math/Quaternion.h"

#include <cmath>

namespace engine {

Quaternion Quaternion::AngleAxis(float degrees, Vector3 axis) {
    Vector3 n = axis.normalized();
    // Vector3::normalized returns zero for a very short axis, which leaves no direction to turn
    // about.
    if (n.sqrMagnitude() == 0.0f) return identity();
    float half = degrees * kDeg2Rad * 0.5f;
    float s = std::sin(half);
    return {n.x * s, n.y * s, n.z * s, std::cos(half)};
}

Quaternion Quaternion::Euler(float ex, float ey, float ez) {
    // The rightmost factor acts first. eulerAngles is derived from this exact order, so the two
    // must change together.
    return AngleAxis(ey, Vector3::up()) * AngleAxis(ex, Vector3::right()) * AngleAxis(ez, Vector3::forward());
}

static Quaternion FromBasis(Vector3 c0, Vector3 c1, Vector3 c2) {
    // Rotation matrix with columns c0, c1, c2.
    float m00 = c0.x, m10 = c0.y, m20 = c0.z;
    float m01 = c1.x, m11 = c1.y, m21 = c1.z;
    float m02 = c2.x, m12 = c2.y, m22 = c2.z;
    float trace = m00 + m11 + m22;
    Quaternion q;
    // Each branch takes the root for a component that is large enough to divide by. The identity
    // has trace 3, so s = 4 and w = 1; a half turn about x has trace -1 and w = 0, so the next
    // branch is used and gives s = 4, x = 1.
    if (trace > 0.0f) {
        float s = std::sqrt(trace + 1.0f) * 2.0f;
        q = {(m21 - m12) / s, (m02 - m20) / s, (m10 - m01) / s, 0.25f * s};
    } else if (m00 > m11 && m00 > m22) {
        float s = std::sqrt(1.0f + m00 - m11 - m22) * 2.0f;
        q = {0.25f * s, (m01 + m10) / s, (m02 + m20) / s, (m21 - m12) / s};
    } else if (m11 > m22) {
        float s = std::sqrt(1.0f + m11 - m00 - m22) * 2.0f;
        q = {(m01 + m10) / s, 0.25f * s, (m12 + m21) / s, (m02 - m20) / s};
    } else {
        float s = std::sqrt(1.0f + m22 - m00 - m11) * 2.0f;
        q = {(m02 + m20) / s, (m12 + m21) / s, 0.25f * s, (m10 - m01) / s};
    }
    return q.normalized();
}

Quaternion Quaternion::LookRotation(Vector3 forward, Vector3 up) {
    Vector3 f = forward.normalized();
    if (f.sqrMagnitude() == 0.0f) return identity();
    Vector3 r = Vector3::Cross(up, f);
    if (r.sqrMagnitude() < 1e-10f) {
        // Looking straight along up: pick any perpendicular right axis.
        r = Vector3::Cross(std::fabs(f.y) < 0.99f ? Vector3::up() : Vector3::forward(), f);
    }
    r = r.normalized();
    // f and r are perpendicular unit vectors, so u is already unit length; it replaces the
    // caller's up, which need not be perpendicular to forward.
    Vector3 u = Vector3::Cross(f, r);
    return FromBasis(r, u, f);
}

Quaternion Quaternion::FromToRotation(Vector3 from, Vector3 to) {
    Vector3 a = from.normalized(), b = to.normalized();
    float d = Vector3::Dot(a, b);
    if (d > 0.999999f) return identity();
    // Opposite directions have a zero cross product, so any perpendicular axis serves for the half
    // turn; the second choice covers a lying along x.
    if (d < -0.999999f) {
        Vector3 axis = Vector3::Cross(Vector3::right(), a);
        if (axis.sqrMagnitude() < 1e-6f) axis = Vector3::Cross(Vector3::up(), a);
        return AngleAxis(180.0f, axis);
    }
    Vector3 c = Vector3::Cross(a, b);
    // The cross product has length sin and w is 1 + cos of the full angle; normalizing turns these
    // into the half-angle sine and cosine. At 90 degrees both are 1 and become 0.7071.
    return Quaternion{c.x, c.y, c.z, 1.0f + d}.normalized();
}

Quaternion Quaternion::normalized() const {
    float m = std::sqrt(x * x + y * y + z * z + w * w);
    if (m < 1e-12f) return identity();
    return {x / m, y / m, z / m, w / m};
}

Quaternion Quaternion::SlerpUnclamped(Quaternion a, Quaternion b, float t) {
    float d = Dot(a, b);
    // Negating b keeps its rotation but makes the blend take the shorter way round.
    if (d < 0.0f) {
        b = {-b.x, -b.y, -b.z, -b.w};
        d = -d;
    }
    // Close to d = 1 the sine below nears zero, so a normalized straight blend replaces the
    // division.
    if (d > 0.9995f) {
        Quaternion r{a.x + (b.x - a.x) * t, a.y + (b.y - a.y) * t, a.z + (b.z - a.z) * t, a.w + (b.w - a.w) * t};
        return r.normalized();
    }
    float theta = std::acos(d);
    float s = std::sin(theta);
    float wa = std::sin((1.0f - t) * theta) / s, wb = std::sin(t * theta) / s;
    return Quaternion{a.x * wa + b.x * wb, a.y * wa + b.y * wb, a.z * wa + b.z * wb, a.w * wa + b.w * wb}
        .normalized();
}

Quaternion Quaternion::Slerp(Quaternion a, Quaternion b, float t) { return SlerpUnclamped(a, b, Clamp01(t)); }

Quaternion Quaternion::Lerp(Quaternion a, Quaternion b, float t) {
    t = Clamp01(t);
    if (Dot(a, b) < 0.0f) b = {-b.x, -b.y, -b.z, -b.w};
    return Quaternion{a.x + (b.x - a.x) * t, a.y + (b.y - a.y) * t, a.z + (b.z - a.z) * t, a.w + (b.w - a.w) * t}
        .normalized();
}

float Quaternion::Angle(Quaternion a, Quaternion b) {
    // Rounding can push the dot of unit quaternions past 1, where acos gives NaN.
    float d = std::fmin(std::fabs(Dot(a, b)), 1.0f);
    // acos yields half the rotation angle, hence the doubling: a dot of 0.7071 means 90 degrees.
    // Rotations closer than roughly 0.16 degrees report exactly 0.
    return d > 1.0f - 1e-6f ? 0.0f : std::acos(d) * 2.0f * kRad2Deg;
}

Quaternion Quaternion::RotateTowards(Quaternion from, Quaternion to, float maxDegrees) {
    float angle = Angle(from, to);
    // Also avoids dividing by zero below. Otherwise 90 degrees apart with a limit of 30 gives t =
    // 1/3.
    if (angle == 0.0f) return to;
    return SlerpUnclamped(from, to, std::fmin(1.0f, maxDegrees / angle));
}

Vector3 Quaternion::operator*(Vector3 v) const {
    // v' = v + 2w(q x v) + 2 q x (q x v)
    Vector3 q{x, y, z};
    Vector3 t = Vector3::Cross(q, v) * 2.0f;
    return v + t * w + Vector3::Cross(q, t);
}

static float Wrap360(float a) {
    a = std::fmod(a, 360.0f);
    // fmod keeps the sign of its input, so -90 stays negative here and becomes 270.
    if (a < 0.0f) a += 360.0f;
    // Keeps rounding noise just below zero from showing up as almost 360.
    if (a >= 360.0f - 1e-4f) a = 0.0f;
    return a;
}

Vector3 Quaternion::eulerAngles() const {
    Quaternion q = normalized();
    float r02 = 2.0f * (q.x * q.z + q.w * q.y);
    float r22 = 1.0f - 2.0f * (q.x * q.x + q.y * q.y);
    float r10 = 2.0f * (q.x * q.y + q.w * q.z);
    float r11 = 1.0f - 2.0f * (q.x * q.x + q.z * q.z);
    float r12 = 2.0f * (q.y * q.z - q.w * q.x);
    float r00 = 1.0f - 2.0f * (q.y * q.y + q.z * q.z);
    float r20 = 2.0f * (q.x * q.z - q.w * q.y);
    // r12 is minus the sine of the x angle; clamping keeps rounding from pushing asin out of its
    // domain.
    float sx = Clamp(-r12, -1.0f, 1.0f);
    float ex = std::asin(sx);
    float ey, ez;
    // Past about 89.2 degrees of pitch the y and z turns share one axis and the usual terms
    // approach zero, so z is set to 0 and y carries the whole turn.
    if (std::fabs(sx) < 0.9999f) {
        ey = std::atan2(r02, r22);
        ez = std::atan2(r10, r11);
    } else {
        ey = std::atan2(-r20, r00);
        ez = 0.0f;
    }
    return {Wrap360(ex * kRad2Deg), Wrap360(ey * kRad2Deg), Wrap360(ez * kRad2Deg)};
}

bool Approximately(Quaternion a, Quaternion b, float degrees) { return Quaternion::Angle(a, b) <= degrees; }

}  // namespace engine
