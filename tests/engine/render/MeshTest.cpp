/*
 * Checks mesh data at three levels: the structure of the arrays, the sizes and positions that
 * other code relies on, and the sharing of meshes looked up by type or name. ExpectWellFormed is
 * the common structural check, run on primitives, named meshes and the results of Append. The
 * remaining tests compare bounds, normals and vertex colours with fixed numbers. Looked-up meshes
 * are shared pointers to one object, so a test that edits vertices works on a clone or on a mesh
 * of its own.
 */
#include <gtest/gtest.h>

#include "engine/render/Mesh.h"
#include "engine/render/meshes/BuiltInMeshes.h"
#include "engine/render/meshes/MeshAnchors.h"

using namespace engine;

namespace {

// Every index in range, arrays of equal length, unit normals, submeshes inside the index list.
void ExpectWellFormed(const Mesh& m, const std::string& what) {
    // An ASSERT here leaves this helper but not the test that called it; the trace names the mesh
    // in each failure.
    SCOPED_TRACE(what);
    ASSERT_FALSE(m.vertices.empty());
    EXPECT_EQ(m.normals.size(), m.vertices.size());
    EXPECT_EQ(m.uv.size(), m.vertices.size());
    EXPECT_TRUE(m.colors.empty() || m.colors.size() == m.vertices.size());
    EXPECT_EQ(m.indices.size() % 3, 0u);
    // Must come before the winding check, which uses the indices to read vertices and normals
    // without a range test.
    for (uint32_t i : m.indices) ASSERT_LT(i, m.vertices.size());
    for (const Vector3& n : m.normals) ASSERT_NEAR(n.magnitude(), 1.0f, 1e-3f);
    // Front faces wind clockwise seen from outside: the face normal agrees with the vertex normals.
    for (size_t t = 0; t + 2 < m.indices.size(); t += 3) {
        const uint32_t a = m.indices[t], b = m.indices[t + 1], c = m.indices[t + 2];
        const Vector3 face = Vector3::Cross(m.vertices[b] - m.vertices[a], m.vertices[c] - m.vertices[a]);
        // A triangle squeezed to a line or point, as can occur at a pole, has no usable face
        // normal, so its direction is not judged.
        if (face.sqrMagnitude() < 1e-12f) continue;
        ASSERT_GT(Vector3::Dot(face, m.normals[a] + m.normals[b] + m.normals[c]), 0.0f)
            << "triangle " << t / 3;
    }
    // Submeshes have to follow one another from index 0 to the end of the list. A gap would leave
    // triangles that no slot draws, and an overlap would draw some twice.
    uint32_t covered = 0;
    for (int s = 0; s < m.subMeshCount(); ++s) {
        SubMesh sub = m.GetSubMesh(s);
        EXPECT_EQ(sub.indexStart, covered);
        EXPECT_LE(sub.indexStart + sub.indexCount, m.indices.size());
        covered += sub.indexCount;
    }
    EXPECT_EQ(covered, m.indices.size());
}

}  // namespace

TEST(MeshTest, PrimitivesHaveTheirUsualSizes) {
    struct Case {
        PrimitiveType type;
        Vector3 size;
    } cases[] = {
        {PrimitiveType::Cube, {1, 1, 1}},     {PrimitiveType::Sphere, {1, 1, 1}},
        {PrimitiveType::Cylinder, {1, 2, 1}}, {PrimitiveType::Capsule, {1, 2, 1}},
        {PrimitiveType::Plane, {10, 0, 10}},  {PrimitiveType::Quad, {1, 1, 0}},
    };
    for (const Case& c : cases) {
        auto m = Mesh::Primitive(c.type);
        ExpectWellFormed(*m, Mesh::PrimitiveName(c.type));
        EXPECT_TRUE(Approximately(m->bounds().size(), c.size, 1e-3f)) << Mesh::PrimitiveName(c.type);
        EXPECT_TRUE(Approximately(m->bounds().center, Vector3::zero(), 1e-3f)) << Mesh::PrimitiveName(c.type);
        // Compares pointers, not contents: a second request returns the same object, so changing a
        // primitive in place would change it for all its users.
        EXPECT_EQ(Mesh::Primitive(c.type), m) << "primitives are shared";
    }
}

