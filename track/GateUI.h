#pragma once
// The gate's value label: "+3", "0" or "-2", punched on every change.
#include <string>

#include "engine/event/Subscriptions.h"
#include "engine/object/Component.h"

class GateEvents;
namespace engine {
class TextLabel;
}

class GateUI : public engine::Component {
  public:
    static constexpr float PUNCH_DURATION = 0.2f;
    static constexpr float PUNCH_STRENGTH = 0.35f;

    // Set by the template.
    GateEvents* Events = nullptr;
    engine::TextLabel* ValueText = nullptr;

    // Shows `newValue` at once, without a punch.
    void EditorSettings(int newValue);
    static std::string ValueString(int value);

    void OnCreate() override;
    void OnActivate() override;
    void OnDeactivate() override { subs_.Clear(); }
    void OnDestroyed() override;

  private:
    void UpdateValueText(int newValue);
    void TextScalePunchTween();

    std::string _textScalePunchTweenID;
    engine::Subscriptions subs_;
};
