/*
 * Closes and opens the loading curtain with tween sequences on two knobs. A level finish shows the
 * panel and plays the black knob; a scene load plays the cutout knob and hides the panel through a
 * callback at the end.
 */
#include "ui/LevelLoadingPanel.h"

#include "core/LevelManager.h"
#include "core/Managers.h"
#include "core/SceneController.h"
#include "engine/tween/Tween.h"

namespace Orv::UI {

using engine::Vector3;

void LevelLoadingPanel::OnActivate() {
    if (!ManagersLoaded()) return;
    subs_.Listen(SceneController::Instance(), &SceneController::OnSceneLoaded, [this] { HidePanel(); });
    subs_.Listen(LevelManager::Instance(), &LevelManager::OnLevelFinish, [this] { ShowPanel(); });
}

void LevelLoadingPanel::ShowPanel() {
    OrvPanel::ShowPanel();
    engine::Transform* black = BlackKnob.get();
    engine::Transform* cutout = CutoutKnob.get();
    if (!black || !cutout) return;
    engine::Sequence sequence = engine::Tween::Sequence();
    black->SetLocalPosition({0, kKnobStartY, 0});
    // The last reveal left the cutout at full scale, so it must shrink to nothing or the curtain
    // would start with its hole open.
    cutout->SetLocalScale(Vector3::zero());
    black->SetLocalScale(Vector3::one() * kKnobSmallScale);
    sequence.Append(engine::Tween::LocalMoveY(black, 0.0f, kStepDuration).SetEase(engine::Ease::OutSine));
    sequence.Append(engine::Tween::Scale(black, kKnobFullScale, kStepDuration).SetEase(engine::Ease::InExpo));
}

void LevelLoadingPanel::HidePanel() {
    engine::Sequence sequence = engine::Tween::Sequence();
    // With no cutout the sequence holds just the callback, so the panel still gets hidden.
    if (engine::Transform* cutout = CutoutKnob.get())
        sequence.Append(
            engine::Tween::Scale(cutout, kKnobFullScale, kStepDuration).SetEase(engine::Ease::InExpo));
    engine::Ref<LevelLoadingPanel> self(this);
    // Calls the base version by name, since the override would start another reveal. The reference
    // is tested because the panel may be gone when the sequence ends.
    sequence.AppendCallback([self] {
        if (self) self->OrvPanel::HidePanel();
    });
}

}  // namespace Orv::UI