// On a unit cube each corner lies 0.5 out along every axis, so its dot product with an outward
// face normal is 0.5. A normal pointing inwards would give -0.5.
TEST(MeshTest, CubeNormalsPointOutOfTheirFaces) {
    auto cube = Mesh::Primitive(PrimitiveType::Cube);
    for (size_t i = 0; i < cube->vertices.size(); ++i)
        EXPECT_NEAR(Vector3::Dot(cube->vertices[i], cube->normals[i]), 0.5f, 1e-4f);
}

TEST(MeshTest, BuiltInNamedMeshesAreWellFormedAndShared) {
    // A lower limit, so adding a mesh does not break the test while losing several would.
    ASSERT_GE(meshes::BuiltInMeshes().size(), 24u);
    for (const auto& [name, builder] : meshes::BuiltInMeshes()) {
        auto m = Mesh::Named(name);
        ASSERT_NE(m, nullptr) << name;
        ExpectWellFormed(*m, name);
        EXPECT_EQ(m->name(), name);
        EXPECT_EQ(Mesh::Named(name), m);
    }
    // The strand rises from 0 to 1 so a fill along y is its visible length; the belt's surface is slot 1.
    auto strand = Mesh::Named("NoodleStrand");
    EXPECT_NEAR(strand->bounds().min().y, 0.0f, 1e-4f);
    EXPECT_NEAR(strand->bounds().max().y, 1.0f, 1e-4f);
    EXPECT_EQ(Mesh::Named("Belt")->subMeshCount(), 2);
    EXPECT_EQ(Mesh::Named("Bottle")->subMeshCount(), 2);
}

// A quad has 4 vertices and a cube 24, four for each of six faces, so the count tells which
// builder made the mesh. The second registration comes after the name was looked up, which proves
// that a mesh already built is replaced too. A builder that returns null gives the same answer as
// an unknown name.
TEST(MeshTest, RegisteringANameReplacesItsMeshAndUnknownNamesAreNull) {
    EXPECT_EQ(Mesh::Named("NoSuchMesh"), nullptr);
    Mesh::Register("TestTile", [] { return Mesh::BuildPrimitive(PrimitiveType::Quad); });
    auto first = Mesh::Named("TestTile");
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->vertexCount(), 4);
    Mesh::Register("TestTile", [] { return Mesh::BuildPrimitive(PrimitiveType::Cube); });
    EXPECT_EQ(Mesh::Named("TestTile")->vertexCount(), 24);
    Mesh::Register("TestNull", [] { return std::shared_ptr<Mesh>(); });
    EXPECT_EQ(Mesh::Named("TestNull"), nullptr);
}

// Appends a plain quad and then a red one, turned around, doubled and moved to z = 5, as a new
// submesh. Each quad brings 4 vertices and 6 indices, so vertex 4 is the first of the second quad.
TEST(MeshTest, AppendTransformsTintsAndSplitsSubmeshes) {
    Mesh m;
    m.Append(*Mesh::Primitive(PrimitiveType::Quad), Matrix4x4::identity());
    EXPECT_TRUE(m.colors.empty()) << "no tint, no colours";
    const uint64_t before = m.version();
    m.Append(*Mesh::Primitive(PrimitiveType::Quad),
             Matrix4x4::TRS({0, 0, 5}, Quaternion::Euler(0, 180, 0), {2, 2, 2}), Color::red(), true);
    EXPECT_GT(m.version(), before);
    ExpectWellFormed(m, "appended");
    ASSERT_EQ(m.subMeshCount(), 2);
    EXPECT_EQ(m.GetSubMesh(1).indexCount, 6u);
    // The first quad had no colours, but once a tinted part joins, the colour array must match the
    // vertices in length; the earlier vertices are filled in with white.
    EXPECT_EQ(m.colors[0], Color::white());
    EXPECT_EQ(m.colors[4], Color::red());
    EXPECT_TRUE(Approximately(m.normals[4], Vector3::forward(), 1e-4f)) << "turned around";
    EXPECT_NEAR(m.bounds().max().z, 5.0f, 1e-4f);
    // The quad reaches 0.5 to each side and the scale of 2 makes that 1.
    EXPECT_NEAR(m.bounds().max().x, 1.0f, 1e-4f);
    EXPECT_EQ(m.GetSubMesh(7).indexCount, 0u) << "a slot past the end is empty";

    // A scale with one negative axis reverses the winding of each triangle. Append has to turn it
    // back, or the faces would point inwards and fail the winding check.
    Mesh mirrored;
    mirrored.Append(*Mesh::Primitive(PrimitiveType::Cube), Matrix4x4::Scale({-1, 1, 1}));
    ExpectWellFormed(mirrored, "mirrored cube keeps its faces facing out");
}

