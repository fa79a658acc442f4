#include "engine/render/Mesh.h"

#include <cmath>
#include <map>
#include <mutex>

#include "engine/math/Mathf.h"

namespace engine {

namespace {

constexpr float kPi = 3.14159265358979f;

struct ProfilePoint {
    float r;
    float y;
};

void AddQuad(Mesh& m, uint32_t a, uint32_t b, uint32_t c, uint32_t d) {
    m.indices.insert(m.indices.end(), {a, b, c, a, c, d});
}

uint32_t AddVertex(Mesh& m, Vector3 p, Vector3 n, Vector2 uv) {
    m.vertices.push_back(p);
    m.normals.push_back(n);
    m.uv.push_back(uv);
    return static_cast<uint32_t>(m.vertices.size() - 1);
}

void AddBox(Mesh& m, Vector3 size) {
    const Vector3 h = size * 0.5f;
    // Each face: its normal and two in-plane axes; (u, v) turn clockwise seen from outside, the front
    // winding.
    const struct {
        Vector3 n, u, v;
    } faces[] = {
        {{0, 0, -1}, {1, 0, 0}, {0, 1, 0}}, {{0, 0, 1}, {-1, 0, 0}, {0, 1, 0}},
        {{1, 0, 0}, {0, 0, 1}, {0, 1, 0}},  {{-1, 0, 0}, {0, 0, -1}, {0, 1, 0}},
        {{0, 1, 0}, {1, 0, 0}, {0, 0, 1}},  {{0, -1, 0}, {1, 0, 0}, {0, 0, -1}},
    };
    for (const auto& f : faces) {
        Vector3 c = Vector3::Scale(f.n, h);
        Vector3 u = Vector3::Scale(f.u, h);
        Vector3 v = Vector3::Scale(f.v, h);
        uint32_t a = AddVertex(m, c - u - v, f.n, {0, 0});
        uint32_t b = AddVertex(m, c + u - v, f.n, {1, 0});
        uint32_t cc = AddVertex(m, c + u + v, f.n, {1, 1});
        uint32_t d = AddVertex(m, c - u + v, f.n, {0, 1});
        AddQuad(m, a, d, cc, b);
    }
}

// Revolves a profile (bottom to top) around the y axis with smooth normals.
void AddLathe(Mesh& m, const std::vector<ProfilePoint>& profile, int segments) {
    const uint32_t base = static_cast<uint32_t>(m.vertices.size());
    const int rows = static_cast<int>(profile.size());
    float length = 0.0f;
    std::vector<float> along(profile.size(), 0.0f);
    for (int i = 1; i < rows; ++i) {
        float dr = profile[i].r - profile[i - 1].r, dy = profile[i].y - profile[i - 1].y;
        length += std::sqrt(dr * dr + dy * dy);
        along[i] = length;
    }
    for (int i = 0; i < rows; ++i) {
        const ProfilePoint& prev = profile[i > 0 ? i - 1 : i];
        const ProfilePoint& next = profile[i + 1 < rows ? i + 1 : i];
        float tr = next.r - prev.r, ty = next.y - prev.y;
        float len = std::sqrt(tr * tr + ty * ty);
        float nr = len > 0 ? ty / len : 1.0f, ny = len > 0 ? -tr / len : 0.0f;
        for (int s = 0; s <= segments; ++s) {
            float a = 2.0f * kPi * static_cast<float>(s) / static_cast<float>(segments);
            float cs = std::cos(a), sn = std::sin(a);
            AddVertex(m, {profile[i].r * cs, profile[i].y, profile[i].r * sn},
                      Vector3{nr * cs, ny, nr * sn}.normalized(),
                      {static_cast<float>(s) / static_cast<float>(segments),
                       length > 0 ? along[i] / length : 0.0f});
        }
    }
    const uint32_t stride = static_cast<uint32_t>(segments + 1);
    for (int i = 0; i + 1 < rows; ++i)
        for (int s = 0; s < segments; ++s) {
            uint32_t a = base + static_cast<uint32_t>(i) * stride + static_cast<uint32_t>(s);
            AddQuad(m, a, a + stride, a + stride + 1, a + 1);
        }
}

// A flat disc at height y facing up (or down).
void AddDisc(Mesh& m, float radius, float y, bool up, int segments) {
    const Vector3 n = up ? Vector3::up() : Vector3::down();
    uint32_t centre = AddVertex(m, {0, y, 0}, n, {0.5f, 0.5f});
    for (int s = 0; s <= segments; ++s) {
        float a = 2.0f * kPi * static_cast<float>(s) / static_cast<float>(segments);
        AddVertex(m, {radius * std::cos(a), y, radius * std::sin(a)}, n,
                  {0.5f + 0.5f * std::cos(a), 0.5f + 0.5f * std::sin(a)});
    }
    for (int s = 0; s < segments; ++s) {
        uint32_t a = centre + 1 + static_cast<uint32_t>(s);
        if (up)
            m.indices.insert(m.indices.end(), {centre, a + 1, a});
        else
            m.indices.insert(m.indices.end(), {centre, a, a + 1});
    }
}

std::vector<ProfilePoint> Arc(float radius, float centreY, float fromDeg, float toDeg, int steps) {
    std::vector<ProfilePoint> out;
    for (int i = 0; i <= steps; ++i) {
        float a =
            (fromDeg + (toDeg - fromDeg) * static_cast<float>(i) / static_cast<float>(steps)) * kDeg2Rad;
        out.push_back({radius * std::cos(a), centreY + radius * std::sin(a)});
    }
    return out;
}

void AddSphere(Mesh& m, float radius) {
    auto p = Arc(radius, 0.0f, -90.0f, 90.0f, 16);
    p.front().r = 0.0f;
    p.back().r = 0.0f;
    AddLathe(m, p, 24);
}

void AddCylinder(Mesh& m, float radius, float height, int segments) {
    AddLathe(m, {{radius, -height * 0.5f}, {radius, height * 0.5f}}, segments);
    AddDisc(m, radius, height * 0.5f, true, segments);
    AddDisc(m, radius, -height * 0.5f, false, segments);
}

void AddCapsule(Mesh& m) {
    auto p = Arc(0.5f, -0.5f, -90.0f, 0.0f, 8);
    auto top = Arc(0.5f, 0.5f, 0.0f, 90.0f, 8);
    p.insert(p.end(), top.begin(), top.end());
    p.front().r = 0.0f;
    p.back().r = 0.0f;
    AddLathe(m, p, 24);
}

void AddPlane(Mesh& m, float size, int cells) {
    const uint32_t base = static_cast<uint32_t>(m.vertices.size());
    for (int z = 0; z <= cells; ++z)
        for (int x = 0; x <= cells; ++x) {
            float u = static_cast<float>(x) / static_cast<float>(cells),
                  v = static_cast<float>(z) / static_cast<float>(cells);
            AddVertex(m, {(u - 0.5f) * size, 0, (v - 0.5f) * size}, Vector3::up(), {u, v});
        }
    const uint32_t row = static_cast<uint32_t>(cells + 1);
    for (uint32_t z = 0; z < static_cast<uint32_t>(cells); ++z)
        for (uint32_t x = 0; x < static_cast<uint32_t>(cells); ++x) {
            uint32_t a = base + z * row + x;
            AddQuad(m, a, a + row, a + row + 1, a + 1);
        }
}

void AddQuadPrimitive(Mesh& m) {
    uint32_t a = AddVertex(m, {-0.5f, -0.5f, 0}, Vector3::back(), {0, 0});
    AddVertex(m, {0.5f, -0.5f, 0}, Vector3::back(), {1, 0});
    AddVertex(m, {0.5f, 0.5f, 0}, Vector3::back(), {1, 1});
    AddVertex(m, {-0.5f, 0.5f, 0}, Vector3::back(), {0, 1});
    AddQuad(m, a, a + 3, a + 2, a + 1);
}

std::shared_ptr<Mesh> Box(Vector3 size) {
    auto m = std::make_shared<Mesh>();
    AddBox(*m, size);
    return m;
}

std::shared_ptr<Mesh> Cylinder(float radius, float height, int segments = 20) {
    auto m = std::make_shared<Mesh>();
    AddCylinder(*m, radius, height, segments);
    return m;
}

// A chunky toy gun pointing along +z: body, top rail, barrel and muzzle, a round noodle hopper on top and a
// grip. Vertex tints shade the parts against the material's colour.
std::shared_ptr<Mesh> BuildGun() {
    auto m = std::make_shared<Mesh>();
    const Quaternion alongZ = Quaternion::Euler(90, 0, 0);
    const Color steel(0.55f, 0.58f, 0.62f), dark(0.32f, 0.34f, 0.38f);
    m->Append(*Box({0.36f, 0.3f, 0.62f}), Matrix4x4::identity());
    m->Append(*Box({0.2f, 0.06f, 0.5f}), Matrix4x4::Translate({0, 0.18f, 0.02f}), steel);
    m->Append(*Cylinder(0.09f, 0.72f), Matrix4x4::TRS({0, 0.02f, 0.62f}, alongZ, Vector3::one()), steel);
    m->Append(*Cylinder(0.13f, 0.12f), Matrix4x4::TRS({0, 0.02f, 0.98f}, alongZ, Vector3::one()), dark);
    auto hopper = std::make_shared<Mesh>();
    AddSphere(*hopper, 0.5f);
    m->Append(*hopper, Matrix4x4::TRS({0, 0.27f, -0.12f}, Quaternion::identity(), {0.3f, 0.26f, 0.3f}),
              Color(1.0f, 0.96f, 0.8f));
    m->Append(*Box({0.16f, 0.36f, 0.18f}),
              Matrix4x4::TRS({0, -0.28f, -0.16f}, Quaternion::Euler(-15, 0, 0), Vector3::one()),
              Color(0.42f, 0.3f, 0.22f));
    m->RecalculateBounds();
    return m;
}

// A noodle bottle standing on y = 0: round body, shoulder, neck and a cap (second submesh).
std::shared_ptr<Mesh> BuildBottle() {
    auto m = std::make_shared<Mesh>();
    AddLathe(*m,
             {{0.0f, 0.0f},
              {0.32f, 0.0f},
              {0.38f, 0.06f},
              {0.4f, 0.2f},
              {0.4f, 0.8f},
              {0.34f, 0.95f},
              {0.18f, 1.08f},
              {0.15f, 1.2f},
              {0.15f, 1.3f}},
             24);
    m->Append(*Cylinder(0.18f, 0.14f), Matrix4x4::Translate({0, 1.36f, 0}), Color(1, 1, 1), true);
    m->RecalculateBounds();
    return m;
}

// A wavy noodle tube rising along +y from 0 to 1, so a fill along y is its visible length.
std::shared_ptr<Mesh> BuildNoodleStrand() {
    auto m = std::make_shared<Mesh>();
    const int rings = 48, sides = 8;
    const float radius = 0.035f;
    for (int i = 0; i <= rings; ++i) {
        float t = static_cast<float>(i) / static_cast<float>(rings);
        Vector3 c{0.06f * std::sin(t * 6.0f * kPi), t, 0.04f * std::cos(t * 4.0f * kPi)};
        for (int s = 0; s <= sides; ++s) {
            float a = 2.0f * kPi * static_cast<float>(s) / static_cast<float>(sides);
            Vector3 n{std::cos(a), 0, std::sin(a)};
            AddVertex(*m, c + n * radius, n, {static_cast<float>(s) / static_cast<float>(sides), t});
        }
    }
    const uint32_t stride = sides + 1;
    for (uint32_t i = 0; i < static_cast<uint32_t>(rings); ++i)
        for (uint32_t s = 0; s < static_cast<uint32_t>(sides); ++s) {
            uint32_t a = i * stride + s;
            AddQuad(*m, a, a + stride, a + stride + 1, a + 1);
        }
    m->RecalculateBounds();
    return m;
}

// The end-game head: a round face with two eyes and a mouth.
std::shared_ptr<Mesh> BuildHead() {
    auto m = std::make_shared<Mesh>();
    auto sphere = std::make_shared<Mesh>();
    AddSphere(*sphere, 0.5f);
    m->Append(*sphere, Matrix4x4::Scale({1.0f, 0.9f, 0.9f}));
    const Color dark(0.15f, 0.1f, 0.1f);
    m->Append(*sphere,
              Matrix4x4::TRS({-0.18f, 0.14f, -0.38f}, Quaternion::identity(), Vector3::one() * 0.16f), dark);
    m->Append(*sphere, Matrix4x4::TRS({0.18f, 0.14f, -0.38f}, Quaternion::identity(), Vector3::one() * 0.16f),
              dark);
    m->Append(*sphere, Matrix4x4::TRS({0, -0.14f, -0.36f}, Quaternion::identity(), {0.36f, 0.14f, 0.2f}),
              Color(0.55f, 0.12f, 0.15f));
    m->RecalculateBounds();
    return m;
}

std::shared_ptr<Mesh> BuildCoin() {
    auto m = Cylinder(0.5f, 0.08f, 28);
    m->RecalculateBounds();
    return m;
}

// A conveyor lane 1 wide and 1 long along +z: the frame (submesh 0) and the belt surface (submesh 1).
std::shared_ptr<Mesh> BuildBelt() {
    auto m = std::make_shared<Mesh>();
    m->Append(*Box({0.1f, 0.2f, 1.0f}), Matrix4x4::Translate({-0.55f, 0.05f, 0.5f}));
    m->Append(*Box({0.1f, 0.2f, 1.0f}), Matrix4x4::Translate({0.55f, 0.05f, 0.5f}));
    m->Append(*Box({1.2f, 0.08f, 1.0f}), Matrix4x4::Translate({0, -0.04f, 0.5f}));
    auto surface = std::make_shared<Mesh>();
    AddPlane(*surface, 1.0f, 1);
    m->Append(*surface, Matrix4x4::Translate({0, 0.01f, 0.5f}), Color::white(), true);
    m->RecalculateBounds();
    return m;
}

struct Registry {
    std::mutex mutex;
    std::map<std::string, Mesh::Builder> builders;
    std::map<std::string, std::shared_ptr<Mesh>> built;
    std::shared_ptr<Mesh> primitives[6];

