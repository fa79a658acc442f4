#pragma once
// Triangle mesh data: positions, normals, uvs, optional vertex colours, and submeshes (ranges of the index
// list, one per material slot). Front faces wind clockwise seen from outside (left-handed, y up). Primitives
// and named procedural meshes are shared, built once on first use.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/math/Bounds.h"
#include "engine/math/Color.h"
#include "engine/math/Matrix4x4.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"
#include "engine/object/Object.h"

namespace engine {

// Sizes follow the usual editor primitives: a unit cube, a sphere of diameter 1, a cylinder and a capsule
// 2 high with radius 0.5 (along y), a 10x10 plane facing up, a 1x1 quad facing -z.
enum class PrimitiveType { Cube, Sphere, Cylinder, Capsule, Plane, Quad };

struct SubMesh {
    uint32_t indexStart = 0;
    uint32_t indexCount = 0;
};

class Mesh : public Object {
  public:
    using Builder = std::function<std::shared_ptr<Mesh>()>;

    Mesh() = default;
    std::shared_ptr<Mesh> Clone() const;

    // The shared primitive of that kind.
    static std::shared_ptr<Mesh> Primitive(PrimitiveType type);
    static std::shared_ptr<Mesh> BuildPrimitive(PrimitiveType type);
    static const char* PrimitiveName(PrimitiveType type);

    // Named procedural meshes. Registering a name again replaces its builder (and drops the cached mesh).
    // The built-in ones (engine/render/README.md lists them) are always there.
    static void Register(const std::string& name, Builder builder);
    // The shared mesh of that name, built on first use; nullptr for an unknown name.
    static std::shared_ptr<Mesh> Named(const std::string& name);
    static std::vector<std::string> RegisteredNames();

    std::vector<Vector3> vertices;
    std::vector<Vector3> normals;
    std::vector<Vector2> uv;
    std::vector<Color> colors;  // empty, or one per vertex (multiplied with the material colour)
    std::vector<uint32_t> indices;
    std::vector<SubMesh> submeshes;  // empty means one submesh over every index

    int subMeshCount() const { return submeshes.empty() ? 1 : static_cast<int>(submeshes.size()); }
    SubMesh GetSubMesh(int index) const;
    int vertexCount() const { return static_cast<int>(vertices.size()); }
    int triangleCount() const { return static_cast<int>(indices.size() / 3); }

    const Bounds& bounds() const { return bounds_; }
    void RecalculateBounds();
    // Bumped by MarkChanged; the renderer re-uploads a mesh whose version moved.
    uint64_t version() const { return version_; }
    // Recalculates the bounds and bumps the version after the arrays were edited.
    void MarkChanged();

    // Appends `other` transformed by `m` (normals by its inverse transpose), tinted by `tint`, into the
    // last submesh (or a new one when `newSubMesh`).
    void Append(const Mesh& other, const Matrix4x4& m, Color tint = Color::white(), bool newSubMesh = false);

  private:
    Bounds bounds_;
    uint64_t version_ = 1;
};

}  // namespace engine