TEST(MeshTest, CloneIsIndependent) {
    auto original = Mesh::Primitive(PrimitiveType::Cube);
    auto copy = original->Clone();
    copy->vertices[0] = {9, 9, 9};
    // The vertices are written directly, so the mesh has to be told of the change before its
    // bounds are read.
    copy->MarkChanged();
    EXPECT_NE(original->vertices[0], copy->vertices[0]);
    EXPECT_NEAR(copy->bounds().max().x, 9.0f, 1e-4f);
    EXPECT_NEAR(original->bounds().max().x, 0.5f, 1e-4f);
}

// The sizes, origins and facings engine/render/README.md promises, which content places things by.
TEST(MeshTest, BuiltInMeshesHaveTheirDocumentedPlaceAndSize) {
    struct Case {
        const char* name;
        Vector3 min, max;
        float tolerance;
    } cases[] = {
        {"NoodleSegment", {-0.06f, -0.06f, -0.06f}, {0.06f, 0.06f, 0.31f}, 0.005f},
        {"GatePanel", {-0.5f, 0, 0}, {0.5f, 1, 0}, 1e-4f},
        {"GateSide", {-0.11f, 0, -0.11f}, {0.11f, 1, 0.11f}, 0.002f},
        {"BlobShadow", {-0.5f, 0, -0.5f}, {0.5f, 0, 0.5f}, 1e-3f},
        {"Coin", {-0.5f, -0.04f, -0.5f}, {0.5f, 0.04f, 0.5f}, 2e-3f},
        {"MultiplierMark", {-0.54f, -0.29f, -0.03f}, {0.54f, 0.29f, 0.05f}, 2e-3f},
        {"MeterArrow", {-0.6f, -0.16f, -0.07f}, {0.0f, 0.16f, 0.04f}, 2e-3f},
        {"Star", {-0.48f, -0.41f, -0.14f}, {0.48f, 0.5f, 0.06f}, 0.01f},
        {"NoodleWall", {-2, 0, -0.17f}, {2, 2.5f, 0.17f}, 0.03f},
        {"MachineTube", {-0.36f, 0, -0.36f}, {0.36f, 2.1f, 0.36f}, 0.03f},
        {"MachineBody", {-1.0f, 0, -1.0f}, {1.07f, 2.0f, 1.0f}, 0.05f},
    };
    // Each row has its own tolerance, since rounded shapes meet their stated size less exactly
    // than flat panels do.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const Bounds b = Mesh::Named(c.name)->bounds();
        EXPECT_TRUE(Approximately(b.min(), c.min, c.tolerance))
            << b.min().x << " " << b.min().y << " " << b.min().z;
        EXPECT_TRUE(Approximately(b.max(), c.max, c.tolerance))
            << b.max().x << " " << b.max().y << " " << b.max().z;
    }
    // The head stands on y = 0 and faces -z: its eyes and mouth are at the front, its hair on top.
    const Bounds top = Mesh::Named("HeadTop")->bounds(), jaw = Mesh::Named("HeadJaw")->bounds();
    EXPECT_NEAR(jaw.min().y, 0.0f, 0.02f);
    EXPECT_NEAR(top.max().y, meshes::kHeadHeight + 0.2f, 0.06f);
    EXPECT_LT(top.min().z, -0.6f);
    EXPECT_LT(jaw.max().y, meshes::kHeadJawHinge.y + 0.05f) << "the jaw stays below the hinge";
    EXPECT_GT(top.min().y, meshes::kHeadJawHinge.y - 0.1f) << "the top stays above it, teeth and all";
}

