/*
 * Makes the props out of spheres, cylinders, tubes, cones and turned or extruded outlines, with
 * one builder function per kind. A builder gathers the shapes that take the row's colour into one
 * mesh and, for kinds that need it, the shapes with fixed colours into another; TwoParts then
 * facets both and joins them in that order. One table ties each kind to its mesh name and builder.
 * Registration and name lookup both read that table, so the two agree on names, but asking for a
 * name does not register the mesh.
 */
#include "content/SceneryMeshes.h"

#include <cmath>
#include <memory>

#include "engine/render/Mesh.h"
#include "engine/render/meshes/MeshKit.h"

namespace content {

using engine::Color;
using engine::Mesh;
using engine::Vector2;
using engine::Vector3;
using namespace engine::meshkit;

namespace {

// A copy of `mesh` where every triangle has its own corners and its face's normal: the faceted look.
std::shared_ptr<Mesh> Faceted(const Mesh& mesh) {
    auto out = std::make_shared<Mesh>();
    // Colours are optional on the source, but uv is read for every corner kept, so a mesh passed
    // in needs one uv per vertex.
    const bool coloured = !mesh.colors.empty();
    for (size_t t = 0; t + 2 < mesh.indices.size(); t += 3) {
        const uint32_t i[3] = {mesh.indices[t], mesh.indices[t + 1], mesh.indices[t + 2]};
        const Vector3 a = mesh.vertices[i[0]], b = mesh.vertices[i[1]], c = mesh.vertices[i[2]];
        Vector3 n = Vector3::Cross(b - a, c - a);
        // Corners that coincide or lie in a line give a cross product near zero, which has no
        // usable direction to normalise. The skip comes before any corner is pushed, so vertices,
        // indices and colours stay in step.
        if (n.sqrMagnitude() < 1e-12f) continue;
        n = n.normalized();
        for (uint32_t k : i) {
            out->indices.push_back(AddVertex(*out, mesh.vertices[k], n, mesh.uv[k]));
            if (coloured) out->colors.push_back(mesh.colors[k]);
        }
    }
    out->RecalculateBounds();
    return out;
}

// A cone standing on `base`, closed underneath.
std::shared_ptr<Mesh> Cone(float radius, float base, float top, int segments) {
    // The profile is a list of radius and height pairs turned about the y axis: the middle of the
    // base, its rim, then the tip.
    return Lathe({{0.0f, base}, {radius, base}, {0.0f, top}}, segments);
}

// A mesh of two parts: `tinted` (white, coloured by the material) and `detail` (its own colours, may be
// empty), each faceted.
std::shared_ptr<Mesh> TwoParts(const Mesh& tinted, const Mesh* detail) {
    auto m = std::make_shared<Mesh>();
    // The tinted part has to go in first, because submesh 0 is the one that takes the row's
    // colour. With no detail the mesh keeps a single submesh.
    m->Append(*Faceted(tinted), engine::Matrix4x4::identity());
    if (detail) m->Append(*Faceted(*detail), engine::Matrix4x4::identity(), Color::white(), true);
    m->RecalculateBounds();
    return m;
}

// Pushes each vertex of a low sphere in or out by a fixed pattern, so rocks and bushes read as lumps.
void Lumpy(Mesh& m, float amount) {
    // The factor k stays within -1 and 1, so an amount of 0.12 scales a vertex by 0.88 to 1.12,
    // measured from the mesh's origin and not from each sphere's centre. It depends on position
    // alone, so vertices that share a spot move together and no cracks open. Normals are left
    // stale here; Faceted works them out again, so this must run before TwoParts.
    for (size_t i = 0; i < m.vertices.size(); ++i) {
        Vector3& v = m.vertices[i];
        const float k = std::sin(v.x * 7.1f + v.y * 3.3f) * std::cos(v.z * 5.7f - v.y * 2.1f);
        v = v * (1.0f + amount * k);
    }
}

const Color kBark = Color::Hex(0x8B5A2B);
const Color kPalmBark = Color::Hex(0xB7865A);
const Color kPole = Color::Hex(0x8E9AA6);
const Color kGold = Color::Hex(0xFFC83D);
const Color kDark = Color::Hex(0x3A2E2A);
const Color kCream = Color::Hex(0xF6E7C8);
const Color kNoodle = Color::Hex(0xF7E08A);
const Color kWood = Color::Hex(0xA0703C);
const Color kLeafDark = Color::Hex(0x3E7B35);

std::shared_ptr<Mesh> Tree() {
    Mesh crown, trunk;
    // The biggest ball sets the height: its centre at 2.4 plus its radius of 1.1 puts the top at
    // 3.5.
    crown.Append(*Sphere(1.1f, 4, 7), Place({0, 2.4f, 0}));
    crown.Append(*Sphere(0.8f, 4, 6), Place({0.6f, 2.0f, 0.25f}, {0, 30, 0}));
    crown.Append(*Sphere(0.75f, 4, 6), Place({-0.55f, 2.1f, -0.35f}, {0, 70, 0}));
    // Cylinders are centred on their place, so half the height lifts the foot to y = 0. The trunk
    // ends at 1.8, inside the crown, whose lowest point is 1.3.
    trunk.Append(*Cylinder(0.18f, 1.8f, 6), Place({0, 0.9f, 0}), kBark);
    return TwoParts(crown, &trunk);
}

std::shared_ptr<Mesh> Pine() {
    Mesh cones, trunk;
    // Each cone starts below the tip of the one under it (1.6 under 2.4, then 2.5 under 3.2),
    // which leaves no gap. The 25 degree turns are about half of a seven-sided cone's 51.4 degree
    // step, so the edges of neighbouring cones do not line up.
    cones.Append(*Cone(1.25f, 0.7f, 2.4f, 7), Place({}));
    cones.Append(*Cone(1.0f, 1.6f, 3.2f, 7), Place({}, {0, 25, 0}));
    cones.Append(*Cone(0.72f, 2.5f, 4.0f, 7), Place({}, {0, 50, 0}));
    trunk.Append(*Cylinder(0.16f, 0.9f, 6), Place({0, 0.45f, 0}), kBark);
    return TwoParts(cones, &trunk);
}

std::shared_ptr<Mesh> Palm() {
    Mesh leaves, trunk;
    std::vector<Vector3> path;
    for (int i = 0; i <= 6; ++i) {
        const float t = static_cast<float>(i) / 6.0f;
        // The sideways shift grows with the square of t, so the trunk leaves the ground upright
        // and bends more towards the top: x is 0.175 halfway up and 0.7 at the end.
        path.push_back({0.7f * t * t, 3.6f * t, 0});
    }
    trunk.Append(*Tube(path, 0.17f, 6, false), engine::Matrix4x4::identity(), kPalmBark);
    const Vector3 top = path.back();
    // A leaf: a long outline laid flat, pointing out from the top and drooping at the tip.
    const std::vector<Vector2> outline = {{0, 0},    {0.5f, 0.34f},  {1.3f, 0.32f},
                                          {2.2f, 0}, {1.3f, -0.32f}, {0.5f, -0.34f}};
    const std::shared_ptr<Mesh> leaf = Extrude(outline, {1.0f, 0}, 0.05f);
    // The outline is drawn in the xy plane; this quarter turn about x lays it flat while its
    // length still runs along +x.
    const engine::Quaternion flat = engine::Quaternion::Euler(90, 0, 0);
    for (int i = 0; i < 7; ++i) {
        const float droop = i % 2 == 0 ? 32.0f : 48.0f;
        // The rightmost turn acts first: lay the leaf flat, tip it down about z, then swing it
        // round the trunk. Swinging before tipping would droop the leaves in the wrong directions.
        // Seven steps of 51.4 degrees make 359.8, close to a full circle.
        const engine::Quaternion turn = engine::Quaternion::Euler(0, static_cast<float>(i) * 51.4f, 0) *
                                        engine::Quaternion::Euler(0, 0, -droop) * flat;
        leaves.Append(*leaf, engine::Matrix4x4::TRS(top, turn, Vector3::one()));
    }
    // Covers the point where the leaves meet, since all of them start at the trunk's top.
    leaves.Append(*Sphere(0.25f, 3, 5), Place(top + Vector3{0, -0.1f, 0}));
    return TwoParts(leaves, &trunk);
}

std::shared_ptr<Mesh> Bush() {
    Mesh m;
    m.Append(*Sphere(0.6f, 4, 7), Place({0, 0.45f, 0}));
    m.Append(*Sphere(0.45f, 4, 6), Place({0.55f, 0.32f, 0.1f}));
    m.Append(*Sphere(0.42f, 4, 6), Place({-0.5f, 0.3f, -0.15f}));
    Lumpy(m, 0.12f);
    return TwoParts(m, nullptr);
}

std::shared_ptr<Mesh> Rock() {
    Mesh m;
    // The squash makes the half height 0.7 * 0.75 = 0.525 around a centre at 0.35, so the rock
    // reaches below the ground and does not balance on a point.
    m.Append(*Sphere(0.7f, 4, 6), Place({0, 0.35f, 0}, {}, {1.2f, 0.75f, 1.0f}));
    m.Append(*Sphere(0.4f, 3, 5), Place({0.7f, 0.15f, 0.3f}, {20, 0, 0}, {1.0f, 0.7f, 1.0f}));
    Lumpy(m, 0.18f);
    return TwoParts(m, nullptr);
}

std::shared_ptr<Mesh> Cactus() {
    Mesh body, flower;
    body.Append(*Tube({{0, 0, 0}, {0, 2.2f, 0}}, 0.3f, 7, true), engine::Matrix4x4::identity());
    // Both arms start 0.25 from the axis, within the body's radius of 0.3, so their open joints
    // stay hidden inside it.
    body.Append(*Tube({{0.25f, 0.9f, 0}, {0.7f, 0.95f, 0}, {0.72f, 1.6f, 0}}, 0.18f, 6, true),
                engine::Matrix4x4::identity());
    body.Append(*Tube({{-0.25f, 1.3f, 0}, {-0.6f, 1.32f, 0}, {-0.62f, 1.85f, 0}}, 0.16f, 6, true),
                engine::Matrix4x4::identity());
    flower.Append(*Sphere(0.14f, 3, 5), Place({0, 2.5f, 0}), Color::Hex(0xFF7FB0));
    return TwoParts(body, &flower);
}

std::shared_ptr<Mesh> Mushroom() {
    Mesh cap, rest;
    cap.Append(*Lathe({{0.0f, 1.0f}, {0.95f, 1.0f}, {0.85f, 1.35f}, {0.55f, 1.62f}, {0.0f, 1.72f}}, 9),
               engine::Matrix4x4::identity());
    // The stem ends at 1.05, just above the cap's flat underside at 1.0, so the two overlap.
    rest.Append(*Lathe({{0.0f, 0.0f}, {0.3f, 0.0f}, {0.24f, 0.5f}, {0.22f, 1.05f}, {0.0f, 1.05f}}, 7),
                engine::Matrix4x4::identity(), kCream);
    const Vector3 spots[] = {{0.5f, 1.45f, 0.2f},
                             {-0.3f, 1.55f, 0.35f},
                             {0.05f, 1.62f, -0.3f},
                             {-0.55f, 1.36f, -0.25f},
                             {0.3f, 1.4f, -0.6f}};
    for (const Vector3& s : spots)
        rest.Append(*Sphere(0.12f, 3, 5), Place(s, {}, {1, 0.5f, 1}), Color::white());
    return TwoParts(cap, &rest);
}

std::shared_ptr<Mesh> Bamboo() {
    Mesh stalks, leaves;
    const struct {
        float x, z, height;
    } canes[] = {
        {0, 0, 4.6f}, {0.35f, 0.2f, 3.8f}, {-0.3f, 0.3f, 4.2f}, {0.1f, -0.35f, 3.4f}, {-0.25f, -0.2f, 5.0f}};
    for (const auto& c : canes) {
        stalks.Append(*Cylinder(0.07f, c.height, 5), Place({c.x, c.height / 2, c.z}));
        // One ring every 0.8 m, stopping short of the tip: the 3.4 m cane gets four, the 5.0 m
        // cane six. They go into the stalks mesh and so take the row's colour too.
        for (float y = 0.8f; y < c.height; y += 0.8f)
            stalks.Append(*Cylinder(0.09f, 0.06f, 5), Place({c.x, y, c.z}));
        // The box is centred on its place, so the shift of half its length brings its inner end to
        // the cane.
        leaves.Append(*Box({0.5f, 0.02f, 0.12f}), Place({c.x + 0.25f, c.height - 0.3f, c.z}, {0, 20, -25}),
                      kLeafDark);
        leaves.Append(*Box({0.45f, 0.02f, 0.11f}), Place({c.x - 0.22f, c.height - 0.7f, c.z}, {0, -30, 25}),
                      kLeafDark);
    }
    return TwoParts(stalks, &leaves);
}

std::shared_ptr<Mesh> Bowl() {
    Mesh bowl, rest;
    // The profile climbs the outside to the rim at 0.86, then comes back down the inside to a
    // floor at 0.4, which gives the wall its thickness in one closed shape.
    bowl.Append(*Lathe({{0.0f, 0.0f},
                        {0.32f, 0.0f},
                        {0.34f, 0.08f},
                        {0.6f, 0.2f},
                        {0.8f, 0.45f},
                        {0.86f, 0.62f},
                        {0.8f, 0.62f},
                        {0.72f, 0.46f},
                        {0.0f, 0.4f}},
                       12),
                engine::Matrix4x4::identity());
    // The broth's radius of 0.76 just fits: the inner wall is about 0.765 wide at this height. A
    // wider disc would poke through the bowl.
    rest.Append(*Lathe({{0.0f, 0.55f}, {0.76f, 0.55f}, {0.74f, 0.58f}, {0.0f, 0.6f}}, 12),
                engine::Matrix4x4::identity(), kNoodle);
    // Noodles lifted out of the broth by a pair of chopsticks.
    for (int i = 0; i < 4; ++i) {
        // The four strands start at x = -0.12, -0.04, 0.04 and 0.12 on the broth and meet at 0.02,
        // up where the chopsticks hold them.
        const float x = -0.12f + 0.08f * static_cast<float>(i);
        rest.Append(*Tube({{x, 0.58f, 0.1f}, {x * 0.6f, 0.9f, 0.05f}, {0.02f, 1.25f, 0}}, 0.035f, 4, true),
                    engine::Matrix4x4::identity(), kNoodle);
    }
    for (float x : {-0.06f, 0.08f})
        rest.Append(*Box({0.05f, 1.3f, 0.05f}), Place({x + 0.25f, 1.2f, 0}, {0, 0, 28}), kWood);
    rest.Append(*Lathe({{0.86f, 0.6f}, {0.88f, 0.64f}, {0.8f, 0.64f}}, 12), engine::Matrix4x4::identity(),
                Color::white());
    return TwoParts(bowl, &rest);
}

std::shared_ptr<Mesh> Lantern() {
    Mesh body, rest;
    body.Append(*Lathe({{0.0f, 1.95f},
                        {0.22f, 1.98f},
                        {0.32f, 2.15f},
                        {0.34f, 2.3f},
                        {0.32f, 2.45f},
                        {0.22f, 2.62f},
                        {0.0f, 2.65f}},
                       8),
                engine::Matrix4x4::identity());
    rest.Append(*Cylinder(0.06f, 1.9f, 6), Place({0, 0.95f, 0}), kDark);
    // The two dark discs close the paper body: this one spans 1.90 to 1.98 and hides its lower
    // end, the next starts at 2.62 where the body narrows again.
    rest.Append(*Cylinder(0.2f, 0.08f, 8), Place({0, 1.94f, 0}), kDark);
    rest.Append(*Cylinder(0.2f, 0.08f, 8), Place({0, 2.66f, 0}), kDark);
    rest.Append(*Cylinder(0.05f, 0.2f, 5), Place({0, 2.8f, 0}), kGold);
    rest.Append(*Cylinder(0.25f, 0.1f, 8), Place({0, 0.05f, 0}), kDark);
    return TwoParts(body, &rest);
}

std::shared_ptr<Mesh> Flag() {
    Mesh cloth, pole;
    // A pennant flying along +x from the top of the pole, with a kink in it.
    cloth.Append(*Extrude({{0, 0.42f}, {0.55f, 0.28f}, {1.15f, 0.05f}, {0.55f, -0.12f}, {0, -0.3f}},
                          {0.3f, 0.06f}, 0.03f),
                 Place({0.05f, 3.0f, 0}));
    pole.Append(*Cylinder(0.05f, 3.5f, 6), Place({0, 1.75f, 0}), kPole);
    pole.Append(*Sphere(0.09f, 3, 5), Place({0, 3.55f, 0}), kGold);
    pole.Append(*Cylinder(0.16f, 0.12f, 6), Place({0, 0.06f, 0}), kPole);
    return TwoParts(cloth, &pole);
}

struct KindMesh {
    SceneryKind kind;
    const char* name;
    std::shared_ptr<Mesh> (*build)();
};

// A new SceneryKind needs a row here, or it will show as the first entry.
const KindMesh kKinds[] = {
    {SceneryKind::Tree, "SceneryTree", Tree},
    {SceneryKind::Pine, "SceneryPine", Pine},
    {SceneryKind::Palm, "SceneryPalm", Palm},
    {SceneryKind::Bush, "SceneryBush", Bush},
    {SceneryKind::Rock, "SceneryRock", Rock},
    {SceneryKind::Cactus, "SceneryCactus", Cactus},
    {SceneryKind::Mushroom, "SceneryMushroom", Mushroom},
    {SceneryKind::Bamboo, "SceneryBamboo", Bamboo},
    {SceneryKind::Bowl, "SceneryBowl", Bowl},
    {SceneryKind::Lantern, "SceneryLantern", Lantern},
    {SceneryKind::Flag, "SceneryFlag", Flag},
};

// Falls back to the first row, the tree, for a kind the table lacks, so callers get a valid entry
// either way. The reference points into a constant table and stays good.
const KindMesh& Of(SceneryKind kind) {
    for (const KindMesh& k : kKinds)
        if (k.kind == kind) return k;
    return kKinds[0];
}

}  // namespace

std::string SceneryMeshName(SceneryKind kind) {
    return Of(kind).name;
}

void RegisterSceneryMeshes() {
    // A local static is initialised once, even when several threads arrive together, so the loop
    // runs on the first call only.
    static const bool registered = [] {
        for (const KindMesh& k : kKinds) Mesh::Register(k.name, k.build);
        return true;
    }();
    (void)registered;
}

}  // namespace content
