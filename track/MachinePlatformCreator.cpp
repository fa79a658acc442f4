/*
 * Keeps a pool of inactive platforms, places one on the lane for each request and scrolls the belt
 * while the riding count is above zero. BeforeFirstFrame fills the pool, CreatePlatform empties
 * it, and UpdatePlatformOnNoodleCount sets the flag that Update checks.
 */
#include "track/MachinePlatformCreator.h"

#include "engine/object/GameObject.h"
#include "engine/object/Template.h"
#include "engine/object/World.h"
#include "engine/render/MeshRenderer.h"
#include "track/MachinePlatform.h"
#include "track/ObstacleBase.h"

void MachinePlatformCreator::BeforeFirstFrame() {
    // Its own belt material now, while the level loads, rather than when the first noodle rides.
    if (SplineRenderer) SplineRenderer->materials();
    if (!Platform) return;
    // The flag is changed on a copy, so the fallback in CreatePlatform still instantiates the
    // template with its own setting.
    engine::Template inactive = *Platform;
    inactive.activeByDefault = false;
    const engine::Scene scene = gameObject()->scene();
    for (const ObstacleBase* obstacle : world().FindComponents<ObstacleBase>(true)) {
        // The search covers the world, so obstacles of other scenes are skipped to keep the pool
        // at this level's size.
        if (obstacle->gameObject()->scene() != scene) continue;
        // Made under the creator, so they belong to the level's scene, then moved to the scene's root.
        engine::GameObject* go = engine::Instantiate(inactive, transform());
        go->transform()->SetParent(nullptr, false);
        ready_.emplace_back(go);
    }
}

MachinePlatform* MachinePlatformCreator::CreatePlatform(engine::Transform* point, ObstacleBase* obstacle) {
    engine::GameObject* go = nullptr;
    // A pooled reference may have become null; such entries are dropped until a live one turns up
    // or the pool is empty.
    while (!go && !ready_.empty()) {
        go = ready_.back().get();
        ready_.pop_back();
        if (go) go->SetActive(true);
    }
    if (!go) go = Platform ? engine::Instantiate(*Platform) : engine::GameObject::Create("MachinePlatform");
    MachinePlatform* platform = go->GetComponent<MachinePlatform>();
    if (!platform) platform = go->AddComponent<MachinePlatform>();
    // Only z comes from the point: (4, 1, 30) places the platform at (-2.15, 0, 30).
    go->transform()->SetPosition({LANE_X, 0.0f, point->position().z});
    platform->SetNoodle(obstacle);
    return platform;
}

void MachinePlatformCreator::UpdatePlatformOnNoodleCount(int value) {
    // The value is a signed change: +1, +1, -1 leaves 1 and the belt runs; another -1 stops it.
    _onPlatformNoodleCount += value;
    _isRendererOffsetActive = _onPlatformNoodleCount > 0;
}

void MachinePlatformCreator::Update() {
    if (_isRendererOffsetActive) MoveTextOffset();
}

void MachinePlatformCreator::MoveTextOffset() {
    if (!SplineRenderer) return;
    const std::vector<std::shared_ptr<engine::Material>>& materials = SplineRenderer->materials();
    if (materials.size() < 2) return;
    engine::Material& belt = *materials[1];
    // At -0.05 a frame, 20 frames shift the texture by one whole unit.
    belt.SetMainTextureOffset(belt.mainTextureOffset() + engine::Vector2(0.0f, -1.0f) * OFFSET_SPEED);
}
