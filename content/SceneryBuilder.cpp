#include "content/SceneryBuilder.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "content/LevelSky.h"
#include "content/MachineBuilder.h"
#include "content/SceneryMeshes.h"
#include "content/TrackBuilder.h"
#include "content/TrackObjectLooks.h"
#include "engine/object/GameObject.h"
#include "engine/render/Light.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "engine/spline/Spline.h"

namespace content {

using engine::GameObject;
using engine::Vector3;

namespace {

// The end game's set, the head and the camera that looks at them from -x: no prop stands there (metres in
// the space of the track's end).
constexpr float kSetLeft = -12.0f, kSetRight = 6.0f, kSetBack = -10.0f, kSetFront = 14.0f;
constexpr float kJitter = 0.3f;  // share of `every` by which a prop moves along the track

// A small generator of our own (splitmix64), seeded from the level's name and the row.
class Scatter {
  public:
    Scatter(const std::string& level, size_t row) {
        uint64_t h = 1469598103934665603ull;
        for (char c : level) h = (h ^ static_cast<unsigned char>(c)) * 1099511628211ull;
        state_ = h ^ (0x9E3779B97F4A7C15ull * (row + 1));
    }
    float Next() {  // in [0, 1)
        uint64_t z = (state_ += 0x9E3779B97F4A7C15ull);
        z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
        z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
        z ^= z >> 31;
        return static_cast<float>(z >> 40) / static_cast<float>(1ull << 24);
    }
    float Between(float lo, float hi) { return lo + (hi - lo) * Next(); }

  private:
    uint64_t state_;
};

float Flat(Vector3 v) {
    return std::sqrt(v.x * v.x + v.z * v.z);
}

struct Keepout {
    std::vector<Vector3> machines;  // the bodies beside the track
    bool endGame = false;
    engine::SplineSample end;
};

Keepout KeepoutOf(const LevelLayout& layout, const engine::Spline& track) {
    Keepout k;
    for (const MachinePlacement& m : layout.trackObjects.machines) {
        const float side = m.side == MachineSide::Left ? -1.0f : 1.0f;
        k.machines.push_back(track.EvaluatePosition(m.percent) + Vector3{side * kMachineBodyX, 0, 0});
    }
    if (layout.endGame) {
        k.endGame = true;
        k.end = track.Evaluate(1.0);
    }
    return k;
}

bool Clear(Vector3 at, float reach, float near, const engine::Spline& track, const Keepout& keepout) {
    // Where the track bends, a prop beside one stretch may stand on another.
    const Vector3 nearest = track.EvaluatePosition(track.Project(at));
    if (Flat(at - nearest) < near - 0.01f) return false;
    for (const Vector3& body : keepout.machines)
        if (Flat(at - body) < kSceneryMachineClearance + reach) return false;
    if (keepout.endGame) {
        const Vector3 local = engine::Quaternion::Inverse(keepout.end.rotation) * (at - keepout.end.position);
        if (local.x > kSetLeft - reach && local.x < kSetRight + reach && local.z > kSetBack - reach &&
            local.z < kSetFront + reach)
            return false;
    }
    return true;
}

// The kind's mesh with the row's colour in the vertex colours of its white part, and its self-coloured part
// as it is, in one submesh: the row's props share it and one white material, so they draw in one call.
std::shared_ptr<engine::Mesh> RowMesh(SceneryKind kind, engine::Color color) {
    std::shared_ptr<engine::Mesh> mesh = engine::Mesh::Named(SceneryMeshName(kind))->Clone();
    if (mesh->colors.size() != mesh->vertices.size())
        mesh->colors.assign(mesh->vertices.size(), engine::Color::white());
    const engine::SubMesh tinted = mesh->GetSubMesh(0);
    std::vector<char> done(mesh->vertices.size(), 0);
    for (uint32_t k = tinted.indexStart; k < tinted.indexStart + tinted.indexCount; ++k) {
        const uint32_t v = mesh->indices[k];
        if (v >= done.size() || done[v]) continue;
        done[v] = 1;
        engine::Color& c = mesh->colors[v];
        c = {c.r * color.r, c.g * color.g, c.b * color.b, c.a};
    }
    mesh->submeshes.clear();
    mesh->MarkChanged();
    return mesh;
}

void BuildRow(const SceneryRow& row, size_t index, const std::string& level, const engine::Spline& track,
              const Keepout& keepout, float groundY, GameObject& holder,
              const std::shared_ptr<engine::Material>& white) {
    const std::shared_ptr<engine::Mesh> mesh = RowMesh(row.kind, row.color);
    // A prop's footprint reaches about this far from its foot at scale 1.
    const float footprint = row.kind == SceneryKind::Flag || row.kind == SceneryKind::Lantern ? 0.4f : 1.2f;

    Scatter random(level, index);
    const double length = track.length();
    const double start = row.from * length, end = row.to * length;
    const float first = random.Between(0.0f, static_cast<float>(std::min<double>(row.every, end - start)));
    for (double d = start + first; d <= end; d += row.every) {
        for (float side : {-1.0f, 1.0f}) {
            if ((side < 0 && row.side == ScenerySide::Right) || (side > 0 && row.side == ScenerySide::Left))
                continue;
            const double along = std::clamp(d + row.every * random.Between(-kJitter, kJitter), 0.0, length);
            const float distance = random.Between(row.near, row.far);
            const float scale = random.Between(row.sizeMin, row.sizeMax);
            const float yaw = random.Between(0.0f, 360.0f);
            const engine::SplineSample s = track.Evaluate(along / length);
            Vector3 at = s.position + s.right() * (side * distance);
            at.y = groundY;
            if (!Clear(at, footprint * scale, row.near, track, keepout)) continue;

            GameObject* prop = GameObject::Create(SceneryMeshName(row.kind), holder.transform());
            prop->transform()->SetPosition(at);
            // Pennants fly away from the track; everything else turns any way.
            const Vector3 away = s.right() * side;
            const float heading = std::atan2(-away.z, away.x) * engine::kRad2Deg;
            prop->transform()->SetRotation(
                engine::Quaternion::Euler(0, row.kind == SceneryKind::Flag ? heading : yaw, 0));
            prop->transform()->SetLocalScale(Vector3::one() * scale);
            prop->AddComponent<engine::MeshFilter>()->SetSharedMesh(mesh);
            prop->AddComponent<engine::MeshRenderer>()->SetSharedMaterial(white);
        }
    }
}

}  // namespace

void BuildLevelLook(const LevelLayout& layout, const engine::Spline& track, engine::Transform* parent) {
    const LevelLook& look = layout.look;
    GameObject* sky = GameObject::Create("Sky", parent);
    sky->AddComponent<LevelSky>()->sky = look.sky;
    if (look.sun) {
        GameObject* sun = GameObject::Create("Sun", parent);
        sun->transform()->SetRotation(engine::Quaternion::Euler(50.0f, -30.0f, 0.0f));
        sun->AddComponent<engine::Light>()->SetColor(*look.sun);
    }
    if (look.scenery.empty()) return;

    RegisterSceneryMeshes();
    float groundY = 0.0f;
    for (const Vector3& p : layout.track.points) groundY = std::min(groundY, p.y);
    groundY -= kLawnDrop;
    const Keepout keepout = KeepoutOf(layout, track);
    GameObject* holder = GameObject::Create("Scenery", parent);
    const std::shared_ptr<engine::Material> white = MakeMaterial("Plain", engine::Color::white());
    for (size_t i = 0; i < look.scenery.size(); ++i)
        BuildRow(look.scenery[i], i, layout.name, track, keepout, groundY, *holder, white);
}

}  // namespace content
