#include <gtest/gtest.h>

#include "engine/render/Mesh.h"

using namespace engine;

namespace {

// Every index in range, arrays of equal length, unit normals, submeshes inside the index list.
void ExpectWellFormed(const Mesh& m, const std::string& what) {
    SCOPED_TRACE(what);
    ASSERT_FALSE(m.vertices.empty());
    EXPECT_EQ(m.normals.size(), m.vertices.size());
    EXPECT_EQ(m.uv.size(), m.vertices.size());
    EXPECT_TRUE(m.colors.empty() || m.colors.size() == m.vertices.size());
    EXPECT_EQ(m.indices.size() % 3, 0u);
    for (uint32_t i : m.indices) ASSERT_LT(i, m.vertices.size());
    for (const Vector3& n : m.normals) ASSERT_NEAR(n.magnitude(), 1.0f, 1e-3f);
    // Front faces wind clockwise seen from outside: the face normal agrees with the vertex normals.
    for (size_t t = 0; t + 2 < m.indices.size(); t += 3) {
        const uint32_t a = m.indices[t], b = m.indices[t + 1], c = m.indices[t + 2];
        const Vector3 face = Vector3::Cross(m.vertices[b] - m.vertices[a], m.vertices[c] - m.vertices[a]);
        if (face.sqrMagnitude() < 1e-12f) continue;
        ASSERT_GT(Vector3::Dot(face, m.normals[a] + m.normals[b] + m.normals[c]), 0.0f) << "triangle " << t / 3;
    }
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
        EXPECT_EQ(Mesh::Primitive(c.type), m) << "primitives are shared";
    }
}

TEST(MeshTest, CubeNormalsPointOutOfTheirFaces) {
    auto cube = Mesh::Primitive(PrimitiveType::Cube);
    for (size_t i = 0; i < cube->vertices.size(); ++i)
        EXPECT_NEAR(Vector3::Dot(cube->vertices[i], cube->normals[i]), 0.5f, 1e-4f);
}

TEST(MeshTest, BuiltInNamedMeshesAreWellFormedAndShared) {
    for (const char* name : {"Gun", "Bottle", "NoodleStrand", "Head", "Coin", "Belt"}) {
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
    EXPECT_EQ(m.colors[0], Color::white());
    EXPECT_EQ(m.colors[4], Color::red());
    EXPECT_TRUE(Approximately(m.normals[4], Vector3::forward(), 1e-4f)) << "turned around";
    EXPECT_NEAR(m.bounds().max().z, 5.0f, 1e-4f);
    EXPECT_NEAR(m.bounds().max().x, 1.0f, 1e-4f);
    EXPECT_EQ(m.GetSubMesh(7).indexCount, 0u) << "a slot past the end is empty";

    Mesh mirrored;
    mirrored.Append(*Mesh::Primitive(PrimitiveType::Cube), Matrix4x4::Scale({-1, 1, 1}));
    ExpectWellFormed(mirrored, "mirrored cube keeps its faces facing out");
}

TEST(MeshTest, CloneIsIndependent) {
    auto original = Mesh::Primitive(PrimitiveType::Cube);
    auto copy = original->Clone();
    copy->vertices[0] = {9, 9, 9};
    copy->MarkChanged();
    EXPECT_NE(original->vertices[0], copy->vertices[0]);
    EXPECT_NEAR(copy->bounds().max().x, 9.0f, 1e-4f);
    EXPECT_NEAR(original->bounds().max().x, 0.5f, 1e-4f);
}