// Walks the tiers in order, comparing the volume of each bounding box with the one before. Each
// must be over 1.15 times larger; the first is compared with 0, so any real volume passes.
TEST(MeshTest, EachGunTierIsBiggerThanTheLastAndShootsFromTheSameMuzzle) {
    float lastVolume = 0.0f;
    for (int tier = 0; tier < meshes::kGunTierCount; ++tier) {
        SCOPED_TRACE(tier);
        auto gun = Mesh::Named(meshes::GunTierName(tier));
        ASSERT_NE(gun, nullptr);
        const Bounds b = gun->bounds();
        const float volume = b.size().x * b.size().y * b.size().z;
        EXPECT_GT(volume, lastVolume * 1.15f);
        lastVolume = volume;
        // The barrels end at the muzzle's depth, centred on it; the grip rests just above y = 0.
        EXPECT_NEAR(b.max().z, meshes::kGunMuzzle.z, 1e-3f);
        EXPECT_NEAR(b.center.x, 0.0f, 1e-3f);
        EXPECT_GT(b.min().y, 0.0f);
        EXPECT_LT(b.min().y, 0.15f);
        // The foremost vertices, within 1e-4 of the muzzle's depth, are averaged. Their mean must
        // match the muzzle point, so a tier with several barrels has to spread them evenly around
        // it.
        Vector3 tipCentre;
        int tips = 0;
        for (const Vector3& v : gun->vertices)
            if (v.z > meshes::kGunMuzzle.z - 1e-4f) {
                tipCentre = tipCentre + v;
                ++tips;
            }
        ASSERT_GT(tips, 0);
        EXPECT_TRUE(Approximately(tipCentre / static_cast<float>(tips), meshes::kGunMuzzle, 0.01f));
    }
    // A tier outside the range is clamped to the nearest end instead of giving the name of a mesh
    // that does not exist.
    EXPECT_EQ(meshes::GunTierName(9), "GunTier4");
    EXPECT_EQ(meshes::GunTierName(-1), "GunTier0");
}

TEST(MeshTest, FadingMeshesCarryTheirFadeInVertexAlpha) {
    // The gate panel: opaque-ish at its foot, faint at its top.
    auto panel = Mesh::Named("GatePanel");
    // Just the bottom and top edges are tested; whatever lies between them is free to fade in its
    // own way.
    for (size_t i = 0; i < panel->vertices.size(); ++i) {
        if (panel->vertices[i].y < 1e-4f) EXPECT_GT(panel->colors[i].a, 0.9f);
        if (panel->vertices[i].y > 1 - 1e-4f) EXPECT_LT(panel->colors[i].a, 0.3f);
    }
    // The shadow: solid black at its centre, gone at its rim.
    auto shadow = Mesh::Named("BlobShadow");
    // The disc is centred on the origin with radius 0.5, so the length of a vertex is its distance
    // from the centre. Red is checked at each vertex, alpha at the centre and the rim.
    for (size_t i = 0; i < shadow->vertices.size(); ++i) {
        const float r = shadow->vertices[i].magnitude();
        EXPECT_EQ(shadow->colors[i].r, 0.0f);
        if (r < 1e-4f) EXPECT_EQ(shadow->colors[i].a, 1.0f);
        if (r > 0.5f - 1e-4f) EXPECT_EQ(shadow->colors[i].a, 0.0f);
    }
}
