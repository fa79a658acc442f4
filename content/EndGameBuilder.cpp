#include "content/EndGameBuilder.h"

#include "content/EndGameHeadParts.h"
#include "content/EndGamePalette.h"
#include "content/LevelFile.h"
#include "content/Looks.h"
#include "content/MoneyTemplates.h"
#include "content/MultiplierScale.h"
#include "content/TrackBuilder.h"
#include "endgame/EndGameController.h"
#include "endgame/EndGameHead.h"
#include "endgame/EndGameMoney.h"
#include "endgame/EndGameNoodle.h"
#include "endgame/EndGameStart.h"
#include "engine/object/GameObject.h"
#include "engine/physics/Collider.h"
#include "engine/spline/Spline.h"
#include "gun/Player.h"
#include "save/IdleStatTable.h"

namespace content {

using engine::GameObject;
using engine::Vector3;

namespace {

constexpr float kStageLength = 7.0f;
constexpr float kStageWidth = 8.0f;

void BuildStart(const engine::SplineSample& at, engine::Transform* parent) {
    GameObject* start = GameObject::Create("EndGameStart", parent);
    start->transform()->SetPositionAndRotation(at.position, at.rotation);
    auto* trigger = start->AddComponent<engine::BoxCollider>();
    trigger->SetIsTrigger(true);
    trigger->SetSize({kEndGameStartWidth, 2.0f, 1.0f});
    trigger->SetCenter({0.0f, 1.0f, 0.0f});
    start->AddComponent<EndGameStart>();
}

void BuildStage(engine::Transform* set) {
    GameObject* stage = GameObject::Create("EndGameStage", set);
    AddLook(*stage, engine::Mesh::Primitive(engine::PrimitiveType::Cube), palette::kStage,
            {kStageWidth, kPieceThickness, kStageLength},
            {0.0f, -kPieceThickness * 0.5f, kStageLength * 0.5f - 0.1f});
    AddLook(*stage, engine::Mesh::Primitive(engine::PrimitiveType::Cube), palette::kStageEdge,
            {kStageWidth + 0.3f, kPieceThickness * 0.9f, 0.3f},
            {0.0f, -kPieceThickness * 0.5f, kStageLength - 0.1f});
}

}  // namespace

void BuildEndGame(const LevelLayout& layout, const BuiltTrack& track, engine::Transform* parent) {
    BuildMoney(layout.money, *track.spline, parent);
    if (!layout.endGame) return;

    BuildStart(track.spline->Evaluate(layout.endGame->percent), parent);
    const engine::SplineSample end = track.spline->Evaluate(1.0);
    GameObject* set = GameObject::Create("EndGame", parent);
    set->transform()->SetPositionAndRotation(end.position, end.rotation);
    BuildStage(set->transform());

    GameObject* spot = GameObject::Create("EndGameHeadSpot", set->transform());
    spot->transform()->SetLocalPosition({0.0f, kHeadMouthHeight, kHeadSpotZ});
    EndGameHead* head = BuildEndGameHead(spot->transform(), {0.0f, 0.0f, kHeadWaitZ}, {0.0f, 180.0f, 0.0f});

    // Mark k level with the strands' tips at multiplier k.
    const float firstMark = kHeadMouthHeight + kStrandBase + kStrandLength * EndGameNoodle::kBaseStretch;
    EndGameMeter* meter = BuildMultiplierScale(set->transform(), {kScaleX, 0.0f, kScaleZ}, firstMark);

    auto* controller = set->AddComponent<EndGameController>();
    controller->Head = head;
    controller->Meter = meter;
    controller->Noodle = head->GetComponentInChildren<EndGameNoodle>(true);
    if (track.runner)
        if (auto* player = track.runner->GetComponentInChildren<Player>(true))
            controller->Character = player->transform();

    set->AddComponent<EndGameMoney>()->IncomeStat = Orv::IncrimantalIdleSystem::LoadIdleStats().Income;
}

}  // namespace content
