#pragma once
// The loading curtain. On level finish the black knob rises from below to the centre while small (1 s) and
// then grows over the screen (1 s), the time the scene controller waits before it swaps the level; on
// scene loaded the cutout knob grows from nothing (1 s) to reveal the new level, and then the panel hides.
// The closing always replays from the black knob's start position, even when the curtain is already shown.
#include "engine/event/Subscriptions.h"
#include "engine/object/Object.h"
#include "engine/object/Transform.h"
#include "ui/OrvPanel.h"

namespace Orv::UI {

class LevelLoadingPanel : public OrvPanel {
  public:
    static constexpr float kKnobStartY = -1950.0f;
    static constexpr float kKnobSmallScale = 0.3f;
    static constexpr float kKnobFullScale = 30.0f;
    static constexpr float kStepDuration = 1.0f;

    engine::Ref<engine::Transform> BlackKnob;
    engine::Ref<engine::Transform> CutoutKnob;

    void ShowPanel() override;
    void HidePanel() override;

    void OnActivate() override;
    void OnDeactivate() override { subs_.Clear(); }

  private:
    engine::Subscriptions subs_;
};

}  // namespace Orv::UI
