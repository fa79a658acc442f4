/*
 * Highlights a label while the meter overlaps this object's trigger. Entering and leaving both
 * lead to the same pair of helpers, ScaleTween and ColorTween, with different targets. Each helper
 * replaces its own running tween under an id built in OnCreate, so that must run before any
 * trigger contact.
 */
#include "endgame/EndGameMultiplier.h"

#include "endgame/EndGameMeter.h"
#include "engine/object/GameObject.h"
#include "engine/physics/Collider.h"
#include "engine/render/TextLabel.h"
#include "engine/tween/Tween.h"

namespace {
bool IsMeter(const engine::Collider* other) {
    return other->gameObject()->GetComponent<EndGameMeter>() != nullptr;
}
}  // namespace

engine::TextLabel* EndGameMultiplier::MultiplierValue() {
    if (!_multiplierValue) _multiplierValue = GetComponentInChildren<engine::TextLabel>(true);
    return _multiplierValue;
}

void EndGameMultiplier::OnCreate() {
    // The instance id as prefix keeps the ids of different marks apart, so killing one mark's
    // tweens leaves its neighbours' running.
    const std::string id = std::to_string(GetInstanceID());
    _textScaleTweenID = id + "TextScaleTweenID";
    _textColorTweenID = id + "TextColorTweenID";
}

void EndGameMultiplier::OnDestroyed() {
    engine::Tween::Kill(_textScaleTweenID);
    engine::Tween::Kill(_textColorTweenID);
}

void EndGameMultiplier::OnTriggerEntered(engine::Collider* other) {
    if (IsMeter(other)) Active();
}

void EndGameMultiplier::OnTriggerLeft(engine::Collider* other) {
    if (IsMeter(other)) Inactive();
}

void EndGameMultiplier::Active() {
    ScaleTween(kActiveScale);
    ColorTween(kActiveColor);
}

void EndGameMultiplier::Inactive() {
    ScaleTween(1.0f);
    ColorTween(kInactiveColor);
}

void EndGameMultiplier::ScaleTween(float targetScale) {
    // The old tween goes first: if the meter leaves before the one-second growth ends, two tweens
    // would otherwise pull the same scale towards 1.3 and 1.
    engine::Tween::Kill(_textScaleTweenID);
    if (engine::TextLabel* label = MultiplierValue())
        engine::Tween::Scale(label->transform(), targetScale, kTweenDuration)
            .SetEase(engine::Ease::OutBack)
            .SetId(_textScaleTweenID);
}

void EndGameMultiplier::ColorTween(engine::Color targetColor) {
    // Colour has its own id, so restarting it does not cut the scale tween that was started just
    // before.
    engine::Tween::Kill(_textColorTweenID);
    if (engine::TextLabel* label = MultiplierValue())
        engine::Tween::TextColor(label, targetColor, kTweenDuration)
            .SetEase(engine::Ease::OutBack)
            .SetId(_textColorTweenID);
}
