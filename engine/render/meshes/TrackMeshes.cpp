// Objects along the track: gate panels and posts, the noodle machine and the conveyor lane.
#include <cmath>

#include "engine/render/meshes/BuiltInMeshes.h"
#include "engine/render/meshes/MeshKit.h"

namespace engine::meshes {

using namespace meshkit;

// A 1 x 1 panel standing on y = 0 and facing -z, white, fading from nearly opaque at its foot to faint at its
// top through the vertex alpha, so the material colour (and its alpha) tints and fades all of it.
std::shared_ptr<Mesh> BuildGatePanel() {
    auto m = std::make_shared<Mesh>();
    const struct { float y, alpha; } rows[] = {{0.0f, 0.95f}, {0.07f, 0.85f}, {0.5f, 0.55f}, {1.0f, 0.22f}};
    for (size_t i = 0; i + 1 < std::size(rows); ++i) {
        const uint32_t first = static_cast<uint32_t>(m->vertices.size());
        AddFacingQuad(*m, {-0.5f, rows[i].y, 0}, {0.5f, rows[i].y, 0}, {0.5f, rows[i + 1].y, 0},
                      {-0.5f, rows[i + 1].y, 0}, Vector3::back());
        for (uint32_t v = first; v < m->vertices.size(); ++v) {
            const bool top = m->vertices[v].y > rows[i].y + 1e-5f;
            m->uv[v] = {m->vertices[v].x + 0.5f, m->vertices[v].y};
            m->colors.resize(m->vertices.size(), Color::white());
            m->colors[v] = Color::white().WithAlpha(top ? rows[i + 1].alpha : rows[i].alpha);
        }
    }
    m->RecalculateBounds();
    return m;
}

// A round post 1 high standing on y = 0: a foot, the shaft and a knob, white so the material colours it.
std::shared_ptr<Mesh> BuildGateSide() {
    auto m = std::make_shared<Mesh>();
    m->Append(*Lathe({{0.0f, 0.0f},
                      {0.11f, 0.0f},
                      {0.11f, 0.04f},
                      {0.07f, 0.07f},
                      {0.065f, 0.1f},
                      {0.065f, 0.92f},
                      {0.085f, 0.95f},
                      {0.085f, 0.98f},
                      {0.06f, 1.0f},
                      {0.0f, 1.0f}},
                     16),
              Matrix4x4::identity(), Color::white());
    m->RecalculateBounds();
    return m;
}

// The noodle machine, about 2 x 2 x 2, standing on y = 0 with its output mouth and gauge facing -z: a dark
// plinth, a teal body with a yellow band, a funnel on top, a pipe on its right and two lamps.
std::shared_ptr<Mesh> BuildMachineBody() {
    auto m = std::make_shared<Mesh>();
    const Color slate = Color::Hex(0x3D405B), teal = Color::Hex(0x2EC4B6), yellow = Color::Hex(0xFFD23F),
                orange = Color::Hex(0xFF9F1C), dark = Color::Hex(0x22223B), steel = Color::Hex(0x9AA5B1);
    m->Append(*BevelBox({2.0f, 0.2f, 2.0f}, 0.05f), Place({0, 0.1f, 0}), slate);
    m->Append(*BevelBox({1.8f, 1.3f, 1.7f}, 0.12f), Place({0, 0.85f, 0}), teal);
    m->Append(*BevelBox({1.86f, 0.1f, 1.76f}, 0.03f), Place({0, 1.48f, 0}), yellow);
    m->Append(*Lathe({{0.0f, 1.52f},
                      {0.3f, 1.52f},
                      {0.72f, 1.94f},
                      {0.74f, 2.0f},
                      {0.66f, 2.0f},
                      {0.27f, 1.6f},
                      {0.0f, 1.6f}},
                     20),
              Matrix4x4::identity(), orange);
    // The output mouth: a dark opening in a yellow frame.
    m->Append(*BevelBox({1.12f, 0.62f, 0.04f}, 0.015f), Place({0, 0.58f, -0.865f}), yellow);
    m->Append(*BevelBox({0.96f, 0.48f, 0.04f}, 0.01f), Place({0, 0.58f, -0.88f}), dark);
    // A gauge with its needle.
    m->Append(*Cylinder(0.19f, 0.05f, 20), AlongZ({-0.5f, 1.13f, -0.865f}), slate);
    m->Append(*Cylinder(0.155f, 0.04f, 20), AlongZ({-0.5f, 1.13f, -0.885f}), Color::white());
    m->Append(*Box({0.025f, 0.13f, 0.02f}), Place({-0.47f, 1.17f, -0.91f}, {0, 0, -30}),
              Color::Hex(0xEF476F));
    // Bolts at the front corners.
    for (float x : {-0.78f, 0.78f})
        for (float y : {0.36f, 1.34f}) m->Append(*Sphere(0.045f, 6, 8), Place({x, y, -0.86f}), yellow);
    // A pipe looping from the body's right side up to its top.
    m->Append(*Tube({{0.85f, 0.45f, 0.3f},
                     {0.97f, 0.47f, 0.3f},
                     {1.0f, 0.6f, 0.3f},
                     {1.0f, 1.25f, 0.3f},
                     {0.97f, 1.38f, 0.3f},
                     {0.85f, 1.4f, 0.3f}},
                    0.06f, 10, false),
              Matrix4x4::identity(), steel);
    // Two lamps on the top front corners.
    m->Append(*Sphere(0.08f, 8, 10), Place({-0.68f, 1.6f, -0.66f}), Color::Hex(0xEF476F));
    m->Append(*Sphere(0.08f, 8, 10), Place({0.68f, 1.6f, -0.66f}), Color::Hex(0x7CFC8A));
    m->RecalculateBounds();
    return m;
}

// A conveyor lane 1 wide and 1 long along +z: the frame (submesh 0) and the belt surface (submesh 1).
std::shared_ptr<Mesh> BuildBelt() {
    auto m = std::make_shared<Mesh>();
    m->Append(*Box({0.1f, 0.2f, 1.0f}), Matrix4x4::Translate({-0.55f, 0.05f, 0.5f}));
    m->Append(*Box({0.1f, 0.2f, 1.0f}), Matrix4x4::Translate({0.55f, 0.05f, 0.5f}));
    m->Append(*Box({1.18f, 0.08f, 1.0f}), Matrix4x4::Translate({0, -0.04f, 0.5f}));
    auto surface = std::make_shared<Mesh>();
    AddPlane(*surface, 1.0f, 1);
    m->Append(*surface, Matrix4x4::Translate({0, 0.01f, 0.5f}), Color::white(), true);
    m->RecalculateBounds();
    return m;
}

}  // namespace engine::meshes
