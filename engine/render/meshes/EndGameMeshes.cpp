// The end game's head (a face in two parts so its jaw can open), the meter's arrow and multiplier boards,
// and the small shapes that fly or mark: coin, heart, star and the soft shadow under objects.
#include <cmath>

#include "engine/render/meshes/BuiltInMeshes.h"
#include "engine/render/meshes/MeshAnchors.h"
#include "engine/render/meshes/MeshKit.h"

namespace engine::meshes {

using namespace meshkit;

namespace {

// The head is a ball of kRadius around kCentre, cut at the hinge's height into the top and the jaw.
constexpr float kRadius = 0.62f;
constexpr Vector3 kCentre{0.0f, kHeadHeight - kRadius, 0.0f};
constexpr float kJawGap = 0.015f;

const Color kSkin = Color::Hex(0xF9C49A);
const Color kMouth = Color::Hex(0x8B1E3F);
const Color kLip = Color::Hex(0xE05A6A);
const Color kTooth = Color::Hex(0xFFFDF5);
const Color kDark = Color::Hex(0x2B2D42);

float SphereAngleAt(float y) {
    return std::asin((y - kCentre.y) / kRadius) * kRad2Deg;
}

// A lip: a tube around the front of the face at height y.
std::shared_ptr<Mesh> Lip(float y, float spreadDeg) {
    const float ring = std::sqrt(kRadius * kRadius - (y - kCentre.y) * (y - kCentre.y)) - 0.005f;
    std::vector<Vector3> path;
    for (int i = 0; i <= 12; ++i) {
        const float a = (-spreadDeg + 2.0f * spreadDeg * static_cast<float>(i) / 12.0f) * kDeg2Rad;
        path.push_back({ring * std::sin(a), y, -ring * std::cos(a)});
    }
    return Tube(path, 0.035f, 8, true);
}

// Teeth along the front of the mouth, hanging from (or standing on) height y.
void AddTeeth(Mesh& m, float y, float toothHeight, int count, float spreadDeg, float ring) {
    for (int i = 0; i < count; ++i) {
        const float t = count == 1 ? 0.5f : static_cast<float>(i) / static_cast<float>(count - 1);
        const float a = -spreadDeg + 2.0f * spreadDeg * t;
        const float r = a * kDeg2Rad;
        m.Append(*BevelBox({0.075f, std::fabs(toothHeight), 0.05f}, 0.012f),
                 Place({ring * std::sin(r), y + toothHeight * 0.5f, -ring * std::cos(r)}, {0, -a, 0}),
                 kTooth);
    }
}

// A curl of noodle hair rising from the crown.
std::shared_ptr<Mesh> Curl(float x, float lean) {
    std::vector<Vector3> path;
    for (int i = 0; i <= 10; ++i) {
        const float t = static_cast<float>(i) / 10.0f;
        const float a = t * 1.6f * kPi;
        path.push_back({x + lean * t * 0.12f + 0.06f * std::sin(a),
                        kHeadHeight - 0.04f + 0.2f * t + 0.04f * std::sin(a * 0.5f),
                        -0.02f + 0.06f * std::cos(a) - 0.06f});
    }
    return Tube(path, 0.028f, 6, true);
}

}  // namespace

std::shared_ptr<Mesh> BuildHeadTop() {
    auto m = std::make_shared<Mesh>();
    const float cut = kHeadJawHinge.y;
    auto shell = Arc(kRadius, kCentre.y, SphereAngleAt(cut), 90.0f, 14);
    shell.back().r = 0.0f;
    m->Append(*Lathe(shell, 28), Matrix4x4::identity(), kSkin);
    auto roof = std::make_shared<Mesh>();
    AddDisc(*roof, shell.front().r, cut, false, 28);
    m->Append(*roof, Matrix4x4::identity(), kMouth);
    AddTeeth(*m, cut, -0.07f, 6, 38.0f, shell.front().r - 0.08f);
    m->Append(*Lip(cut + 0.01f, 62.0f), Matrix4x4::identity(), kLip);
    // Eyes with pupils and glints, brows, cheeks, a nose and ears.
    for (float side : {-1.0f, 1.0f}) {
        m->Append(*Sphere(0.15f, 10, 14), Place({side * 0.22f, 0.9f, -0.46f}), Color::white());
        m->Append(*Sphere(0.075f, 8, 10), Place({side * 0.2f, 0.89f, -0.58f}), kDark);
        m->Append(*Sphere(0.024f, 4, 6), Place({side * 0.18f, 0.93f, -0.648f}), Color::white());
        m->Append(*BevelBox({0.2f, 0.045f, 0.06f}, 0.015f),
                  Place({side * 0.23f, 1.09f, -0.48f}, {-20, 0, side * -12}), Color::Hex(0x6B4226));
        m->Append(*Sphere(0.1f, 6, 10), Place({side * 0.38f, 0.7f, -0.46f}, {}, {1, 0.6f, 0.45f}),
                  Color::Hex(0xFF8FA3));
        m->Append(*Sphere(0.13f, 8, 10), Place({side * 0.6f, 0.8f, 0.02f}, {}, {0.45f, 1, 0.8f}), kSkin);
    }
    m->Append(*Sphere(0.075f, 8, 10), Place({0, 0.74f, -0.6f}), Color::Hex(0xF0A878));
    m->Append(*Curl(-0.08f, -1.0f), Matrix4x4::identity(), Color::Hex(0xFFE08A));
    m->Append(*Curl(0.02f, 0.3f), Matrix4x4::identity(), Color::Hex(0xFFE08A));
    m->Append(*Curl(0.12f, 1.0f), Matrix4x4::identity(), Color::Hex(0xFFE08A));
    m->RecalculateBounds();
    return m;
}

std::shared_ptr<Mesh> BuildHeadJaw() {
    auto m = std::make_shared<Mesh>();
    const float top = kHeadJawHinge.y - kJawGap;
    auto bowl = Arc(kRadius, kCentre.y, -90.0f, SphereAngleAt(top), 10);
    bowl.front().r = 0.0f;
    m->Append(*Lathe(bowl, 28), Matrix4x4::identity(), kSkin);
    auto floor = std::make_shared<Mesh>();
    AddDisc(*floor, bowl.back().r, top, true, 28);
    m->Append(*floor, Matrix4x4::identity(), kMouth);
    m->Append(*Sphere(0.5f, 8, 14), Place({0, top, -0.22f}, {}, {0.62f, 0.12f, 0.55f}), Color::Hex(0xFF6F91));
    AddTeeth(*m, top, 0.06f, 4, 26.0f, bowl.back().r - 0.09f);
    m->Append(*Lip(top - 0.012f, 58.0f), Matrix4x4::identity(), kLip);
    m->RecalculateBounds();
    return m;
}

std::shared_ptr<Mesh> BuildHead() {
    auto m = std::make_shared<Mesh>();
    m->Append(*BuildHeadTop(), Matrix4x4::identity());
    m->Append(*BuildHeadJaw(), Matrix4x4::identity());
    m->RecalculateBounds();
    return m;
}

// An arrow pointing along +x with its tip at the origin, 0.6 long, facing -z.
std::shared_ptr<Mesh> BuildMeterArrow() {
    auto m = Extrude({{0.0f, 0.0f},
                      {-0.26f, 0.16f},
                      {-0.26f, 0.065f},
                      {-0.6f, 0.065f},
                      {-0.6f, -0.065f},
                      {-0.26f, -0.065f},
                      {-0.26f, -0.16f}},
                     {-0.22f, 0.0f}, 0.08f, 0.03f);
    Paint(*m, Color::white());
    m->RecalculateBounds();
    return m;
}

namespace {
std::vector<Vector2> RoundedRect(float w, float h, float radius) {
    std::vector<Vector2> out;
    const Vector2 corners[4] = {{w * 0.5f - radius, h * 0.5f - radius},
                                {-w * 0.5f + radius, h * 0.5f - radius},
                                {-w * 0.5f + radius, -h * 0.5f + radius},
                                {w * 0.5f - radius, -h * 0.5f + radius}};
    for (int c = 0; c < 4; ++c)
        for (int i = 0; i <= 4; ++i) {
            const float a = (90.0f * static_cast<float>(c) + 22.5f * static_cast<float>(i)) * kDeg2Rad;
            out.push_back({corners[c].x + radius * std::cos(a), corners[c].y + radius * std::sin(a)});
        }
    return out;
}
}  // namespace

// A board 1 x 0.5 facing -z, centred: a white plate (the material colours it) in a darker frame.
std::shared_ptr<Mesh> BuildMultiplierMark() {
    auto m = std::make_shared<Mesh>();
    m->Append(*Extrude(RoundedRect(1.0f, 0.5f, 0.1f), {0, 0}, 0.06f), Matrix4x4::identity(), Color::white());
    m->Append(*Extrude(RoundedRect(1.08f, 0.58f, 0.13f), {0, 0}, 0.04f), Place({0, 0, 0.03f}),
              Color(0.55f, 0.55f, 0.6f));
    m->RecalculateBounds();
    return m;
}

// A coin of diameter 1 lying flat (its faces towards ±y), 0.08 thick, with a raised rim; white, so the
// material gives it its gold.
std::shared_ptr<Mesh> BuildCoin() {
    auto m = std::make_shared<Mesh>();
    m->Append(*Lathe({{0.0f, -0.03f},
                      {0.38f, -0.03f},
                      {0.41f, -0.04f},
                      {0.48f, -0.04f},
                      {0.5f, -0.02f},
                      {0.5f, 0.02f},
                      {0.48f, 0.04f},
                      {0.41f, 0.04f},
                      {0.38f, 0.03f},
                      {0.0f, 0.03f}},
                     28),
              Matrix4x4::identity(), Color::white());
    m->RecalculateBounds();
    return m;
}

// A puffy heart about 1 wide facing -z, centred.
std::shared_ptr<Mesh> BuildHeart() {
    std::vector<Vector2> outline;
    const int points = 28;
    for (int i = 0; i < points; ++i) {
        const float t = 2.0f * kPi * static_cast<float>(i) / static_cast<float>(points);
        const float s = std::sin(t);
        outline.push_back({16.0f * s * s * s / 32.0f, (13.0f * std::cos(t) - 5.0f * std::cos(2 * t) -
                                                       2.0f * std::cos(3 * t) - std::cos(4 * t)) /
                                                              32.0f +
                                                          0.05f});
    }
    auto m = Extrude(outline, {0.0f, 0.0f}, 0.22f, 0.12f);
    Paint(*m, Color::Hex(0xFF4D6D));
    m->RecalculateBounds();
    return m;
}

// A five-pointed star 1 across facing -z, centred, one point up, gold.
std::shared_ptr<Mesh> BuildStar() {
    std::vector<Vector2> outline;
    for (int i = 0; i < 10; ++i) {
        const float a = (90.0f + 36.0f * static_cast<float>(i)) * kDeg2Rad;
        const float r = i % 2 == 0 ? 0.5f : 0.21f;
        outline.push_back({r * std::cos(a), r * std::sin(a)});
    }
    auto m = Extrude(outline, {0, 0}, 0.12f, 0.08f);
    Paint(*m, Color::Hex(0xFFD23F));
    m->RecalculateBounds();
    return m;
}

// A soft round shadow: a disc of diameter 1 on y = 0 facing up, black, its vertex alpha falling from 1 at the
// centre to 0 at the rim.
std::shared_ptr<Mesh> BuildBlobShadow() {
    auto m = std::make_shared<Mesh>();
    const struct {
        float r, alpha;
    } rings[] = {{0.0f, 1.0f}, {0.18f, 0.9f}, {0.3f, 0.62f}, {0.4f, 0.3f}, {0.46f, 0.1f}, {0.5f, 0.0f}};
    const int segments = 24;
    for (size_t k = 0; k + 1 < std::size(rings); ++k)
        for (int s = 0; s < segments; ++s) {
            const float a0 = 2.0f * kPi * static_cast<float>(s) / segments,
                        a1 = 2.0f * kPi * static_cast<float>(s + 1) / segments;
            const uint32_t first = static_cast<uint32_t>(m->vertices.size());
            const Vector3 p[4] = {{rings[k].r * std::cos(a0), 0, rings[k].r * std::sin(a0)},
                                  {rings[k + 1].r * std::cos(a0), 0, rings[k + 1].r * std::sin(a0)},
                                  {rings[k + 1].r * std::cos(a1), 0, rings[k + 1].r * std::sin(a1)},
                                  {rings[k].r * std::cos(a1), 0, rings[k].r * std::sin(a1)}};
            if (k == 0)
                AddFacingTriangle(*m, p[0], p[1], p[2], Vector3::up());
            else
                AddFacingQuad(*m, p[0], p[1], p[2], p[3], Vector3::up());
            m->colors.resize(m->vertices.size());
            for (uint32_t v = first; v < m->vertices.size(); ++v) {
                const float r = m->vertices[v].magnitude();
                m->uv[v] = {m->vertices[v].x + 0.5f, m->vertices[v].z + 0.5f};
                m->colors[v] =
                    Color::black().WithAlpha(r < rings[k].r + 1e-4f ? rings[k].alpha : rings[k + 1].alpha);
            }
        }
    m->RecalculateBounds();
    return m;
}

}  // namespace engine::meshes
