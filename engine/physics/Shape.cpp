/*
 * Answers geometric questions about two kinds of shape: a box with its own axes, and a round
 * shape, which is a segment with a radius, or a sphere when its ends coincide. ComputeContact
 * picks a pair routine by kind; its depth is positive for an overlap and negative for a gap, and
 * its normal points from the second shape to the first. ShapesOverlap rests on the same depth.
 * Bounds, closest points and ray casts work on one shape. No state is kept between calls.
 */
#include "engine/physics/Shape.h"

#include <algorithm>
#include <cmath>

namespace engine {

namespace {

// Measures the offset along each box axis and clamps it to the half size, so a point inside comes
// back as itself. This needs unit, perpendicular axes. With a half size of 1, an offset of 3 along
// an axis becomes 1.
Vector3 BoxClosest(const Shape& s, Vector3 p) {
    Vector3 d = p - s.center;
    Vector3 out = s.center;
    for (int i = 0; i < 3; ++i) {
        float t = Clamp(Vector3::Dot(d, s.axis[i]), -s.half[i], s.half[i]);
        out += s.axis[i] * t;
    }
    return out;
}

// Closest points between segments p1..q1 and p2..q2.
void ClosestSegmentSegment(Vector3 p1, Vector3 q1, Vector3 p2, Vector3 q2, Vector3& c1, Vector3& c2) {
    Vector3 d1 = q1 - p1, d2 = q2 - p2, r = p1 - p2;
    float a = Vector3::Dot(d1, d1), e = Vector3::Dot(d2, d2), f = Vector3::Dot(d2, r);
    float s = 0.0f, t = 0.0f;
    const float eps = 1e-12f;
    // A segment of no length has a zero squared length, so each such case is taken out before
    // anything divides by it.
    if (a <= eps && e <= eps) {
        c1 = p1;
        c2 = p2;
        return;
    }
    if (a <= eps) {
        t = Clamp(f / e, 0.0f, 1.0f);
    } else {
        float c = Vector3::Dot(d1, r);
        if (e <= eps) {
            s = Clamp(-c / a, 0.0f, 1.0f);
        } else {
            float b = Vector3::Dot(d1, d2);
            float denom = a * e - b * b;
            // Parallel segments make denom zero and have no single closest pair; s starts at the
            // first end, and t follows from it.
            s = denom > eps ? Clamp((b * f - c * e) / denom, 0.0f, 1.0f) : 0.0f;
            t = (b * s + f) / e;
            // Once t is held at an end, the s found for the unclamped t no longer fits, so it is
            // solved again for that end.
            if (t < 0.0f) {
                t = 0.0f;
                s = Clamp(-c / a, 0.0f, 1.0f);
            } else if (t > 1.0f) {
                t = 1.0f;
                s = Clamp((b - c) / a, 0.0f, 1.0f);
            }
        }
    }
    c1 = p1 + d1 * s;
    c2 = p2 + d2 * t;
}

// Depth is what the radii cover beyond the distance between the segments: radii 1 and 0.5 at
// distance 1.2 give 0.3. The point lies on b's surface.
Contact RoundRound(const Shape& a, const Shape& b) {
    Vector3 pa, pb;
    ClosestSegmentSegment(a.a, a.b, b.a, b.b, pa, pb);
    Vector3 d = pa - pb;
    float dist = d.magnitude();
    Contact c;
    c.depth = a.radius + b.radius - dist;
    // Segments that meet give no direction to divide out, so up stands in.
    c.normal = dist > 1e-6f ? d / dist : Vector3::up();
    c.point = pb + c.normal * b.radius;
    return c;
}

// Round shape `a` against box `b`.
Contact RoundBox(const Shape& a, const Shape& b) {
    // Approaches the closest pair by projecting in turn onto the box and back onto the segment,
    // starting near the box's centre. No round can increase the distance. For a sphere the first
    // point is already the answer.
    Vector3 p = ClosestPointOnSegment(a.a, a.b, b.center);
    for (int i = 0; i < 3; ++i) p = ClosestPointOnSegment(a.a, a.b, BoxClosest(b, p));
    Vector3 q = BoxClosest(b, p);
    Vector3 d = p - q;
    float dist = d.magnitude();
    Contact c;
    if (dist > 1e-6f) {
        c.depth = a.radius - dist;
        c.normal = d / dist;
        c.point = q;
        return c;
    }
    // The segment reaches inside the box: leave through the nearest face.
    Vector3 local = p - b.center;
    float best = 1e30f;
    for (int i = 0; i < 3; ++i) {
        float along = Vector3::Dot(local, b.axis[i]);
        // With half size 1, a point 0.8 along the axis has a gap of 0.2; a radius of 0.5 then
        // makes the depth 0.7.
        float gap = b.half[i] - std::fabs(along);
        if (gap < best) {
            best = gap;
            c.normal = b.axis[i] * (along >= 0.0f ? 1.0f : -1.0f);
        }
    }
    c.depth = best + a.radius;
    c.point = p;
    return c;
}

// Separating axis test: the axis with the least overlap gives depth and normal. Aligned boxes with
// half sizes of 1, centres 1.5 apart along one axis, overlap by 0.5 there and by 2 on the others,
// so the depth is 0.5. A negative overlap on one axis keeps the result negative.
Contact BoxBox(const Shape& a, const Shape& b) {
    Vector3 axes[15];
    int n = 0;
    for (int i = 0; i < 3; ++i) axes[n++] = a.axis[i];
    // Boxes turned alike (the common case: neither turned) need only their shared face axes.
    const bool aligned = a.axis[0] == b.axis[0] && a.axis[1] == b.axis[1] && a.axis[2] == b.axis[2];
    if (!aligned)
        for (int i = 0; i < 3; ++i) axes[n++] = b.axis[i];
    for (int i = 0; i < 3 && !aligned; ++i)
        for (int j = 0; j < 3; ++j) {
            Vector3 c = Vector3::Cross(a.axis[i], b.axis[j]);
            float m = c.sqrMagnitude();
            // Nearly parallel edges have a cross product too short to normalize.
            if (m > 1e-8f) axes[n++] = c / std::sqrt(m);
        }
    Vector3 t = a.center - b.center;
    Contact best;
    best.depth = 1e30f;
    for (int k = 0; k < n; ++k) {
        Vector3 L = axes[k];
        float ra = 0.0f, rb = 0.0f;
        if (aligned) {
            ra = a.half[k];
            rb = b.half[k];
        } else {
            for (int i = 0; i < 3; ++i) {
                ra += a.half[i] * std::fabs(Vector3::Dot(a.axis[i], L));
                rb += b.half[i] * std::fabs(Vector3::Dot(b.axis[i], L));
            }
        }
        float dist = Vector3::Dot(t, L);
        float overlap = ra + rb - std::fabs(dist);
        if (overlap < best.depth) {
            best.depth = overlap;
            // Flipped where needed so that it points from b towards a.
            best.normal = dist >= 0.0f ? L : -L;
        }
    }
    best.point = BoxClosest(b, a.center);
    return best;
}

}  // namespace

Vector3 ClosestPointOnSegment(Vector3 a, Vector3 b, Vector3 p) {
    Vector3 ab = b - a;
    float len2 = ab.sqrMagnitude();
    if (len2 <= 1e-12f) return a;
    return a + ab * Clamp(Vector3::Dot(p - a, ab) / len2, 0.0f, 1.0f);
}

// Moves the box centre and the segment ends alike, so it need not ask the kind.
void Shape::Translate(Vector3 d) {
    center += d;
    a += d;
    b += d;
}

void Shape::ComputeBounds(Vector3& lo, Vector3& hi) const {
    if (kind == ShapeKind::Box) {
        Vector3 e = half;
        if (!IsAxisAligned()) {
            e = {};
            // Each axis adds its absolute components times its half size. Half sizes of 1 turned
            // 45 degrees about z reach 0.707 + 0.707 = 1.414 along x.
            for (int i = 0; i < 3; ++i)
                e += Vector3(std::fabs(axis[i].x), std::fabs(axis[i].y), std::fabs(axis[i].z)) * half[i];
        }
        lo = center - e;
        hi = center + e;
    } else {
        Vector3 r(radius, radius, radius);
        lo = Vector3::Min(a, b) - r;
        hi = Vector3::Max(a, b) + r;
    }
}

Vector3 Shape::ClosestPoint(Vector3 p) const {
    if (kind == ShapeKind::Box) return BoxClosest(*this, p);
    Vector3 c = ClosestPointOnSegment(a, b, p);
    Vector3 d = p - c;
    float dist = d.magnitude();
    // Points inside stay put, which also keeps a zero distance out of the division below.
    if (dist <= radius) return p;
    return c + d * (radius / dist);
}

Contact ComputeContact(const Shape& a, const Shape& b) {
    if (a.kind == ShapeKind::Round && b.kind == ShapeKind::Round) return RoundRound(a, b);
    if (a.kind == ShapeKind::Round) return RoundBox(a, b);
    // RoundBox takes the round shape first, so the sides are swapped and the normal turned back.
    if (b.kind == ShapeKind::Round) {
        Contact c = RoundBox(b, a);
        c.normal = -c.normal;
        return c;
    }
    return BoxBox(a, b);
}

// Touching counts as overlap on both paths. Boxes turned alike skip building a contact.
bool ShapesOverlap(const Shape& a, const Shape& b) {
    if (a.kind == ShapeKind::Box && b.kind == ShapeKind::Box && a.axis[0] == b.axis[0] &&
        a.axis[1] == b.axis[1] && a.axis[2] == b.axis[2]) {
        Vector3 d = a.center - b.center;
        for (int i = 0; i < 3; ++i)
            if (std::fabs(Vector3::Dot(d, a.axis[i])) > a.half[i] + b.half[i]) return false;
        return true;
    }
    return ComputeContact(a, b).depth >= 0.0f;
}

namespace {

// Needs a unit direction, since the quadratic leaves out its leading coefficient. From 5 away,
// straight at radius 1: b = -5, cc = 24, h = 1, so the hit is at 4.
bool RaySphere(Vector3 o, Vector3 d, Vector3 c, float r, float* t) {
    Vector3 oc = o - c;
    float b = Vector3::Dot(oc, d);
    float cc = Vector3::Dot(oc, oc) - r * r;
    if (cc <= 0.0f) return false;  // inside
    float h = b * b - cc;
    if (h < 0.0f) return false;
    float hit = -b - std::sqrt(h);
    if (hit < 0.0f) return false;
    *t = hit;
    return true;
}

}  // namespace

// Expects a unit direction. A ray starting inside misses, and the outputs are written only on a
// hit.
bool RaycastShape(const Shape& s, Vector3 o, Vector3 d, float maxDistance, float* distance, Vector3* normal) {
    float t = 0.0f;
    if (s.kind == ShapeKind::Box) {
        float tmin = -1e30f, tmax = 1e30f;
        int enterAxis = 0;
        float enterSign = 1.0f;
        Vector3 rel = o - s.center;
        for (int i = 0; i < 3; ++i) {
            float e = Vector3::Dot(rel, s.axis[i]);
            float f = Vector3::Dot(d, s.axis[i]);
            // A ray parallel to these two faces either misses or is not limited by them.
            if (std::fabs(f) < 1e-9f) {
                if (e < -s.half[i] || e > s.half[i]) return false;
                continue;
            }
            float t1 = (-s.half[i] - e) / f, t2 = (s.half[i] - e) / f;
            // The lower face is entered first, with its normal against the axis; a ray running
            // down the axis swaps both.
            float sign = -1.0f;
            if (t1 > t2) {
                std::swap(t1, t2);
                sign = 1.0f;
            }
            // The ray is inside only after its latest entry and before its earliest exit.
            if (t1 > tmin) {
                tmin = t1;
                enterAxis = i;
                enterSign = sign;
            }
            tmax = std::min(tmax, t2);
            if (tmin > tmax) return false;
        }
        if (tmin < 0.0f) return false;  // origin inside or box behind
        t = tmin;
        if (t > maxDistance) return false;
        *distance = t;
        *normal = s.axis[enterAxis] * enterSign;
        return true;
    }
    Vector3 ba = s.b - s.a;
    float baba = Vector3::Dot(ba, ba);
    bool hit = false;
    if (baba > 1e-12f) {
        Vector3 oa = o - s.a;
        float bard = Vector3::Dot(ba, d), baoa = Vector3::Dot(ba, oa);
        float rdoa = Vector3::Dot(d, oa), oaoa = Vector3::Dot(oa, oa);
        float qa = baba - bard * bard;
        float qb = baba * rdoa - baoa * bard;
        float qc = baba * oaoa - baoa * baoa - s.radius * s.radius * baba;
        // Near zero when the ray runs along the segment; then only the caps can be hit.
        if (qa > 1e-9f) {
            float h = qb * qb - qa * qc;
            // qc is positive only when the origin lies outside the endless cylinder.
            if (h >= 0.0f && qc > 0.0f) {
                float tc = (-qb - std::sqrt(h)) / qa;
                // Position along the segment scaled by baba: 0 at s.a, baba at s.b. Beyond either,
                // the caps decide.
                float y = baoa + tc * bard;
                if (tc >= 0.0f && y > 0.0f && y < baba) {
                    t = tc;
                    hit = true;
                }
            }
        }
        if (!hit) {
            // End caps; a start inside the cylinder part is inside the capsule.
            if (Vector3::Distance(ClosestPointOnSegment(s.a, s.b, o), o) <= s.radius) return false;
            float t1 = 0.0f, t2 = 0.0f;
            bool h1 = RaySphere(o, d, s.a, s.radius, &t1), h2 = RaySphere(o, d, s.b, s.radius, &t2);
            if (h1 || h2) {
                t = h1 && h2 ? std::min(t1, t2) : (h1 ? t1 : t2);
                hit = true;
            }
        }
    } else {
        hit = RaySphere(o, d, s.a, s.radius, &t);
    }
    if (!hit || t > maxDistance) return false;
    Vector3 p = o + d * t;
    *distance = t;
    *normal = (p - ClosestPointOnSegment(s.a, s.b, p)).normalized();
    return true;
}

}  // namespace engine
