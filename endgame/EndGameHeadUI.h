#pragma once
// The head's count label: it counts up to each new EatCount in whole steps over a quarter second.
#include <string>

#include "engine/event/Subscriptions.h"
#include "engine/object/Component.h"

class EndGameHeadEvents;
namespace engine {
class TextLabel;
}

class EndGameHeadUI : public engine::Component {
  public:
    static constexpr float UPDATER_DURATION = 0.25f;  // seconds

    // Set by the template.
    EndGameHeadEvents* Events = nullptr;
    engine::TextLabel* EatCountText = nullptr;

    // The number on display.
    int currentValue() const { return _currentValue; }
    void UpdateUI(int value);

    void OnCreate() override;
    void OnActivate() override;
    void OnDeactivate() override { subs_.Clear(); }
    void BeforeFirstFrame() override { Show(); }
    void OnDestroyed() override;

  private:
    void Show();

    std::string _textUpdaterTweenID;
    int _targetValue = 0;
    int _currentValue = 0;
    engine::Subscriptions subs_;
};
