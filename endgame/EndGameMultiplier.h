#pragma once
// One mark of the multiplier scale: while the meter is inside its trigger its label grows and turns green;
// when the meter leaves, the label shrinks back and turns white. Only the meter counts.
#include <string>

#include "engine/math/Color.h"
#include "engine/object/Component.h"

namespace engine {
class TextLabel;
}

class EndGameMultiplier : public engine::Component {
  public:
    static constexpr float kActiveScale = 1.3f;
    static constexpr float kTweenDuration = 1.0f;  // seconds
    static constexpr engine::Color kActiveColor{0.0f, 1.0f, 0.0f, 1.0f};
    static constexpr engine::Color kInactiveColor{1.0f, 1.0f, 1.0f, 1.0f};

    // The mark's label: the first text label on the mark or below it, found on first use.
    engine::TextLabel* MultiplierValue();

    void OnCreate() override;
    void OnDestroyed() override;
    void OnTriggerEntered(engine::Collider* other) override;
    void OnTriggerLeft(engine::Collider* other) override;

  private:
    void Active();
    void Inactive();
    void ScaleTween(float targetScale);
    void ColorTween(engine::Color targetColor);

    engine::TextLabel* _multiplierValue = nullptr;
    std::string _textScaleTweenID;
    std::string _textColorTweenID;
};
