/*
 * Puts the gun's components on the runner's objects and wires them together. Stats, shooting,
 * visuals, stagger and interaction share one GunEvents on the root, and the gun and its shooting
 * read the same two stat components. The stats are created first because the later parts take
 * pointers to them. The models and the muzzle hang from the body, while the player and interaction
 * parts sit on the steer object.
 */
#include "content/GunParts.h"
#include "content/SoundCue.h"

#include <string>

#include "content/Looks.h"
#include "engine/object/GameObject.h"
#include "engine/render/Animator.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/meshes/MeshAnchors.h"
#include "gun/Gun.h"
#include "gun/GunEvents.h"
#include "gun/GunInteraction.h"
#include "gun/GunShooting.h"
#include "gun/GunStagger.h"
#include "gun/GunVisuals.h"
#include "gun/Player.h"
#include "gun/StatFireRate.h"
#include "gun/StatShootRange.h"
#include "save/IdleStatTable.h"

namespace content {

using engine::GameObject;

namespace {

GunSetup AddModel(GameObject& models, int tier) {
    GameObject* model = GameObject::Create("Tier" + std::to_string(tier), models.transform());
    // Every model stays in place and only its scale differs: tier 0 is at full size, the others at
    // zero. A model is thus shown by scaling it up, with its animator already there.
    model->transform()->SetLocalScale(tier == 0 ? engine::Vector3::one() : engine::Vector3::zero());
    GunSetup setup;
    setup.Graphic = model;
    setup.Animator = model->AddComponent<engine::Animator>();
    // The tiers bring their own colours.
    AddLook(*model, engine::Mesh::Named(engine::meshes::GunTierName(tier)), engine::Color::white(),
            engine::Vector3::one(), {}, true);
    // A sphere flattened to 0.16 in height stands in as the hand; its renderer is kept in the
    // setup so that the visuals can reach it.
    GameObject* hand = AddLook(*model, engine::Mesh::Primitive(engine::PrimitiveType::Sphere), palette::kHand,
                               {0.2f, 0.16f, 0.2f}, {0.0f, 0.3f, 0.18f});
    hand->SetName("Hand");
    setup.HandMeshRenderer = hand->GetComponent<engine::MeshRenderer>();
    return setup;
}

}  // namespace

void AddGun(GameObject& root, GameObject& steer, GameObject& body) {
    const Orv::IncrimantalIdleSystem::IdleStatTable stats = Orv::IncrimantalIdleSystem::LoadIdleStats();
    auto* events = root.AddComponent<GunEvents>();
    root.AddComponent<SoundCue>()->On(events->OnInteractedWithMachineGate, sound::kWallBreak);
    auto* fireRate = root.AddComponent<StatFireRate>();
    fireRate->Events = events;
    fireRate->SetIdleStat(stats.FireRate);
    auto* shootRange = root.AddComponent<StatShootRange>();
    shootRange->Events = events;
    shootRange->SetIdleStat(stats.ShootRange);
    auto* gun = root.AddComponent<Gun>();
    gun->Events = events;
    gun->FireRate = fireRate;
    gun->ShootRange = shootRange;

    GameObject* models = GameObject::Create("Models", body.transform());
    models->transform()->SetLocalScale(engine::Vector3::one() * kGunScale);
    auto* visuals = root.AddComponent<GunVisuals>();
    visuals->Events = events;
    visuals->StaggerColor = palette::kStagger;
    // Pushed in tier order, so an index into GunSetups is the tier number, 0 to kGunModelCount -
    // 1.
    for (int tier = 0; tier < kGunModelCount; ++tier) visuals->GunSetups.push_back(AddModel(*models, tier));

    GameObject* shootPoint = GameObject::Create("ShootPoint", body.transform());
    // ShootPoint is a child of the body, not of Models, so it does not inherit the model scale and
    // the muzzle offset is multiplied by it here. An offset of 0.5 becomes 1.1 at a scale of 2.2.
    shootPoint->transform()->SetLocalPosition(engine::meshes::kGunMuzzle * kGunScale);
    auto* shooting = root.AddComponent<GunShooting>();
    shooting->Events = events;
    shooting->FireRate = fireRate;
    shooting->ShootRange = shootRange;
    shooting->ShootPoint = shootPoint->transform();

    auto* stagger = root.AddComponent<GunStagger>();
    stagger->Events = events;
    // Only Models is handed over; ShootPoint is its sibling, so moving the models does not move
    // the muzzle.
    stagger->Graphic = models;

    steer.AddComponent<Player>();
    steer.AddComponent<GunInteraction>()->Events = events;
}

}  // namespace content
