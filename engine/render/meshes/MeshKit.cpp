/*
 * Builds triangle meshes for boxes, revolved profiles, tubes and extruded outlines from a few
 * small primitives. The Add functions append to a mesh that may already hold geometry, so their
 * triangles count from its current end, and they leave the bounds alone; a finished new mesh has
 * them recalculated after its last vertex. Triangles are wound so that (b - a) x (c - a) points
 * along the outward normal.
 */
#include "engine/render/meshes/MeshKit.h"

#include <cmath>

#include "engine/math/Mathf.h"

namespace engine::meshkit {

// Keeps positions, normals and uv in step, so one index addresses all three; colours are not
// extended here.
uint32_t AddVertex(Mesh& m, Vector3 p, Vector3 n, Vector2 uv) {
    m.vertices.push_back(p);
    m.normals.push_back(n);
    m.uv.push_back(uv);
    return static_cast<uint32_t>(m.vertices.size() - 1);
}

void AddQuad(Mesh& m, uint32_t a, uint32_t b, uint32_t c, uint32_t d) {
    m.indices.insert(m.indices.end(), {a, b, c, a, c, d});
}

void AddFacingTriangle(Mesh& m, Vector3 a, Vector3 b, Vector3 c, Vector3 normal) {
    // A negative dot product means the corners run the wrong way: (0,0,0), (1,0,0), (0,1,0) have
    // the cross product (0,0,1), so a normal of (0,0,-1) gives -1 and b and c change places.
    if (Vector3::Dot(Vector3::Cross(b - a, c - a), normal) < 0.0f) std::swap(b, c);
    const uint32_t i = AddVertex(m, a, normal, {0, 0});
    AddVertex(m, b, normal, {1, 0});
    AddVertex(m, c, normal, {1, 1});
    m.indices.insert(m.indices.end(), {i, i + 1, i + 2});
}

void AddFacingQuad(Mesh& m, Vector3 a, Vector3 b, Vector3 c, Vector3 d, Vector3 normal) {
    // Swapping b and d reverses the ring without making the quad cross itself. Only a, b and c are
    // tested, so the quad has to be flat and convex. The uv follow the order after the swap, so
    // BuildGatePanel writes its own.
    if (Vector3::Dot(Vector3::Cross(b - a, c - a), normal) < 0.0f) std::swap(b, d);
    const uint32_t i = AddVertex(m, a, normal, {0, 0});
    AddVertex(m, b, normal, {1, 0});
    AddVertex(m, c, normal, {1, 1});
    AddVertex(m, d, normal, {0, 1});
    AddQuad(m, i, i + 1, i + 2, i + 3);
}

void AddBox(Mesh& m, Vector3 size) {
    const Vector3 h = size * 0.5f;
    // Each face: its normal and two in-plane axes; (u, v) turn clockwise seen from outside.
    const struct {
        Vector3 n, u, v;
    } faces[] = {
        {{0, 0, -1}, {1, 0, 0}, {0, 1, 0}}, {{0, 0, 1}, {-1, 0, 0}, {0, 1, 0}},
        {{1, 0, 0}, {0, 0, 1}, {0, 1, 0}},  {{-1, 0, 0}, {0, 0, -1}, {0, 1, 0}},
        {{0, 1, 0}, {1, 0, 0}, {0, 0, 1}},  {{0, -1, 0}, {1, 0, 0}, {0, 0, -1}},
    };
    for (const auto& f : faces) {
        const Vector3 c = Vector3::Scale(f.n, h), u = Vector3::Scale(f.u, h), v = Vector3::Scale(f.v, h);
        const uint32_t a = AddVertex(m, c - u - v, f.n, {0, 0});
        const uint32_t b = AddVertex(m, c + u - v, f.n, {1, 0});
        const uint32_t cc = AddVertex(m, c + u + v, f.n, {1, 1});
        const uint32_t d = AddVertex(m, c - u + v, f.n, {0, 1});
        // v x u is the outward normal in each row of the table, so the quad goes along v first.
        AddQuad(m, a, d, cc, b);
    }
}

void AddLathe(Mesh& m, const std::vector<ProfilePoint>& profile, int segments) {
    const uint32_t base = static_cast<uint32_t>(m.vertices.size());
    const int rows = static_cast<int>(profile.size());
    // Distance along the profile becomes the v coordinate: the points (0, 0), (1, 0), (1, 3) lie
    // at 0, 1 and 4, giving v = 0, 0.25 and 1.
    float length = 0.0f;
    std::vector<float> along(profile.size(), 0.0f);
    for (int i = 1; i < rows; ++i) {
        const float dr = profile[i].r - profile[i - 1].r, dy = profile[i].y - profile[i - 1].y;
        length += std::sqrt(dr * dr + dy * dy);
        along[i] = length;
    }
    // The normal is the direction from the previous to the next point, (tr, ty), turned to (ty,
    // -tr), which faces outwards when the profile runs bottom to top. The middle of (0, 0), (1,
    // 0), (1, 3) gets (3, -1) normalised, about (0.95, -0.32). End points use their one neighbour;
    // coinciding points fall back to horizontal.
    for (int i = 0; i < rows; ++i) {
        const ProfilePoint& prev = profile[i > 0 ? i - 1 : i];
        const ProfilePoint& next = profile[i + 1 < rows ? i + 1 : i];
        const float tr = next.r - prev.r, ty = next.y - prev.y;
        const float len = std::sqrt(tr * tr + ty * ty);
        const float nr = len > 0 ? ty / len : 1.0f, ny = len > 0 ? -tr / len : 0.0f;
        // The last column repeats the first one's positions with u = 1 instead of 0; sharing those
        // vertices would squeeze the whole texture backwards into the last segment.
        for (int s = 0; s <= segments; ++s) {
            const float a = 2.0f * kPi * static_cast<float>(s) / static_cast<float>(segments);
            const float cs = std::cos(a), sn = std::sin(a);
            AddVertex(m, {profile[i].r * cs, profile[i].y, profile[i].r * sn},
                      Vector3{nr * cs, ny, nr * sn}.normalized(),
                      {static_cast<float>(s) / static_cast<float>(segments),
                       length > 0 ? along[i] / length : 0.0f});
        }
    }
    const uint32_t stride = static_cast<uint32_t>(segments + 1);
    for (int i = 0; i + 1 < rows; ++i)
        for (int s = 0; s < segments; ++s) {
            const uint32_t a = base + static_cast<uint32_t>(i) * stride + static_cast<uint32_t>(s);
            AddQuad(m, a, a + stride, a + stride + 1, a + 1);
        }
}

void AddDisc(Mesh& m, float radius, float y, bool up, int segments) {
    const Vector3 n = up ? Vector3::up() : Vector3::down();
    const uint32_t centre = AddVertex(m, {0, y, 0}, n, {0.5f, 0.5f});
    for (int s = 0; s <= segments; ++s) {
        const float a = 2.0f * kPi * static_cast<float>(s) / static_cast<float>(segments);
        AddVertex(m, {radius * std::cos(a), y, radius * std::sin(a)}, n,
                  {0.5f + 0.5f * std::cos(a), 0.5f + 0.5f * std::sin(a)});
    }
    for (int s = 0; s < segments; ++s) {
        const uint32_t a = centre + 1 + static_cast<uint32_t>(s);
        // The rim runs from +x towards +z, and z x x is +y, so the upward disc takes the later rim
        // vertex first and the downward one the earlier.
        if (up)
            m.indices.insert(m.indices.end(), {centre, a + 1, a});
        else
            m.indices.insert(m.indices.end(), {centre, a, a + 1});
    }
}

// Gives steps + 1 points, both ends included, so `steps` must be at least 1. Arc(1, 0, -90, 90, 2)
// yields (0, -1), (1, 0), (0, 1).
std::vector<ProfilePoint> Arc(float radius, float centreY, float fromDeg, float toDeg, int steps) {
    std::vector<ProfilePoint> out;
    for (int i = 0; i <= steps; ++i) {
        const float a =
            (fromDeg + (toDeg - fromDeg) * static_cast<float>(i) / static_cast<float>(steps)) * kDeg2Rad;
        out.push_back({radius * std::cos(a), centreY + radius * std::sin(a)});
    }
    return out;
}

void AddSphere(Mesh& m, float radius, int rings, int segments) {
    auto p = Arc(radius, 0.0f, -90.0f, 90.0f, rings);
    // The cosine of 90 degrees is not exactly zero in floats, so the poles are put on the axis to
    // close the sphere.
    p.front().r = 0.0f;
    p.back().r = 0.0f;
    AddLathe(m, p, segments);
}

void AddCylinder(Mesh& m, float radius, float height, int segments) {
    AddLathe(m, {{radius, -height * 0.5f}, {radius, height * 0.5f}}, segments);
    AddDisc(m, radius, height * 0.5f, true, segments);
    AddDisc(m, radius, -height * 0.5f, false, segments);
}

void AddPlane(Mesh& m, float size, int cells) {
    const uint32_t base = static_cast<uint32_t>(m.vertices.size());
    for (int z = 0; z <= cells; ++z)
        for (int x = 0; x <= cells; ++x) {
            const float u = static_cast<float>(x) / static_cast<float>(cells),
                        v = static_cast<float>(z) / static_cast<float>(cells);
            AddVertex(m, {(u - 0.5f) * size, 0, (v - 0.5f) * size}, Vector3::up(), {u, v});
        }
    const uint32_t row = static_cast<uint32_t>(cells + 1);
    for (uint32_t z = 0; z < static_cast<uint32_t>(cells); ++z)
        for (uint32_t x = 0; x < static_cast<uint32_t>(cells); ++x) {
            const uint32_t a = base + z * row + x;
            AddQuad(m, a, a + row, a + row + 1, a + 1);
        }
}

std::shared_ptr<Mesh> Box(Vector3 size) {
    auto m = std::make_shared<Mesh>();
    AddBox(*m, size);
    m->RecalculateBounds();
    return m;
}

std::shared_ptr<Mesh> BevelBox(Vector3 size, float bevel) {
    auto m = std::make_shared<Mesh>();
    const Vector3 h = size * 0.5f;
    // Staying below the smallest half size keeps the flat faces from shrinking to nothing: size
    // (1, 1, 0.1) limits the bevel to 0.05 * 0.95 = 0.0475.
    const float b = std::min(bevel, std::min(h.x, std::min(h.y, h.z)) * 0.95f);
    // The corner of face `axis` (0 x, 1 y, 2 z) towards the signs s.
    auto corner = [&](int axis, Vector3 s) {
        // Full extent along the face's own axis, `b` short on the other two: with half sizes of 1
        // and b = 0.1, signs (1, 1, 1) give (1, 0.9, 0.9) for axis 0. Faces, strips and corner
        // triangles take their points from here, so they meet without gaps.
        Vector3 p{s.x * (h.x - b), s.y * (h.y - b), s.z * (h.z - b)};
        if (axis == 0) p.x = s.x * h.x;
        if (axis == 1) p.y = s.y * h.y;
        if (axis == 2) p.z = s.z * h.z;
        return p;
    };
    const float signs[2] = {-1.0f, 1.0f};
    for (int axis = 0; axis < 3; ++axis)
        for (float s : signs) {
            Vector3 n;
            n[axis] = s;
            const int u = (axis + 1) % 3, v = (axis + 2) % 3;
            Vector3 q[4];
            const float around[4][2] = {{-1, -1}, {1, -1}, {1, 1}, {-1, 1}};
            for (int k = 0; k < 4; ++k) {
                Vector3 sg;
                sg[axis] = s;
                sg[u] = around[k][0];
                sg[v] = around[k][1];
                q[k] = corner(axis, sg);
            }
            AddFacingQuad(*m, q[0], q[1], q[2], q[3], n);
        }
    // Edge strips between two faces, then corner triangles between three.
    for (int a = 0; a < 3; ++a) {
        // The axis pairs (0, 1), (1, 2), (2, 0) with four sign choices cover the 12 edges once
        // each, and `free` is the axis the edge runs along. The cut is equally deep on both faces,
        // so the strip's normal is their diagonal.
        const int c = (a + 1) % 3, free = (a + 2) % 3;
        for (float sa : signs)
            for (float sc : signs) {
                Vector3 lo, hi, n;
                lo[a] = hi[a] = n[a] = sa;
                lo[c] = hi[c] = n[c] = sc;
                lo[free] = -1.0f;
                hi[free] = 1.0f;
                AddFacingQuad(*m, corner(a, lo), corner(a, hi), corner(c, hi), corner(c, lo), n.normalized());
            }
    }
    for (float sx : signs)
        for (float sy : signs)
            for (float sz : signs) {
                const Vector3 s{sx, sy, sz};
                AddFacingTriangle(*m, corner(0, s), corner(1, s), corner(2, s), s.normalized());
            }
    m->RecalculateBounds();
    return m;
}

std::shared_ptr<Mesh> Cylinder(float radius, float height, int segments) {
    auto m = std::make_shared<Mesh>();
    AddCylinder(*m, radius, height, segments);
    m->RecalculateBounds();
    return m;
}

std::shared_ptr<Mesh> Sphere(float radius, int rings, int segments) {
    auto m = std::make_shared<Mesh>();
    AddSphere(*m, radius, rings, segments);
    m->RecalculateBounds();
    return m;
}

std::shared_ptr<Mesh> Lathe(const std::vector<ProfilePoint>& profile, int segments) {
    auto m = std::make_shared<Mesh>();
    AddLathe(*m, profile, segments);
    m->RecalculateBounds();
    return m;
}

std::shared_ptr<Mesh> Tube(const std::vector<Vector3>& path, float radius, int sides, bool roundEnds) {
    auto m = std::make_shared<Mesh>();
    const int n = static_cast<int>(path.size());
    if (n < 2) return m;
    // Frames carried along the path so the rings do not twist.
    std::vector<Vector3> tangents(path.size()), normals(path.size());
    for (int i = 0; i < n; ++i)
        tangents[i] = (path[std::min(i + 1, n - 1)] - path[std::max(i - 1, 0)]).normalized();
    // A seed parallel to the first tangent would leave nothing once its part along the tangent is
    // removed, so a steep start (|y| of 0.9 or more) takes right instead of up.
    Vector3 seed = std::fabs(tangents[0].y) < 0.9f ? Vector3::up() : Vector3::right();
    normals[0] = (seed - tangents[0] * Vector3::Dot(seed, tangents[0])).normalized();
    // Taking the part along the new tangent out of the previous normal turns it only as far as the
    // bend demands.
    for (int i = 1; i < n; ++i) {
        const Vector3 prev = normals[i - 1];
        normals[i] = (prev - tangents[i] * Vector3::Dot(prev, tangents[i])).normalized();
    }
    struct Ring {
        Vector3 centre, t, normal;
        float radius;
        float tilt;  // sine of the angle the surface normal leans along the tangent (the round ends)
    };
    std::vector<Ring> rings;
    const int capSteps = roundEnds ? 4 : 0;
    // Adds four shrinking rings at 22.5, 45, 67.5 and 90 degrees; 0 is left out because the path
    // point's own ring covers it. The start cap runs from its tip inwards and the end cap out to
    // its tip, since the quads below join rings in list order. Without round ends the tube stays
    // open.
    auto cap = [&](int i, float direction, bool outwards) {
        for (int k = 0; k < capSteps; ++k) {
            const int step = outwards ? k + 1 : capSteps - k;
            const float angle = 0.5f * kPi * static_cast<float>(step) / static_cast<float>(capSteps);
            rings.push_back({path[i] + tangents[i] * (direction * radius * std::sin(angle)), tangents[i],
                             normals[i], radius * std::cos(angle), direction * std::sin(angle)});
        }
    };
    cap(0, -1.0f, false);
    for (int i = 0; i < n; ++i) rings.push_back({path[i], tangents[i], normals[i], radius, 0.0f});
    cap(n - 1, 1.0f, true);

    const uint32_t base = static_cast<uint32_t>(m->vertices.size());
    const float count = static_cast<float>(rings.size() - 1);
    for (size_t r = 0; r < rings.size(); ++r) {
        const Ring& ring = rings[r];
        const Vector3 binormal = Vector3::Cross(ring.t, ring.normal);
        const float lean = std::sqrt(std::max(0.0f, 1.0f - ring.tilt * ring.tilt));
        for (int s = 0; s <= sides; ++s) {
            const float a = 2.0f * kPi * static_cast<float>(s) / static_cast<float>(sides);
            const Vector3 radial = ring.normal * std::cos(a) + binormal * std::sin(a);
            AddVertex(*m, ring.centre + radial * ring.radius,
                      (radial * lean + ring.t * ring.tilt).normalized(),
                      {static_cast<float>(s) / static_cast<float>(sides), static_cast<float>(r) / count});
        }
    }
    const uint32_t stride = static_cast<uint32_t>(sides + 1);
    for (uint32_t r = 0; r + 1 < rings.size(); ++r)
        for (uint32_t s = 0; s < static_cast<uint32_t>(sides); ++s) {
            const uint32_t a = base + r * stride + s;
            // The angle runs from the normal towards t x normal, the opposite turn about the axis
            // to AddLathe's, so the quad goes round the ring before going along.
            AddQuad(*m, a, a + 1, a + stride + 1, a + stride);
        }
    m->RecalculateBounds();
    return m;
}

std::shared_ptr<Mesh> Extrude(const std::vector<Vector2>& outline, Vector2 centre, float depth, float puff) {
    auto m = std::make_shared<Mesh>();
    const size_t n = outline.size();
    const float front = -depth * 0.5f, back = depth * 0.5f;
    const Vector3 c3{centre.x, centre.y, 0.0f};
    const Vector3 frontCentre{centre.x, centre.y, front - puff};
    for (size_t i = 0; i < n; ++i) {
        const Vector2 p = outline[i], q = outline[(i + 1) % n];
        const Vector3 pf{p.x, p.y, front}, qf{q.x, q.y, front}, pb{p.x, p.y, back}, qb{q.x, q.y, back};
        Vector3 faceNormal = Vector3::Cross(qf - pf, frontCentre - pf).normalized();
        if (faceNormal.z > 0) faceNormal = faceNormal * -1.0f;
        AddFacingTriangle(*m, frontCentre, pf, qf, faceNormal);
        AddFacingTriangle(*m, {centre.x, centre.y, back}, pb, qb, Vector3::forward());
        // The edge (1, -1) to (1, 1) around (0, 0) gives (1, 0), which is kept; listed backwards
        // it gives (-1, 0), which points at the centre and is flipped. The outline may therefore
        // run either way, but the centre must lie on the inner side of each edge.
        Vector3 side = Vector3{q.y - p.y, p.x - q.x, 0.0f}.normalized();
        const Vector3 mid{(p.x + q.x) * 0.5f, (p.y + q.y) * 0.5f, 0.0f};
        if (Vector3::Dot(side, mid - c3) < 0.0f) side = side * -1.0f;
        AddFacingQuad(*m, pf, qf, qb, pb, side);
    }
    m->RecalculateBounds();
    return m;
}

Matrix4x4 Place(Vector3 position, Vector3 euler, Vector3 scale) {
    return Matrix4x4::TRS(position, Quaternion::Euler(euler), scale);
}

// The scale acts before the turn, in the piece's own axes, so its y stretches the length that ends
// up along z.
Matrix4x4 AlongZ(Vector3 position, Vector3 scale) {
    return Matrix4x4::TRS(position, Quaternion::Euler(90, 0, 0), scale);
}

// Sizes the colours to the vertices present now, so call it after the last vertex is added;
// earlier colours are replaced.
void Paint(Mesh& m, Color c) {
    m.colors.assign(m.vertices.size(), c);
}

}  // namespace engine::meshkit
