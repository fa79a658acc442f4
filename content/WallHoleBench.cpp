/*
 * Sets up a wall with a trigger and a box that a looping tween carries back and forth through it.
 * The two are siblings under the root, so their local positions share one frame.
 */
#include "content/WallHoleBench.h"

#include "content/TrackObjectLooks.h"
#include "content/TrackObjects.h"
#include "engine/object/GameObject.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "engine/tween/Tween.h"
#include "track/Test.h"
#include "track/TextBox.h"

namespace content {

using engine::GameObject;
using engine::Vector3;

void BuildWallHoleBench(engine::Transform* root) {
    GameObject* wall = GameObject::Create("WallHoleBench", root);
    wall->AddComponent<engine::MeshFilter>()->SetSharedMesh(TrackMesh("NoodleWall"));
    auto* renderer = wall->AddComponent<engine::MeshRenderer>();
    renderer->SetSharedMaterial(MakeMaterial("WallHole", palette::kNoodleWall));
    auto* trigger = wall->AddComponent<engine::BoxCollider>();
    trigger->SetIsTrigger(true);
    trigger->SetSize({4.0f, kWallHeight, kWallDepth});
    // Raised by half its height, so the trigger's lower edge lies at the wall's origin.
    trigger->SetCenter({0, kWallHeight / 2, 0});
    wall->AddComponent<Test>()->Renderer = renderer;

    GameObject* box = GameObject::Create("TextBox", root);
    // Starts at one end of the path, at z -3, so the tween below crosses the wall at z 0 and ends
    // at 3.
    box->transform()->SetLocalPosition({0.5f, 1.0f, -kBenchShuttleDistance});
    // Kinematic because the tween sets the position, not forces.
    box->AddComponent<engine::Rigidbody>()->SetIsKinematic(true);
    box->AddComponent<engine::BoxCollider>()->SetSize({0.6f, 0.6f, 0.6f});
    box->AddComponent<TextBox>();
    AddMeshLook(*box, "Look", engine::Mesh::Primitive(engine::PrimitiveType::Cube),
                {MakeMaterial("Plain", palette::kStarLit)}, {Vector3::one() * 0.6f});
    // Each way takes 2 seconds, so a full round trip takes 4, and the loop count of -1 repeats it
    // without end.
    engine::Tween::LocalMoveZ(box->transform(), kBenchShuttleDistance, kBenchShuttleDuration)
        .SetEase(engine::Ease::InOutSine)
        .SetLoops(-1, engine::LoopType::Yoyo);
}

}  // namespace content
