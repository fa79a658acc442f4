#pragma once
// The obstacle's count label, in plain decimal, punched on every change.
#include <string>

#include "engine/event/Subscriptions.h"
#include "engine/object/Component.h"

class ObstacleEvents;
namespace engine {
class TextLabel;
}

class ObstacleUI : public engine::Component {
  public:
    static constexpr float PUNCH_DURATION = 0.2f;
    static constexpr float PUNCH_STRENGTH = 0.65f;

    // Set by the template.
    ObstacleEvents* Events = nullptr;
    engine::TextLabel* ValueText = nullptr;

    // Shows `newValue` at once, without a punch.
    void EditorSettings(int newValue);

    void OnCreate() override;
    void OnActivate() override;
    void OnDeactivate() override { subs_.Clear(); }
    void OnDestroyed() override;

  private:
    void UpdateValueText(int newValue);

    std::string _textScalePunchTweenID;
    engine::Subscriptions subs_;
};
