/*
 * Gives the runner tests a shared scene. AddBox places a single box collider; RunnerRig lays the
 * track, adds the ground with AddBox, spawns the runner on the track and then keeps pointers to
 * the parts that tests read or drive.
 */
#pragma once
// A runner on a straight 100 m track along +z over a wide ground box, built as the runner template lays it
// out, for the tests of the runner's pieces.
#include "content/RunnerLayers.h"
#include "content/RunnerTemplate.h"
#include "engine/object/GameObject.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/spline/Spline.h"
#include "engine/spline/SplineFollower.h"
#include "runner/SplineCharacter.h"
#include "runner/SplineCharacterMovementController.h"

namespace runner_test {

using namespace Orv::SplineMovementSystem;

// The position is the middle of the box, so its top lies at center.y + size.y / 2: a centre at
// -0.5 with a height of 1 gives a top at 0.
inline engine::BoxCollider* AddBox(const char* name, int layer, engine::Vector3 center, engine::Vector3 size,
                                   bool trigger = false) {
    engine::GameObject* go = engine::GameObject::Create(name);
    go->SetLayer(layer);
    go->transform()->SetPosition(center);
    auto* box = go->AddComponent<engine::BoxCollider>();
    box->SetSize(size);
    box->SetIsTrigger(trigger);
    return box;
}

// The pointers are plain and the rig destroys nothing, so they must not be used once the object
// behind them is gone.
struct RunnerRig {
    engine::Spline* track = nullptr;
    engine::GameObject* runner = nullptr;
    SplineCharacter* character = nullptr;
    SplineCharacterMovementController* movement = nullptr;
    engine::SplineFollower* follower = nullptr;
    engine::Rigidbody* body = nullptr;

    // The start is a fraction of the track, so 0.3 puts the runner at z = 30. Pass false for the
    // ground to lay another surface under the track.
    explicit RunnerRig(double startPercent = 0.0, bool ground = true) {
        content::NameRunnerLayers();
        track = engine::GameObject::Create("Track")->AddComponent<engine::Spline>();
        track->SetPoints({{0, 0, 0}, {0, 0, 50}, {0, 0, 100}});
        // The top is level with the track at y = 0 and runs from z = -10 to 110, past both ends of
        // the track.
        if (ground) AddBox("Ground", content::kGroundLayer, {0, -0.5f, 50}, {20, 1, 120});
        runner = content::SpawnRunner(*track, startPercent, {}, {});
        character = runner->GetComponent<SplineCharacter>();
        movement = runner->GetComponent<SplineCharacterMovementController>();
        follower = runner->GetComponent<engine::SplineFollower>();
        body = runner->GetComponent<engine::Rigidbody>();
    }
    engine::Vector3 position() const { return runner->transform()->position(); }
    bool mainColliderIsTrigger() const { return movement->MainCollider->isTrigger(); }
};

}  // namespace runner_test
