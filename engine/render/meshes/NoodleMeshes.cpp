// Noodles and what holds them: the projectile's segments, the end game's strands, the machine walls made of
// noodles, the bottle and the machine's glass tube (both filled along y by the "NoodleFill" material).
#include <cmath>

#include "engine/render/meshes/BuiltInMeshes.h"
#include "engine/render/meshes/MeshAnchors.h"
#include "engine/render/meshes/MeshKit.h"

namespace engine::meshes {

using namespace meshkit;

namespace {
const Color kNoodle = Color::Hex(0xFFF0C2);
}  // namespace

std::shared_ptr<Mesh> BuildNoodleSegment() {
    std::vector<Vector3> path;
    for (int i = 0; i <= 4; ++i) path.push_back({0, 0, kNoodleSegmentLength * static_cast<float>(i) / 4.0f});
    auto m = Tube(path, kNoodleSegmentRadius, 10, true);
    Paint(*m, kNoodle);
    m->RecalculateBounds();
    return m;
}

// A wavy noodle rising along +y from 0 to 1, so a fill along y is its visible length.
std::shared_ptr<Mesh> BuildNoodleStrand() {
    auto m = std::make_shared<Mesh>();
    const int rings = 48, sides = 8;
    const float radius = 0.035f;
    for (int i = 0; i <= rings; ++i) {
        const float t = static_cast<float>(i) / static_cast<float>(rings);
        const Vector3 c{0.06f * std::sin(t * 6.0f * kPi), t, 0.04f * std::cos(t * 4.0f * kPi)};
        for (int s = 0; s <= sides; ++s) {
            const float a = 2.0f * kPi * static_cast<float>(s) / static_cast<float>(sides);
            const Vector3 n{std::cos(a), 0, std::sin(a)};
            AddVertex(*m, c + n * radius, n, {static_cast<float>(s) / static_cast<float>(sides), t});
        }
    }
    const uint32_t stride = sides + 1;
    for (uint32_t i = 0; i < static_cast<uint32_t>(rings); ++i)
        for (uint32_t s = 0; s < static_cast<uint32_t>(sides); ++s) {
            const uint32_t a = i * stride + s;
            AddQuad(*m, a, a + stride, a + stride + 1, a + 1);
        }
    m->RecalculateBounds();
    return m;
}

// A block of wavy noodles across the track, 4 wide, 2.5 high and 0.3 deep, standing on y = 0 and facing -z:
// two layers of strands, the back one set half a strand higher.
std::shared_ptr<Mesh> BuildNoodleWall() {
    auto m = std::make_shared<Mesh>();
    const float width = 4.0f, height = 2.5f, radius = 0.095f, amplitude = 0.025f, spacing = 0.16f;
    const Color shades[3] = {Color::Hex(0xFFE29A), Color::Hex(0xFFD27A), Color::Hex(0xF5C66B)};
    for (int layer = 0; layer < 2; ++layer) {
        const float z = layer == 0 ? -0.15f + radius : 0.15f - radius;
        const float lowest = radius + amplitude + (layer == 0 ? 0.0f : spacing * 0.5f);
        int row = 0;
        for (float y = lowest; y <= height - radius - amplitude + 1e-4f; y += spacing, ++row) {
            std::vector<Vector3> path;
            const int steps = 32;
            const float phase = static_cast<float>(row) * 1.3f + static_cast<float>(layer) * 2.1f;
            const float reach = width * 0.5f - radius;
            for (int i = 0; i <= steps; ++i) {
                const float x = -reach + 2.0f * reach * static_cast<float>(i) / static_cast<float>(steps);
                path.push_back({x, y + amplitude * std::sin(x * 4.0f + phase),
                                z + 0.02f * std::sin(x * 3.0f + phase * 1.7f)});
            }
            m->Append(*Tube(path, radius, 8, true), Matrix4x4::identity(),
                      layer == 1 ? shades[2] : shades[row % 2]);
        }
    }
    m->RecalculateBounds();
    return m;
}

// A noodle bottle standing on y = 0: round body, shoulder, neck (submesh 0, the part a fill shows in) and a
// cap (submesh 1).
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

// The machine's glass tube standing on y = 0 (submesh 0, for the fill) with metal collars at its foot and
// top (submesh 1).
std::shared_ptr<Mesh> BuildMachineTube() {
    auto m = std::make_shared<Mesh>();
    const float r = kMachineTubeRadius, h = kMachineTubeHeight;
    AddLathe(*m, {{0.0f, 0.0f}, {r, 0.0f}, {r, h}, {0.0f, h}}, 24);
    auto collars = std::make_shared<Mesh>();
    collars->Append(
        *Lathe({{0.0f, 0.0f}, {r + 0.08f, 0.0f}, {r + 0.08f, 0.1f}, {r + 0.04f, 0.16f}, {0.0f, 0.16f}}, 24),
        Matrix4x4::identity(), Color::Hex(0x8D99AE));
    collars->Append(
        *Lathe({{0.0f, h - 0.16f}, {r + 0.04f, h - 0.16f}, {r + 0.08f, h - 0.1f}, {r + 0.08f, h}, {0.0f, h}},
               24),
        Matrix4x4::identity(), Color::Hex(0x8D99AE));
    collars->Append(*Sphere(0.12f), Place({0, h + 0.02f, 0}, {}, {1, 0.6f, 1}), Color::Hex(0xFFD23F));
    m->Append(*collars, Matrix4x4::identity(), Color::white(), true);
    m->RecalculateBounds();
    return m;
}

}  // namespace engine::meshes