    Registry() {
        builders["Gun"] = BuildGun;
        builders["Bottle"] = BuildBottle;
        builders["NoodleStrand"] = BuildNoodleStrand;
        builders["Head"] = BuildHead;
        builders["Coin"] = BuildCoin;
        builders["Belt"] = BuildBelt;
    }
};

Registry& registry() {
    static Registry r;
    return r;
}

}  // namespace

std::shared_ptr<Mesh> Mesh::Clone() const {
    auto m = std::make_shared<Mesh>();
    m->SetName(name());
    m->vertices = vertices;
    m->normals = normals;
    m->uv = uv;
    m->colors = colors;
    m->indices = indices;
    m->submeshes = submeshes;
    m->bounds_ = bounds_;
    return m;
}

const char* Mesh::PrimitiveName(PrimitiveType type) {
    switch (type) {
        case PrimitiveType::Cube:
            return "Cube";
        case PrimitiveType::Sphere:
            return "Sphere";
        case PrimitiveType::Cylinder:
            return "Cylinder";
        case PrimitiveType::Capsule:
            return "Capsule";
        case PrimitiveType::Plane:
            return "Plane";
        case PrimitiveType::Quad:
            return "Quad";
    }
    return "Mesh";
}

std::shared_ptr<Mesh> Mesh::BuildPrimitive(PrimitiveType type) {
    auto m = std::make_shared<Mesh>();
    switch (type) {
        case PrimitiveType::Cube:
            AddBox(*m, Vector3::one());
            break;
        case PrimitiveType::Sphere:
            AddSphere(*m, 0.5f);
            break;
        case PrimitiveType::Cylinder:
            AddCylinder(*m, 0.5f, 2.0f, 24);
            break;
        case PrimitiveType::Capsule:
            AddCapsule(*m);
            break;
        case PrimitiveType::Plane:
            AddPlane(*m, 10.0f, 10);
            break;
        case PrimitiveType::Quad:
            AddQuadPrimitive(*m);
            break;
    }
    m->SetName(PrimitiveName(type));
    m->RecalculateBounds();
    return m;
}

std::shared_ptr<Mesh> Mesh::Primitive(PrimitiveType type) {
    Registry& r = registry();
    std::lock_guard lock(r.mutex);
    auto& slot = r.primitives[static_cast<int>(type)];
    if (!slot) slot = BuildPrimitive(type);
    return slot;
}

void Mesh::Register(const std::string& name, Builder builder) {
    Registry& r = registry();
    std::lock_guard lock(r.mutex);
    r.builders[name] = std::move(builder);
    r.built.erase(name);
}

std::shared_ptr<Mesh> Mesh::Named(const std::string& name) {
    Registry& r = registry();
    std::unique_lock lock(r.mutex);
    if (auto it = r.built.find(name); it != r.built.end()) return it->second;
    auto b = r.builders.find(name);
    if (b == r.builders.end() || !b->second) return nullptr;
    Builder builder = b->second;
    lock.unlock();  // a builder may look up other named meshes
    std::shared_ptr<Mesh> mesh = builder();
    if (!mesh) return nullptr;
    mesh->SetName(name);
    lock.lock();
    return r.built.emplace(name, std::move(mesh)).first->second;
}

std::vector<std::string> Mesh::RegisteredNames() {
    Registry& r = registry();
    std::lock_guard lock(r.mutex);
    std::vector<std::string> names;
    for (const auto& [name, builder] : r.builders) names.push_back(name);
    return names;
}

SubMesh Mesh::GetSubMesh(int index) const {
    if (submeshes.empty()) return {0, static_cast<uint32_t>(indices.size())};
    if (index < 0 || index >= static_cast<int>(submeshes.size())) return {};
    return submeshes[static_cast<size_t>(index)];
}

void Mesh::RecalculateBounds() {
    if (vertices.empty()) {
        bounds_ = Bounds();
        return;
    }
    Vector3 lo = vertices.front(), hi = vertices.front();
    for (const Vector3& v : vertices) {
        lo = Vector3::Min(lo, v);
        hi = Vector3::Max(hi, v);
    }
    bounds_ = Bounds::FromMinMax(lo, hi);
}

void Mesh::MarkChanged() {
    RecalculateBounds();
    ++version_;
}

void Mesh::Append(const Mesh& other, const Matrix4x4& m, Color tint, bool newSubMesh) {
    const uint32_t base = static_cast<uint32_t>(vertices.size());
    const Matrix4x4 normalMatrix = m.inverse().transpose();
    const bool hadColors = !colors.empty();
    const bool needColors = hadColors || !other.colors.empty() || !(tint == Color::white());
    if (needColors && !hadColors) colors.assign(vertices.size(), Color::white());
    for (size_t i = 0; i < other.vertices.size(); ++i) {
        vertices.push_back(m.MultiplyPoint3x4(other.vertices[i]));
        normals.push_back(i < other.normals.size()
                              ? normalMatrix.MultiplyVector(other.normals[i]).normalized()
                              : Vector3::up());
        uv.push_back(i < other.uv.size() ? other.uv[i] : Vector2{});
        if (needColors) {
            Color c = i < other.colors.size() ? other.colors[i] : Color::white();
            colors.push_back({c.r * tint.r, c.g * tint.g, c.b * tint.b, c.a * tint.a});
        }
    }
    const uint32_t start = static_cast<uint32_t>(indices.size());
    // A mirroring transform turns the winding around; swap two corners to keep faces facing out.
    const Vector3 c0{m.m[0], m.m[1], m.m[2]}, c1{m.m[4], m.m[5], m.m[6]}, c2{m.m[8], m.m[9], m.m[10]};
    const bool mirrored = Vector3::Dot(c0, Vector3::Cross(c1, c2)) < 0.0f;
    for (size_t t = 0; t + 2 < other.indices.size(); t += 3) {
        indices.push_back(base + other.indices[t]);
        indices.push_back(base + other.indices[mirrored ? t + 2 : t + 1]);
        indices.push_back(base + other.indices[mirrored ? t + 1 : t + 2]);
    }
    const uint32_t added = static_cast<uint32_t>(indices.size()) - start;
    if (newSubMesh) {
        if (submeshes.empty() && start > 0) submeshes.push_back({0, start});
        submeshes.push_back({start, added});
    } else if (!submeshes.empty()) {
        submeshes.back().indexCount += added;
    }
    RecalculateBounds();
    ++version_;
}

}  // namespace engine
