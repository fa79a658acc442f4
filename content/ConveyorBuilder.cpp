/*
 * Builds the lane as one GameObject with one mesh, two materials and a MachinePlatformCreator,
 * which is handed the platform template and the lane's renderer. LaneMesh gathers the rails and
 * slabs of every span in one mesh and the belts in another, then joins them as two submeshes. The
 * material list has to keep that order, frame first and belt second. BuildPlatform is not called
 * from here directly; it is registered as the template's build function.
 */
#include "content/ConveyorBuilder.h"

#include "content/TrackObjectLooks.h"
#include "engine/math/Matrix4x4.h"
#include "engine/object/GameObject.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "engine/spline/Spline.h"
#include "track/MachinePlatform.h"
#include "track/MachinePlatformCreator.h"

namespace content {

using engine::GameObject;
using engine::Matrix4x4;
using engine::Mesh;
using engine::Quaternion;

namespace {

constexpr float kX = MachinePlatformCreator::LANE_X;

void BuildPlatform(GameObject& root) {
    root.AddComponent<MachinePlatform>();
    auto* body = root.AddComponent<engine::Rigidbody>();
    body->SetIsKinematic(true);
    body->SetUseGravity(false);
    auto* box = root.AddComponent<engine::BoxCollider>();
    box->SetIsTrigger(true);
    // With its centre at 0.2, the box reaches from the platform's origin up to y 0.4.
    box->SetSize({0.9f, 0.4f, 0.9f});
    box->SetCenter({0, 0.2f, 0});
    AddMeshLook(root, "Tray", Mesh::Primitive(engine::PrimitiveType::Cube),
                {MakeMaterial("Plain", palette::kTray)}, {{0.9f, 0.08f, 0.9f}, {0, 0.1f, 0}});
    root.transform()->ReserveChildren(root.transform()->childCount() + 1);  // the bottle it carries
}

// Takes just the z of each span's ends from the track and keeps x at kX, so a span fits where the
// track runs along +z. A lane's `from` must lie before its `to`, or length turns negative.
std::shared_ptr<Mesh> LaneMesh(const std::vector<ConveyorLane>& lanes, const engine::Spline& track) {
    auto frame = std::make_shared<Mesh>();
    auto belt = std::make_shared<Mesh>();
    const std::shared_ptr<Mesh> cube = Mesh::Primitive(engine::PrimitiveType::Cube);
    const std::shared_ptr<Mesh> plane = Mesh::Primitive(engine::PrimitiveType::Plane);
    for (const ConveyorLane& lane : lanes) {
        const float z0 = track.EvaluatePosition(lane.from).z, z1 = track.EvaluatePosition(lane.to).z;
        const float mid = (z0 + z1) / 2, length = z1 - z0;
        // Each rail is 0.1 wide and centred 0.55 from the lane's middle, so its inner face meets
        // the belt's edge at 0.5.
        for (float side : {-1.0f, 1.0f})
            frame->Append(*cube, Matrix4x4::TRS({kX + side * (kLaneWidth / 2 + 0.05f), 0.08f, mid},
                                                Quaternion::identity(), {0.1f, 0.16f, length}));
        // 1.2 wide, to reach the outer faces of both rails; its top is at y 0, just under the belt
        // at 0.01.
        frame->Append(*cube, Matrix4x4::TRS({kX, -0.03f, mid}, Quaternion::identity(),
                                            {kLaneWidth + 0.2f, 0.06f, length}));
        const size_t first = belt->vertices.size();
        belt->Append(*plane, Matrix4x4::TRS({kX, 0.01f, mid}, Quaternion::identity(),
                                            {kLaneWidth / 10, 1, length / 10}));
        // Remaps just the vertices this span added. v follows z and not the span's length (z 6
        // gives v 3), so the texture keeps one scale on short and long spans.
        for (size_t i = first; i < belt->vertices.size(); ++i)
            belt->uv[i].y = belt->vertices[i].z / kBeltMetresPerV;
    }
    auto mesh = std::make_shared<Mesh>();
    mesh->SetName("ConveyorLane");
    mesh->Append(*frame, Matrix4x4::identity());
    mesh->Append(*belt, Matrix4x4::identity(), engine::Color::white(), true);
    mesh->RecalculateBounds();
    return mesh;
}

}  // namespace

const engine::Template& PlatformTemplate() {
    if (const engine::Template* t = engine::TemplateRegistry::Find(kPlatformTemplate)) return *t;
    engine::TemplateRegistry::Register({kPlatformTemplate, BuildPlatform, true});
    return *engine::TemplateRegistry::Find(kPlatformTemplate);
}

GameObject* BuildConveyor(const std::vector<ConveyorLane>& lanes, const engine::Spline& track,
                          engine::Transform* parent) {
    GameObject* go = GameObject::Create("ConveyorLane", parent);
    auto* filter = go->AddComponent<engine::MeshFilter>();
    filter->SetSharedMesh(LaneMesh(lanes, track));
    auto* renderer = go->AddComponent<engine::MeshRenderer>();
    renderer->SetSharedMaterials(
        {MakeMaterial("Plain", palette::kBeltFrame), MakeMaterial("Belt", palette::kBelt)});
    renderer->SetStill(true);  // the level bakes the frame; the belt scrolls on its own
    auto* creator = go->AddComponent<MachinePlatformCreator>();
    creator->Platform = &PlatformTemplate();
    creator->SplineRenderer = renderer;
    return go;
}

}  // namespace content
