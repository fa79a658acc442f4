#include "content/TrackBuilder.h"

#include "content/Looks.h"

#include <algorithm>
#include <cmath>

#include "content/LevelCameras.h"
#include "content/RunnerLayers.h"
#include "content/RunnerTemplate.h"
#include "engine/object/GameObject.h"
#include "engine/physics/Collider.h"
#include "engine/spline/Spline.h"
#include "runner/Jumper.h"
#include "runner/SplineItem.h"
#include "runner/SplineTriggerController.h"

namespace content {

using namespace Orv::SplineMovementSystem;
using engine::GameObject;
using engine::Vector3;

namespace {

void BuildPiece(const TrackPiece& piece, engine::Spline& spline, engine::Transform* parent) {
    const bool ground = piece.kind == TrackPiece::Kind::Ground;
    GameObject* holder = GameObject::Create(ground ? "Ground" : "Platform", parent);
    const float length = spline.CalculateLength(piece.from, piece.to);
    const int boxes = std::max(1, static_cast<int>(std::ceil(length / kPieceStep)));
    for (int i = 0; i < boxes; ++i) {
        double a = piece.from + (piece.to - piece.from) * i / boxes;
        double b = piece.from + (piece.to - piece.from) * (i + 1) / boxes;
        Vector3 pa = spline.EvaluatePosition(a), pb = spline.EvaluatePosition(b);
        Vector3 along = pb - pa;
        GameObject* box = GameObject::Create(holder->name() + std::to_string(i), holder->transform());
        box->SetLayer(ground ? kGroundLayer : kPlatformLayer);
        engine::SplineSample mid = spline.Evaluate((a + b) * 0.5);
        box->transform()->SetPositionAndRotation(
            (pa + pb) * 0.5f + mid.up * (piece.height - kPieceThickness * 0.5f),
            engine::Quaternion::LookRotation(along, mid.up));
        auto* collider = box->AddComponent<engine::BoxCollider>();
        // A little overlap so a bend leaves no gap between neighbours.
        collider->SetSize({piece.width, kPieceThickness, along.magnitude() + 0.2f});
        content::AddLook(*box, engine::Mesh::Primitive(engine::PrimitiveType::Cube),
                         ground ? (i % 2 ? content::palette::kTrack : content::palette::kTrackEdge)
                                : content::palette::kPlatform,
                         collider->size());
    }
}

void BuildJumpPad(const JumpPad& pad, engine::Spline& spline, engine::Transform* parent) {
    GameObject* go = GameObject::CreateInactive("JumpPad", parent);
    auto* item = go->AddComponent<SplineItem>();
    auto* collider = go->AddComponent<engine::BoxCollider>();
    collider->SetIsTrigger(true);
    collider->SetSize(pad.size);
    collider->SetCenter({0.0f, pad.size.y * 0.5f, 0.0f});
    JumperAccess::SetJumpForce(*go->AddComponent<Jumper>(), pad.force);
    content::AddLook(*go, engine::Mesh::Primitive(engine::PrimitiveType::Cube), content::palette::kJumpPad,
                     {pad.size.x, 0.12f, pad.size.z}, {0.0f, 0.06f, 0.0f});
    item->Initialize(pad.offset, static_cast<float>(pad.percent * spline.length()), &spline);
    item->SetPercent(pad.percent);
    go->SetActive(true);
}

}  // namespace

BuiltTrack BuildTrack(const TrackLayout& layout, engine::Transform* parent) {
    NameRunnerLayers();
    BuiltTrack built;
    GameObject* trackObject = GameObject::Create("Track", parent);
    built.spline = trackObject->AddComponent<engine::Spline>();
    built.spline->SetPoints(layout.points);
    auto* handlers = trackObject->AddComponent<SplineTriggerController>();
    for (const SlideArea& area : layout.slideAreas) {
        built.spline->AddTrigger(kSlideEnterTrigger, area.from)
            .onCross.AddListener(handlers, &SplineTriggerController::OnEnterSlideArea);
        built.spline->AddTrigger(kSlideExitTrigger, area.to)
            .onCross.AddListener(handlers, &SplineTriggerController::OnExitSlideArea);
    }
    for (double finish : layout.finishes)
        built.spline->AddTrigger(kFinishTrigger, finish)
            .onCross.AddListener(handlers, &SplineTriggerController::OnFinishTriggered);

    for (const TrackPiece& piece : layout.pieces) BuildPiece(piece, *built.spline, parent);
    // A lawn under the whole level, below the lowest point of the track.
    float lowest = 0.0f;
    for (const Vector3& p : layout.points) lowest = std::min(lowest, p.y);
    GameObject* lawn = GameObject::Create("Lawn", parent);
    lawn->transform()->SetPosition({layout.points.front().x, lowest - 0.6f, layout.points.front().z});
    content::AddLook(*lawn, engine::Mesh::Primitive(engine::PrimitiveType::Plane), content::palette::kLawn,
                     {60.0f, 1.0f, 60.0f});
    for (const JumpPad& pad : layout.jumpPads) BuildJumpPad(pad, *built.spline, parent);
    // Before the runner, so its camera target finds them when it wakes.
    BuildLevelCameras(parent);
    built.runner = SpawnRunner(*built.spline, layout.start, layout.movement, layout.clamp, parent);
    return built;
}

}  // namespace content
