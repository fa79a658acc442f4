/*
 * Registers the bottle's builder as a template and spawns copies from it. The builder puts one
 * ObstacleEvents on the root and hands it to the other parts, so filling, label, shake, boarding,
 * jump, kill and sound are joined through that shared object and not through each other. Several
 * of them also hold the NoodleObstacle itself.
 */
#include "content/BottleTemplate.h"
#include "content/SoundCue.h"

#include "content/Looks.h"
#include "content/TrackObjectLooks.h"
#include "engine/object/GameObject.h"
#include "engine/physics/Collider.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/TextLabel.h"
#include "track/NoodleObstacle.h"
#include "track/NoodleObstacleFill.h"
#include "track/NoodleObstacleIdle.h"
#include "track/NoodleObstacleJump.h"
#include "track/NoodleObstacleKill.h"
#include "track/NoodleObstaclePlatform.h"
#include "track/NoodleObstacleShake.h"
#include "track/ObstacleEvents.h"
#include "track/ObstacleUI.h"

namespace content {

using engine::GameObject;

namespace {

void BuildBottle(GameObject& root) {
    auto* events = root.AddComponent<ObstacleEvents>();
    auto* noodle = root.AddComponent<NoodleObstacle>();
    noodle->Events = events;
    auto* box = root.AddComponent<engine::BoxCollider>();
    box->SetIsTrigger(true);
    box->SetSize({kBottleWidth, kBottleHeight, kBottleWidth});
    // Raised by half its height, so the box spans y = 0 to 1.4 with the root at the bottle's foot.
    box->SetCenter({0, kBottleHeight / 2, 0});

    GameObject* visuals = GameObject::Create("Visuals", root.transform());
    auto fill = MakeMaterial("NoodleFill", palette::kNoodle);
    fill->SetFloat(NoodleObstacleFill::RopePos(), 0.0f);
    fill->SetColor("_EmptyColor", palette::kBottleGlass);
    // The fill material goes first and the cap second; the list's order has to match the mesh's
    // parts.
    GameObject* look = AddMeshLook(*visuals, "Look", engine::Mesh::Named("Bottle"),
                                   {fill, MakeMaterial("Plain", palette::kBottleCap)});
    look->GetComponent<engine::MeshRenderer>()->SetCastsBlobShadow(true);

    GameObject* labelObject = GameObject::Create("Value", root.transform());
    // Sits at 1.4 + 0.45 = 1.85, clear of the cap. Being a child of the root and not of Visuals,
    // it stays still while the bottle shakes.
    labelObject->transform()->SetLocalPosition({0, kBottleHeight + 0.45f, 0});
    auto* label = labelObject->AddComponent<engine::TextLabel>();
    label->SetFontSize(60.0f);

    auto* ui = root.AddComponent<ObstacleUI>();
    ui->Events = events;
    ui->ValueText = label;
    noodle->UI = ui;
    auto* filler = root.AddComponent<NoodleObstacleFill>();
    filler->Noodle = noodle;
    filler->Events = events;
    filler->Renderer = look->GetComponent<engine::MeshRenderer>();
    root.AddComponent<NoodleObstacleIdle>()->Events = events;
    auto* shake = root.AddComponent<NoodleObstacleShake>();
    shake->Events = events;
    // Only the visuals are handed over, which leaves the root and its trigger box out of the
    // shake.
    shake->Visuals = visuals;
    auto* boarding = root.AddComponent<NoodleObstaclePlatform>();
    boarding->Noodle = noodle;
    boarding->Events = events;
    auto* jump = root.AddComponent<NoodleObstacleJump>();
    jump->Noodle = noodle;
    jump->Events = events;
    auto* kill = root.AddComponent<NoodleObstacleKill>();
    kill->Noodle = noodle;
    kill->Events = events;
    root.AddComponent<SoundCue>()
        ->On(events->OnValueChanged, sound::kBottleFill)
        .On(events->OnInteractedWithPlayer, sound::kBottleBump);
}

}  // namespace

const engine::Template& BottleTemplate() {
    // Looks the name up first, so repeated calls register the builder once.
    if (const engine::Template* t = engine::TemplateRegistry::Find(kBottleTemplate)) return *t;
    engine::TemplateRegistry::Register({kBottleTemplate, BuildBottle, false});
    return *engine::TemplateRegistry::Find(kBottleTemplate);
}

GameObject* SpawnBottle(const BottlePlacement& bottle, engine::Vector3 position, engine::Transform* parent) {
    GameObject* go = engine::Instantiate(BottleTemplate(), position, engine::Quaternion::identity(), parent);
    // The drift is set while the copy is still inactive, so the idle part has its direction by the
    // time it is activated.
    go->GetComponent<NoodleObstacleIdle>()->Direction = bottle.drift;
    go->SetActive(true);
    return go;
}

}  // namespace content
