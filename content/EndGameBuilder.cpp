/*
 * Turns a level's layout into its money rows and, where the layout has an end game, the start
 * trigger and the set at the track's end. The set's object takes the position and rotation of the
 * track's last sample, so every offset below it is in that frame. The head and the meter are built
 * first, then handed to the EndGameController together with the noodle found inside the head and
 * the player found inside the runner.
 */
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

// From the end-game start to past the head, and wider on the -x side, so the end-game camera looks down on
// the stage rather than the lawn. Its top lies a hair below the track's where the two meet.
constexpr float kStageBack = -4.0f;
constexpr float kStageFront = 7.0f;
constexpr float kStageLeft = -8.0f;
constexpr float kStageRight = 4.0f;
constexpr float kStageSink = 0.02f;

// The trigger is 2 m high and centred 1 m up, so it stands on the track; its width runs across the
// track because the object takes the track's rotation.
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
    // Solid, so the head's shadow has a floor to lie on; nothing walks on it.
    auto* floor = stage->AddComponent<engine::BoxCollider>();
    // The sides give a width of 12 centred at x -2, and front and back a depth of 11 centred at z
    // 1.5. Lowering the centre by half the thickness plus kStageSink puts the top at y -0.02.
    const float width = kStageRight - kStageLeft, middle = (kStageRight + kStageLeft) * 0.5f;
    const Vector3 size{width, kPieceThickness, kStageFront - kStageBack};
    const Vector3 centre{middle, -kPieceThickness * 0.5f - kStageSink, (kStageFront + kStageBack) * 0.5f};
    floor->SetSize(size);
    floor->SetCenter(centre);
    AddLook(*stage, engine::Mesh::Primitive(engine::PrimitiveType::Cube), palette::kStage, size, centre);
    // A strip across the front edge, from z 6.85 to 7.15 and 0.15 wider than the floor at each
    // side. Being thinner about the same centre, its top stays below the floor's, so the two faces
    // don't coincide.
    AddLook(*stage, engine::Mesh::Primitive(engine::PrimitiveType::Cube), palette::kStageEdge,
            {width + 0.3f, kPieceThickness * 0.9f, 0.3f}, {middle, centre.y, kStageFront});
}

}  // namespace

void BuildEndGame(const LevelLayout& layout, const BuiltTrack& track, engine::Transform* parent) {
    BuildMoney(layout.money, *track.spline, parent);
    // Money is already built here, since a level that ends at a finish can have it too.
    if (!layout.endGame) return;

    BuildStart(track.spline->Evaluate(layout.endGame->percent), parent);
    const engine::SplineSample end = track.spline->Evaluate(1.0);
    GameObject* set = GameObject::Create("EndGame", parent);
    set->transform()->SetPositionAndRotation(end.position, end.rotation);
    BuildStage(set->transform());

    // The spot is at mouth height, 0.88 m up, because the head's origin is its mouth; the face
    // hangs down from there to the floor.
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
    // A track without a runner, or a runner without a Player, leaves the controller's Character as
    // it was.
    if (track.runner)
        if (auto* player = track.runner->GetComponentInChildren<Player>(true))
            controller->Character = player->transform();

    set->AddComponent<EndGameMoney>()->IncomeStat = Orv::IncrimantalIdleSystem::LoadIdleStats().Income;
}

}  // namespace content
