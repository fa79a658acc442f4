/*
 * Describes the player's runner as a template and puts copies of it on a track. BuildRunner
 * assembles the object tree and links its components; RunnerTemplate registers that recipe on
 * first use and returns the registered entry afterwards. SpawnRunner makes an inactive copy at a
 * point on the track, gives it its spline and settings, and only then activates it.
 */
#include "content/RunnerTemplate.h"

#include "content/GunParts.h"

#include "content/RunnerLayers.h"
#include "engine/object/GameObject.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/spline/Spline.h"
#include "engine/spline/SplineFollower.h"
#include "runner/CameraTarget.h"
#include "runner/GroundCheck.h"
#include "runner/SplineCharacter.h"
#include "runner/SplineCharacterClampController.h"
#include "runner/SplineCharacterMovementController.h"

namespace content {

using namespace Orv::SplineMovementSystem;
using engine::GameObject;
using engine::Vector3;

namespace {

void BuildRunner(GameObject& root) {
    root.AddComponent<SplineCharacter>();
    auto* follower = root.AddComponent<engine::SplineFollower>();
    auto* body = root.AddComponent<engine::Rigidbody>();
    body->SetMass(kRunnerMass);
    // Needs both components to exist already; the controller sets the body and follower up the way
    // it relies on.
    SplineCharacterMovementController::ApplyRequiredConfiguration(*body, *follower);
    auto* movement = root.AddComponent<SplineCharacterMovementController>();

    GameObject* steer = GameObject::Create("Steer", root.transform());
    auto* collider = steer->AddComponent<engine::BoxCollider>();
    // Half the height, so the box stands on the runner's origin and reaches from 0 to 1 instead of
    // sinking into the track.
    collider->SetCenter({0.0f, 0.5f, 0.0f});
    collider->SetSize({0.8f, 1.0f, 0.8f});
    collider->SetIsTrigger(true);
    movement->MainCollider = collider;

    GameObject* leanBody = GameObject::Create("Body", steer->transform());
    auto* steering = steer->AddComponent<SplineCharacterClampController>();
    // The lean goes to a child, so the collider and the ground probe, which belong to Steer, stay
    // upright.
    steering->RotateBody = leanBody->transform();

    GameObject* probe = GameObject::Create("GroundCheck", steer->transform());
    probe->transform()->SetLocalPosition({0.0f, 0.05f, 0.0f});
    auto* check = probe->AddComponent<GroundCheck>();
    check->GroundLayer = engine::LayerMask::Of(kGroundLayer);
    check->PlatformLayer = engine::LayerMask::Of(kPlatformLayer);

    AddGun(root, *steer, *leanBody);
    // The graphic of every money unit collected stays on the steer: room for a level's worth.
    constexpr int kCollectedMoneyRoom = 64;
    // Runs after AddGun so that children added to Steer by then are counted: with 3 present, room
    // is made for 67.
    steer->transform()->ReserveChildren(steer->transform()->childCount() + kCollectedMoneyRoom);

    root.AddComponent<Orv::CameraSystem::CameraTarget>();
    GameObject* graphic =
        GameObject::Create(Orv::CameraSystem::CameraTarget::kGraphicChild, root.transform());
    // Hangs on the root and not on Steer, so it takes no movement from Steer's own transform.
    graphic->transform()->SetLocalPosition({0.0f, 0.75f, 0.0f});
}

}  // namespace

const engine::Template& RunnerTemplate() {
    if (const engine::Template* t = engine::TemplateRegistry::Find(kRunnerTemplate)) return *t;
    engine::TemplateRegistry::Register({kRunnerTemplate, BuildRunner, false});
    return *engine::TemplateRegistry::Find(kRunnerTemplate);
}

GameObject* SpawnRunner(engine::Spline& track, double startPercent, const SplineMovementData& movement,
                        const SplineClampData& clamp, engine::Transform* parent) {
    // The start is a fraction of the track from 0 to 1: 0.5 is the middle.
    engine::SplineSample start = track.Evaluate(startPercent);
    GameObject* runner = engine::Instantiate(RunnerTemplate(), start.position, start.rotation, parent);
    // The follower gets a pointer to the caller's spline, which must outlive its use by the
    // runner.
    runner->GetComponent<engine::SplineFollower>()->SetSpline(&track);
    runner->GetComponent<SplineCharacterMovementController>()->SetMovementData(movement);
    // The true includes inactive objects in the search; without it the controller would not be
    // found, as the runner is still asleep.
    runner->GetComponentInChildren<SplineCharacterClampController>(true)->SetClampData(clamp);
    runner->SetActive(true);
    return runner;
}

}  // namespace content
