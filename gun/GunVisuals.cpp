/*
 * Keeps one GunSetup visible and swaps it when the score event brings a new index.
 * _currentGraphicIndex and _didLevelStart together decide the animation: a model chosen before the
 * level start gets its Shoot state from LevelStart, one chosen later gets it at the swap.
 */
#include "gun/GunVisuals.h"

#include "core/LevelManager.h"
#include "core/Managers.h"
#include "engine/render/Renderer.h"
#include "engine/tween/Tween.h"
#include "gun/GunEvents.h"

void GunVisuals::OnCreate() {
    _handColorChangeTween = std::to_string(GetInstanceID()) + "HandColorChangeTweenID";
}

void GunVisuals::OnActivate() {
    if (!ManagersLoaded()) return;
    if (Events) subs_.Listen(Events->OnStatScoreUpdated, this, &GunVisuals::ChangeGraphicTo);
    subs_.Listen(LevelManager::Instance(), &LevelManager::OnLevelStart, this, &GunVisuals::LevelStart);
}

void GunVisuals::OnDeactivate() {
    subs_.Clear();
}

void GunVisuals::OnDestroyed() {
    engine::Tween::Kill(_handColorChangeTween);
}

void GunVisuals::ChangeGraphicTo(int index) {
    // An index above 4 leaves the present model showing, and the current index again causes no
    // needless swap.
    if (index > MAX_INDEX || index == _currentGraphicIndex) return;
    GunSetups.at(static_cast<size_t>(_currentGraphicIndex)).SetGraphic(false);
    GunSetups.at(static_cast<size_t>(index)).SetGraphic(true);
    _currentGraphicIndex = index;
    // After the level start a swap to index 3 starts the animation, while a swap to 4 only shows
    // the model.
    if (index < MAX_INDEX && _didLevelStart)
        GunSetups[static_cast<size_t>(index)].SetState(GunAnimationState::Shoot);
}

void GunVisuals::LevelStart() {
    _didLevelStart = true;
    if (_currentGraphicIndex < MAX_INDEX)
        GunSetups.at(static_cast<size_t>(_currentGraphicIndex)).SetState(GunAnimationState::Shoot);
}

void GunVisuals::HandColorChange() {
    // Ends a flash in progress first, so the new one starts from the hand's own colour and not
    // from a half-blended one.
    engine::Tween::Complete(_handColorChangeTween);
    const GunSetup& setup = GunSetups.at(static_cast<size_t>(_currentGraphicIndex));
    // The plain mesh renderer wins when both are set.
    engine::Renderer* hand = setup.HandMeshRenderer ? static_cast<engine::Renderer*>(setup.HandMeshRenderer)
                                                    : setup.HandSkinnedMeshRenderer;
    if (!hand) return;
    // Two yoyo loops of half a second make one trip to StaggerColor and one back, a second in all.
    engine::Tween::MaterialColor(hand->material(), StaggerColor, 0.5f)
        .SetLoops(2, engine::LoopType::Yoyo)
        .SetId(_handColorChangeTween);
}
