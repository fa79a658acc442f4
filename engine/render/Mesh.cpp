/*
 * Builds, shares and combines triangle meshes. Primitive and Named look in one registry behind a
 * mutex, build a mesh on its first request and then hand the same object to later callers, so a
 * caller that wants to edit one takes a Clone. Append merges a transformed mesh into this one,
 * keeping the vertex arrays, index ranges, bounds and version in step. Code that edits the arrays
 * directly calls MarkChanged afterwards.
 */
#include "engine/render/Mesh.h"

#include <cmath>
#include <map>
#include <mutex>

#include "engine/render/meshes/BuiltInMeshes.h"
#include "engine/render/meshes/MeshKit.h"

namespace engine {

namespace {

using namespace meshkit;

// Spins a half outline, running from the bottom pole to the top one, around the y axis. The arcs
// are centred at y -0.5 and 0.5 with radius 0.5, so the shape spans -1 to 1, and the gap between
// them becomes the straight side. The end radii are set to exactly 0 because the cosine of 90
// degrees in floats may leave a tiny hole at the poles.
void AddCapsule(Mesh& m) {
    auto p = Arc(0.5f, -0.5f, -90.0f, 0.0f, 8);
    auto top = Arc(0.5f, 0.5f, 0.0f, 90.0f, 8);
    p.insert(p.end(), top.begin(), top.end());
    p.front().r = 0.0f;
    p.back().r = 0.0f;
    AddLathe(m, p, 24);
}

void AddQuadPrimitive(Mesh& m) {
    uint32_t a = AddVertex(m, {-0.5f, -0.5f, 0}, Vector3::back(), {0, 0});
    AddVertex(m, {0.5f, -0.5f, 0}, Vector3::back(), {1, 0});
    AddVertex(m, {0.5f, 0.5f, 0}, Vector3::back(), {1, 1});
    AddVertex(m, {-0.5f, 0.5f, 0}, Vector3::back(), {0, 1});
    // Bottom left, top left, top right, bottom right: clockwise for a viewer on the -z side,
    // matching the back-facing normals.
    AddQuad(m, a, a + 3, a + 2, a + 1);
}

// The mutex guards all the other members. The primitives array is indexed by the PrimitiveType
// value, so a new enum entry needs a larger array.
struct Registry {
    std::mutex mutex;
    std::map<std::string, Mesh::Builder> builders;
    std::map<std::string, std::shared_ptr<Mesh>> built;
    std::shared_ptr<Mesh> primitives[6];

    Registry() {
        for (const auto& [name, builder] : meshes::BuiltInMeshes()) builders[name] = builder;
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
    // Built with the lock held, so BuildPrimitive must not call Primitive, Named or Register: the
    // mutex is not recursive.
    if (!slot) slot = BuildPrimitive(type);
    return slot;
}

void Mesh::Register(const std::string& name, Builder builder) {
    Registry& r = registry();
    std::lock_guard lock(r.mutex);
    r.builders[name] = std::move(builder);
    // The next Named call runs the new builder. Code already holding the old mesh keeps it alive
    // and unchanged.
    r.built.erase(name);
}

std::shared_ptr<Mesh> Mesh::Named(const std::string& name) {
    Registry& r = registry();
    std::unique_lock lock(r.mutex);
    if (auto it = r.built.find(name); it != r.built.end()) return it->second;
    auto b = r.builders.find(name);
    // An empty std::function throws when called, so it counts as an unknown name.
    if (b == r.builders.end() || !b->second) return nullptr;
    // Copied because a Register call may replace the stored builder once the lock is released.
    Builder builder = b->second;
    lock.unlock();  // a builder may look up other named meshes
    std::shared_ptr<Mesh> mesh = builder();
    // A failed build is not cached, so the next request tries again.
    if (!mesh) return nullptr;
    mesh->SetName(name);
    lock.lock();
    // If another call cached this name while the lock was free, emplace keeps that mesh and drops
    // this one, so both callers share the first.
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
    // With no explicit ranges, any index gives the whole list. Otherwise a bad index gives an
    // empty range, which draws nothing.
    if (submeshes.empty()) return {0, static_cast<uint32_t>(indices.size())};
    if (index < 0 || index >= static_cast<int>(submeshes.size())) return {};
    return submeshes[static_cast<size_t>(index)];
}

void Mesh::RecalculateBounds() {
    if (vertices.empty()) {
        bounds_ = Bounds();
        return;
    }
    // Starting from a real vertex rather than zero keeps the origin out of the box when the mesh
    // lies away from it.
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
    // The inverse transpose keeps normals perpendicular under uneven scale: scaling x by 2 turns a
    // normal along (1, 1, 0) towards (0.5, 1, 0), before normalizing.
    const Matrix4x4 normalMatrix = m.inverse().transpose();
    const bool hadColors = !colors.empty();
    const bool needColors = hadColors || !other.colors.empty() || !(tint == Color::white());
    // Colours must be absent or one per vertex, so the vertices already here get white before the
    // first coloured ones join them.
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
    // This triple product is the determinant of the matrix's 3x3 part. Scaling x by -1 gives -1,
    // so triangle 0, 1, 2 is stored as 0, 2, 1.
    const bool mirrored = Vector3::Dot(c0, Vector3::Cross(c1, c2)) < 0.0f;
    for (size_t t = 0; t + 2 < other.indices.size(); t += 3) {
        indices.push_back(base + other.indices[t]);
        indices.push_back(base + other.indices[mirrored ? t + 2 : t + 1]);
        indices.push_back(base + other.indices[mirrored ? t + 1 : t + 2]);
    }
    const uint32_t added = static_cast<uint32_t>(indices.size()) - start;
    if (newSubMesh) {
        // Existing indices that formed the implied single submesh need an explicit range first.
        // Adding 6 indices to 36 gives {0, 36} and {36, 6}; without the first entry the old
        // triangles would belong to no submesh.
        if (submeshes.empty() && start > 0) submeshes.push_back({0, start});
        submeshes.push_back({start, added});
    } else if (!submeshes.empty()) {
        // Growing the last range covers the new triangles only if it ended at the end of the index
        // list. With no ranges, the implied one grows by itself.
        submeshes.back().indexCount += added;
    }
    RecalculateBounds();
    ++version_;
}

}  // namespace engine
