/*
 * Builds the two gate templates and their hit burst, and spawns gates from them. SpawnGate picks a
 * template by stat, and GateTemplate registers it on first request with a build function that adds
 * the gate's own class and hands the rest to BuildGateParts. There, one GateEvents component is
 * shared by the sounds, texts, visuals, tween and splash effect, so they react to the same gate
 * without knowing each other. An instance stays inactive until its value and drift are set.
 */
#include "content/GateTemplates.h"
#include "content/SoundCue.h"

#include "content/TrackObjectLooks.h"
#include "engine/math/Matrix4x4.h"
#include "engine/object/GameObject.h"
#include "engine/physics/Collider.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/TextLabel.h"
#include "track/GateBase.h"
#include "track/GateEffect.h"
#include "track/GateEvents.h"
#include "track/GateTween.h"
#include "track/GateUI.h"
#include "track/GateVisuals.h"

namespace content {

using engine::GameObject;
using engine::Vector3;

namespace {

// The posts are centred 0.05 beyond each side edge of the trigger box, which is kGateWidth wide
// around x = 0.
constexpr float kPostX = kGateWidth / 2 + 0.05f;

// Both posts in one mesh, tinted by the set's colour.
std::shared_ptr<engine::Mesh> SideMesh(engine::Color tint) {
    // Without the "GateSide" mesh the result is an empty mesh, not null, so callers can use it
    // unchecked.
    auto mesh = std::make_shared<engine::Mesh>();
    if (std::shared_ptr<engine::Mesh> post = TrackMesh("GateSide"))
        for (float x : {-kPostX, kPostX})
            mesh->Append(
                *post, engine::Matrix4x4::TRS({x, 0, 0}, engine::Quaternion::identity(), {1, kGateHeight, 1}),
                tint);
    mesh->RecalculateBounds();
    return mesh;
}

// One colour's full set: the posts carry the colour in their mesh, the panel in its material.
GateMaterials Set(engine::Color color) {
    return {SideMesh(color), MakeMaterial("Plain", color)};
}

engine::TextLabel* AddLabel(GameObject& root, const char* name, Vector3 at, float fontSize) {
    GameObject* go = GameObject::Create(name, root.transform());
    go->transform()->SetLocalPosition(at);
    auto* label = go->AddComponent<engine::TextLabel>();
    label->SetFontSize(fontSize);
    label->SetColor(palette::kGateText);
    return label;
}

void BuildGateParts(GameObject& root, GateBase& gate, const char* caption) {
    auto* events = root.AddComponent<GateEvents>();
    root.AddComponent<SoundCue>()
        ->On(events->OnInteractedWithProjectile, sound::kGateHit)
        .On(events->OnInteractedWithPlayer, sound::kGatePass);
    // The box is centred at half its height, so it spans from 0 to kGateHeight and the root's
    // origin lies at the gate's foot.
    auto* box = root.AddComponent<engine::BoxCollider>();
    box->SetIsTrigger(true);
    box->SetSize({kGateWidth, kGateHeight, kGateDepth});
    box->SetCenter({0, kGateHeight / 2, 0});

    // Function statics, built with the first gate and shared by both gate kinds; a change made to
    // one of these meshes or materials would show on every gate.
    static const GateMaterials red = Set(palette::kGateRed);
    static const GateMaterials green = Set(palette::kGateGreen);
    GameObject* panel = AddMeshLook(root, "Panel", TrackMesh("GatePanel"), {green.GradientMaterial},
                                    {{kGateWidth, kGateHeight, 1}});
    panel->GetComponent<engine::MeshRenderer>()->SetSortingOrder(kGatePanelOrder);
    // The material is white because the red or green comes from the mesh tint. Switching the
    // posts' colour therefore means switching the mesh, which is why GateVisuals gets the mesh
    // filter here but the renderer for the panel.
    GameObject* side =
        AddMeshLook(root, "Side", green.SideMesh, {MakeMaterial("Plain", engine::Color::white())});
    side->GetComponent<engine::MeshRenderer>()->SetCastsBlobShadow(true);

    auto* ui = root.AddComponent<GateUI>();
    ui->Events = events;
    ui->ValueText = AddLabel(root, "Value", {0, kGateHeight * 0.5f, -0.1f}, 80.0f);
    auto* visuals = root.AddComponent<GateVisuals>();
    visuals->Events = events;
    visuals->SideMeshFilter = side->GetComponent<engine::MeshFilter>();
    visuals->GradientMeshRenderer = panel->GetComponent<engine::MeshRenderer>();
    visuals->NameText = AddLabel(root, "Name", {0, kGateHeight * 0.85f, -0.1f}, 28.0f);
    visuals->NameText->SetText(caption);
    // The same label as in GateUI, so both components act on one text object.
    visuals->ValueText = ui->ValueText;
    visuals->RedMaterials = red;
    visuals->GreenMaterials = green;
    root.AddComponent<GateTween>()->Events = events;
    auto* effect = root.AddComponent<GateEffect>();
    effect->Events = events;
    effect->SplashEffect = &GateSplashTemplate();
    // Makes room for MOST_SPLASHES children on top of the panel, the posts and the two labels
    // already added.
    root.transform()->ReserveChildren(root.transform()->childCount() + GateEffect::MOST_SPLASHES);

    gate.Events = events;
    gate.UI = ui;
    gate.Visuals = visuals;
}

void BuildSplash(GameObject& root) {
    auto* particles = root.AddComponent<engine::ParticleSystem>();
    engine::ParticleEmitter e;
    // The emitter does not start by itself. With a rate of 0, all its particles come from the
    // single burst of 14, and they shrink from 0.18 to 0.04 while fading to transparent over half
    // a second.
    e.playOnAwake = false;
    e.duration = 0.1f;
    e.rate = 0.0f;
    e.burst = 14;
    e.lifetime = 0.5f;
    e.speed = 3.0f;
    e.spreadAngle = 70.0f;
    e.size = 0.18f;
    e.endSize = 0.04f;
    e.gravity = 9.0f;
    e.color = palette::kSplash;
    e.endColor = palette::kSplash.WithAlpha(0.0f);
    particles->SetEmitter(e);
}

// Registers a template on the first call and finds it by name afterwards, so `build` and `active`
// count only when the name is new.
const engine::Template& Registered(const char* name, void (*build)(GameObject&), bool active) {
    if (const engine::Template* t = engine::TemplateRegistry::Find(name)) return *t;
    engine::TemplateRegistry::Register({name, build, active});
    return *engine::TemplateRegistry::Find(name);
}

}  // namespace

const engine::Template& GateTemplate(GateStat stat) {
    if (stat == GateStat::FireRate)
        return Registered(
            kFireRateGateTemplate,
            [](GameObject& root) { BuildGateParts(root, *root.AddComponent<GateFireRate>(), "FIRE RATE"); },
            false);
    // Any stat other than FireRate ends up here, so a new stat needs its own branch above.
    return Registered(
        kShootRangeGateTemplate,
        [](GameObject& root) { BuildGateParts(root, *root.AddComponent<GateShootRange>(), "RANGE"); }, false);
}

const engine::Template& GateSplashTemplate() {
    return Registered(kGateSplashTemplate, BuildSplash, true);
}

GameObject* SpawnGate(const GatePlacement& placement, Vector3 position, engine::Transform* parent) {
    GameObject* go =
        engine::Instantiate(GateTemplate(placement.stat), position, engine::Quaternion::identity(), parent);
    // Value and Direction must be set before SetActive(true), so that the gate's components wake
    // with the level's data and not with their defaults.
    go->GetComponent<GateBase>()->Value = placement.value;
    go->GetComponent<GateTween>()->Direction = placement.drift;
    go->SetActive(true);
    return go;
}

}  // namespace content
