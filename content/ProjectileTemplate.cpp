#include "content/ProjectileTemplate.h"

#include <memory>
#include <string>

#include "content/EndGameHeadParts.h"
#include "content/GateTemplates.h"
#include "content/Looks.h"
#include "content/SoundCue.h"
#include "engine/bones/SpringChain.h"
#include "engine/object/GameObject.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/Material.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "gun/GunShooting.h"
#include "gun/Projectile.h"
#include "gun/ProjectileEvents.h"
#include "gun/ProjectileParts.h"

namespace content {

using engine::GameObject;

namespace {

constexpr float kSegmentLength = 0.25f;

void BuildProjectile(GameObject& root) {
    auto* events = root.AddComponent<ProjectileEvents>();
    auto* projectile = root.AddComponent<Projectile>();
    projectile->Events = events;

    auto* body = root.AddComponent<engine::Rigidbody>();
    body->SetIsKinematic(true);
    body->SetUseGravity(false);
    auto* collider = root.AddComponent<engine::SphereCollider>();
    collider->SetRadius(kProjectileRadius);
    collider->SetIsTrigger(true);

    GameObject* graphic = GameObject::Create("Graphic", root.transform());
    graphic->transform()->SetLocalScale({2.0f, 2.0f, 0.3f});
    auto material = std::make_shared<engine::Material>("Plain");
    material->SetColor(palette::kNoodle);
    std::vector<engine::Transform*> segments;
    engine::Transform* parent = graphic->transform();
    for (int i = 0; i < kProjectileSegments; ++i) {
        GameObject* seg = GameObject::Create("Seg" + std::to_string(i), parent);
        // The chain is centred on the projectile: the first segment starts half its length behind.
        seg->transform()->SetLocalPosition(
            {0.0f, 0.0f, i == 0 ? -kSegmentLength * kProjectileSegments * 0.5f : kSegmentLength});
        seg->AddComponent<engine::MeshFilter>()->SetSharedMesh(engine::Mesh::Named("NoodleSegment"));
        seg->AddComponent<engine::MeshRenderer>()->SetSharedMaterial(material);
        segments.push_back(seg->transform());
        parent = seg->transform();
    }
    GameObject* boneObject = GameObject::Create("Bone", root.transform());
    auto* chain = boneObject->AddComponent<engine::SpringChain>();
    chain->bones = segments;
    chain->boneLength = kSegmentLength;
    boneObject->SetActive(false);

    root.AddComponent<ProjectileFire>()->Rigidbody = body;
    root.AddComponent<ProjectileInteraction>()->Collider = collider;
    root.AddComponent<ProjectileRange>()->Projectile = projectile;
    root.AddComponent<ProjectileTween>()->Graphic = graphic;
    root.AddComponent<ProjectileBone>()->Bone = chain;
    for (auto* part : root.GetComponents<ProjectilePart>()) part->Events = events;
    root.AddComponent<SoundCue>()->On(events->OnFired, sound::kShot);
}

}  // namespace

const engine::Template& ProjectileTemplate() {
    if (const engine::Template* t = engine::TemplateRegistry::Find(kProjectileTemplate)) return *t;
    engine::TemplateRegistry::Register({kProjectileTemplate, BuildProjectile, true});
    return *engine::TemplateRegistry::Find(kProjectileTemplate);
}

// Effects are pooled by their template's name (services/PooledEffects.h), with room for what a busy
// moment shows at once: a splash per hit on a gate and a heart per noodle eaten live 2.5 s; piled noodles
// stay until the level ends, and a pile of up to 60 takes each of the four kinds at random, so a kind's
// share runs past 16 in most plays but past 24 in about one in a hundred. A pool that runs short grows, and
// keeps what it grew for the next level.
std::vector<Orv::SourceObjects> GamePools() {
    auto pool = [](std::string id, const engine::Template& prefab, int count) {
        Orv::SourceObjects entry;
        entry.ID = std::move(id);
        entry.SourcePrefab = &prefab;
        entry.MinNumberOfObject = count;
        return entry;
    };
    std::vector<Orv::SourceObjects> pools{pool(GunShooting::PROJECTILE_POOL_ID, ProjectileTemplate(), 16)};
    pools.push_back(pool(GateSplashTemplate().name, GateSplashTemplate(), 24));
    pools.push_back(pool(HeartEffectTemplate().name, HeartEffectTemplate(), 24));
    for (int kind = 0; kind < kStaticNoodleKinds; ++kind)
        pools.push_back(pool(StaticNoodleTemplate(kind).name, StaticNoodleTemplate(kind), 24));
    return pools;
}

}  // namespace content
