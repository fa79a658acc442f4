/*
 * Writes a gate's value as signed text and pulses the label when it changes. A raised
 * OnValueChanged reaches UpdateValueText, which sets the text and then starts the punch.
 */
#include "track/GateUI.h"

#include "engine/object/GameObject.h"
#include "engine/render/TextLabel.h"
#include "engine/tween/Tween.h"
#include "track/GateEvents.h"

// Positives alone need a sign added: 7 gives "+7", while -4 already has its minus from
// std::to_string.
std::string GateUI::ValueString(int value) {
    return (value > 0 ? "+" : "") + std::to_string(value);
}

void GateUI::OnCreate() {
    _textScalePunchTweenID = std::to_string(GetInstanceID()) + "TextScalePunchTweenID";
}

void GateUI::OnActivate() {
    if (Events) subs_.Listen(Events->OnValueChanged, this, &GateUI::UpdateValueText);
}

void GateUI::OnDestroyed() {
    engine::Tween::Kill(_textScalePunchTweenID);
}

void GateUI::EditorSettings(int newValue) {
    if (ValueText) ValueText->SetText(ValueString(newValue));
}

void GateUI::UpdateValueText(int newValue) {
    EditorSettings(newValue);
    TextScalePunchTween();
}

void GateUI::TextScalePunchTween() {
    // Ending a running punch first keeps quick changes from punching an already swollen scale.
    engine::Tween::Complete(_textScalePunchTweenID);
    if (!ValueText) return;
    engine::Tween::PunchScale(ValueText->transform(), engine::Vector3::one() * PUNCH_STRENGTH, PUNCH_DURATION,
                              10, 1.0f)
        .SetEase(engine::Ease::Linear)
        .SetId(_textScalePunchTweenID);
}
