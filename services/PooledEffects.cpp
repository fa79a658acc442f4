/*
 * Lends out effects by template name and falls back to plain instances where no pool has that id.
 * Taking and releasing both go through PoolFor.
 */
#include "services/PooledEffects.h"

#include "engine/object/GameObject.h"
#include "engine/object/Template.h"
#include "services/PoolingSystem.h"

namespace {
PoolingSystem* PoolFor(const std::string& templateName) {
    PoolingSystem* pool = PoolingSystem::Instance();
    if (!pool) return nullptr;
    for (const Orv::SourceObjects& entry : pool->SourceObjects)
        if (entry.ID == templateName) return pool;
    return nullptr;
}
}  // namespace

engine::GameObject* TakeEffect(const engine::Template& effect, engine::Transform* parent) {
    engine::GameObject* go = nullptr;
    // A matching pool can still give nothing, when its clones are all in use and it may not grow;
    // the effect is then instantiated.
    if (PoolingSystem* pool = PoolFor(effect.name)) go = pool->InstantiateAPS(effect.name);
    if (!go) return engine::Instantiate(effect, parent);
    engine::Transform* t = go->transform();
    // The parent is set first because the local pose that follows is measured in its space.
    t->SetParent(parent, false);
    t->SetLocalPosition(engine::Vector3::zero());
    t->SetLocalRotation(engine::Quaternion::identity());
    t->SetLocalScale(engine::Vector3::one());
    return go;
}

void ReleaseEffect(engine::GameObject* effect, float seconds) {
    if (!effect) return;
    if (PoolingSystem* pool = PoolFor(effect->templateName()))
        pool->DestroyAPS(effect, seconds);
    else
        engine::Object::Destroy(effect, seconds);
}
