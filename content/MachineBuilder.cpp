/*
 * Assembles a machine and its walls from a placement. BuildMachine puts the intake trigger, sound,
 * tweens, visuals and controller on one root, all tied to the same MachineEvents, and wakes that
 * root only when everything is wired. BuildWall makes each wall as a separate object under the
 * machine's parent, with a hole that is drawn, a gate that is a plain trigger and a set of hidden
 * marks. The controller then receives the walls together with their tiers and thresholds.
 */
#include "content/MachineBuilder.h"
#include "content/SoundCue.h"

#include <cmath>
#include <string>

#include "content/Looks.h"
#include "content/TrackObjectLooks.h"
#include "engine/object/GameObject.h"
#include "engine/physics/Collider.h"
#include "engine/render/MeshRenderer.h"
#include "engine/spline/Spline.h"
#include "track/MachineController.h"
#include "track/MachineEvents.h"
#include "track/MachineNoodleWall.h"
#include "track/MachineNoodleWallCollider.h"
#include "track/MachinePlatformCreator.h"
#include "track/MachineTweens.h"
#include "track/MachineVisuals.h"
#include "track/MachineWallShader.h"
#include "track/NoodleObstacleFill.h"

namespace content {

using engine::GameObject;
using engine::Mesh;
using engine::Quaternion;
using engine::Vector3;

namespace {

constexpr float kLaneX = MachinePlatformCreator::LANE_X;
constexpr float kPipeHeight = kTubeHeight + 0.6f;
constexpr float kStrandWidth = 0.35f;  // the strand mesh's own width is a few centimetres

engine::BoxCollider* AddTrigger(GameObject& go, Vector3 size, Vector3 centre) {
    auto* box = go.AddComponent<engine::BoxCollider>();
    box->SetIsTrigger(true);
    box->SetSize(size);
    box->SetCenter(centre);
    return box;
}

// The mark starts inactive, so a newly built wall shows no icon or star until something switches
// one on.
GameObject* AddMark(GameObject& marks, const std::string& name, std::shared_ptr<Mesh> mesh,
                    engine::Color color, LookPose pose) {
    GameObject* mark = AddMeshLook(marks, name, std::move(mesh), {MakeMaterial("Plain", color)}, pose);
    mark->SetActive(false);
    return mark;
}

// "NoodleWall" moved down by half its height, so its middle is at its origin.
std::shared_ptr<Mesh> CentredWallMesh() {
    // Made on the first call and shared by every wall after that, so the vertices are moved down
    // once only.
    static const std::shared_ptr<Mesh> mesh = [] {
        // A clone, because the named mesh would otherwise be shifted for everything else that
        // draws it.
        std::shared_ptr<Mesh> m = engine::Mesh::Named("NoodleWall")->Clone();
        for (Vector3& v : m->vertices) v.y -= kWallHeight / 2;
        m->MarkChanged();
        return m;
    }();
    return mesh;
}

MachineNoodleWall* BuildWall(const WallPlacement& placement, const engine::Spline& track,
                             engine::Transform* parent) {
    // The offset is added along world x and not along the track's own right, which is the same
    // thing only where the track runs straight along +z.
    const Vector3 at = track.EvaluatePosition(placement.percent) + Vector3{placement.offset, 0, 0};
    GameObject* root = GameObject::Create("Wall", parent);
    root->transform()->SetPosition(at);
    const Vector3 size{placement.width, kWallHeight, kWallDepth};
    const Vector3 centre{0, kWallHeight / 2, 0};

    // The hole effect works in the space of the object that draws the wall, which its x scale widens. It
    // measures holes from that object's position, so the object stands at the wall's middle height, where
    // the gun and its noodles pass, and draws the wall about it.
    GameObject* hole =
        AddMeshLook(*root, "Hole", CentredWallMesh(), {MakeMaterial("WallHole", palette::kNoodleWall)},
                    {{placement.width / kNoodleWallMeshWidth, 1, 1}, centre});
    // Sized in the hole's own space, where its x scale does the widening: a wall 2 metres wide has
    // scale 2 / 4 = 0.5, and the box 4 * 0.5 = 2 metres. The centre is zero because the object
    // already stands at the wall's middle height.
    AddTrigger(*hole, {kNoodleWallMeshWidth, kWallHeight, kWallDepth}, {});
    hole->AddComponent<MachineWallShader>()->Renderer = hole->GetComponent<engine::MeshRenderer>();

    // The gate is not scaled, so unlike the hole it takes the wall's size in metres, and its
    // centre is raised from the ground.
    GameObject* gate = GameObject::Create("Gate", root->transform());
    auto* gateCollider = gate->AddComponent<MachineNoodleWallCollider>();
    gateCollider->Collider = AddTrigger(*gate, size, centre);

    auto* wall = root->AddComponent<MachineNoodleWall>();
    wall->Collider = gateCollider;
    GameObject* marks = GameObject::Create("Marks", root->transform());
    marks->transform()->SetLocalPosition({0, kWallHeight + 0.2f, -0.2f});
    // Runs up to and including kMaxWallTier and adds one entry to each list per turn, so index t
    // in all three belongs to tier t. Mesh names count from 1: tier 0 shows "GunTier1".
    for (int tier = 0; tier <= kMaxWallTier; ++tier) {
        wall->GunIcons.push_back(AddMark(
            *marks, "Gun" + std::to_string(tier), TrackMesh("GunTier" + std::to_string(tier + 1)),
            palette::kGunIcon, {Vector3::one() * 0.8f, {-0.45f, 0, 0}, Quaternion::Euler(0, 180, 0)}));
        wall->ActiveStarts.push_back(AddMark(*marks, "Lit" + std::to_string(tier), TrackMesh("Star"),
                                             palette::kStarLit, {Vector3::one() * 0.6f, {0.5f, 0.4f, 0}}));
        // Same place and size as the lit star, so changing one for the other alters nothing but
        // the colour.
        wall->InactiveStarts.push_back(AddMark(*marks, "Unlit" + std::to_string(tier), TrackMesh("Star"),
                                               palette::kStarUnlit,
                                               {Vector3::one() * 0.6f, {0.5f, 0.4f, 0}}));
    }
    return wall;
}

}  // namespace

GameObject* BuildMachine(const MachinePlacement& placement, const engine::Spline& track,
                         engine::Transform* parent) {
    // Only z comes from the track; x is the conveyor lane's and y is 0, so the intake lines up
    // with the lane whatever side the body is on.
    const float z = track.EvaluatePosition(placement.percent).z;
    // Inactive while its parts are wired, so they listen to its events when it wakes.
    GameObject* root = GameObject::CreateInactive("Machine", parent);
    root->transform()->SetPosition({kLaneX, 0, z});
    AddTrigger(*root, {1.4f, 2.0f, kMachineLength}, {0, 1.0f, 0});
    // Added ahead of the other parts, since the sound cue, tweens, visuals and controller below
    // are all given this pointer.
    auto* events = root->AddComponent<MachineEvents>();
    root->AddComponent<SoundCue>()->On(events->OnNoodleAdded, sound::kMachineBreak);

    const float side = placement.side == MachineSide::Left ? -1.0f : 1.0f;
    // The root stands on the lane, so the lane's x is taken off to get a local position. With the
    // lane at -2.15, a body on the left is at -5 + 2.15 = -2.85 and one on the right at 5 + 2.15 =
    // 7.15.
    const float bodyX = side * kMachineBodyX - kLaneX;  // from the intake
    GameObject* body =
        AddMeshLook(*root, "Body", TrackMesh("MachineBody"), {MakeMaterial("Plain", palette::kMachine)},
                    {Vector3::one(), {bodyX, 0, 0}});
    auto* tweens = root->AddComponent<MachineTweens>();
    tweens->Events = events;
    tweens->MachineGraphic = body->transform();

    auto tubeFill = MakeMaterial("NoodleFill", palette::kNoodle);
    // The tube starts with its rope at 0, the same material then being handed to the tube's
    // renderer.
    tubeFill->SetFloat(MachineVisuals::RopePos(), 0.0f);
    GameObject* tube =
        AddMeshLook(*root, "Tube", TrackMesh("MachineTube"),
                    {tubeFill, MakeMaterial("Plain", palette::kPipe)}, {{1, 1, 1}, {0, 0.6f, 0}});
    auto* tubeRenderer = tube->GetComponent<engine::MeshRenderer>();
    tubeRenderer->SetSortingOrder(kTubeGlassOrder);
    tubeRenderer->SetStill(true);  // the level bakes its collars; the glass fills on its own
    auto* visuals = root->AddComponent<MachineVisuals>();
    visuals->Events = events;
    visuals->MeshRenderer = tubeRenderer;

    // The pipe and the strand along it run from the tube's top towards the body (along x, either way).
    const float span = std::abs(bodyX);
    // Turns the y axis of the pipe and strand meshes towards the body: -90 degrees about z takes
    // +y to +x for the right side, 90 takes it to -x for the left.
    const Quaternion alongX = Quaternion::Euler(0, 0, side > 0 ? -90.0f : 90.0f);
    // Centred halfway to the body with half the span as its y scale, for a cylinder 2 high at
    // scale 1. With bodyX at -2.85 the scale and the shift are both 1.425, so the pipe reaches
    // from 0 to -2.85.
    AddMeshLook(*root, "Pipe", Mesh::Primitive(engine::PrimitiveType::Cylinder),
                {MakeMaterial("Plain", palette::kPipe)},
                {{0.3f, span / 2, 0.3f}, {bodyX / 2, kPipeHeight, 0}, alongX})
        ->GetComponent<engine::MeshRenderer>()
        ->SetStill(true);
    GameObject* strand = GameObject::Create("NoodleWall", root->transform());
    strand->transform()->SetLocalPosition({0, kPipeHeight + 0.25f, 0});
    // The strand starts with no length. The holder itself is not turned, only the look below it,
    // so the holder's x scale stretches the strand along the pipe and leaves its thickness alone.
    strand->transform()->SetLocalScale({0, 1, 1});
    AddMeshLook(*strand, "Look", Mesh::Named("NoodleStrand"), {MakeMaterial("Plain", palette::kNoodle)},
                {{kStrandWidth / 0.1f, span, kStrandWidth / 0.1f}, {}, alongX});

    auto* controller = root->AddComponent<MachineController>();
    controller->Events = events;
    controller->NoodleWall = strand;
    WallSettings group;
    group.IsActive = true;
    // The three lists run in parallel and must stay the same length and order. If the second wall
    // has tier 2 and threshold 50, then Index[1] is 2 and Score[1] is 50.
    for (const WallPlacement& wall : placement.walls) {
        // Built under the machine's parent and not its root, because a wall stands at its own
        // percent; it also does not wait for the root to wake.
        group.Walls.push_back(BuildWall(wall, track, parent));
        group.Index.push_back(wall.tier);
        group.Score.push_back(wall.threshold);
    }
    controller->WallsSettings.push_back(std::move(group));
    root->SetActive(true);
    return root;
}

}  // namespace content
