#pragma once
// The hidden debug screen: it opens and closes when a third finger touches the screen (F3 on the desktop
// does the same), and its buttons change levels, complete the stage and set the time scale. The label
// shows the time scale the engine reports after each change; the panel itself applies no bounds.
#include <string>

#include "engine/event/Subscriptions.h"
#include "engine/object/Object.h"
#include "engine/render/TextLabel.h"
#include "ui/OrvPanel.h"

namespace Orv::UI {

class DebugPanel : public OrvPanel {
  public:
    static constexpr int kToggleTouchCount = 3;
    static constexpr float kTimeScaleStep = 0.5f;
    // F3 as the desktop window reports it (an SDL keycode) does what a third finger does.
    static constexpr int kToggleKey = 0x4000003C;

    engine::Ref<engine::TextLabel> TimeScaleText;

    void ToogleOnCount(int value);
    void LoadNextLevel();
    void LoadPreviousLevel();
    void RestartLevel();
    void CompilateStage(bool value);
    void SetTimeScale(float value);
    void IncreaseTimeScale();
    void DecreaseTimeScale();
    void ResetTime();

    void OnActivate() override;
    void OnDeactivate() override { subs_.Clear(); }
    void Update() override;

  private:
    void RefreshTimeScaleText();

    engine::Subscriptions subs_;
};

// A float in its shortest round-trip text: 1 -> "1", 1.5 -> "1.5", 0.1 -> "0.1".
std::string FloatText(float value);

}  // namespace Orv::UI
