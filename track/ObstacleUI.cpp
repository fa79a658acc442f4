/*
 * Writes the obstacle's value into its label whenever OnValueChanged is raised, and punches the
 * label's scale.
 */
#include "track/ObstacleUI.h"

#include "engine/object/GameObject.h"
#include "engine/render/TextLabel.h"
#include "engine/tween/Tween.h"
#include "track/ObstacleEvents.h"

void ObstacleUI::OnCreate() {
    _textScalePunchTweenID = std::to_string(GetInstanceID()) + "TextScalePunchTweenID";
}

void ObstacleUI::OnActivate() {
    if (Events) subs_.Listen(Events->OnValueChanged, this, &ObstacleUI::UpdateValueText);
}

void ObstacleUI::OnDestroyed() {
    engine::Tween::Kill(_textScalePunchTweenID);
}

void ObstacleUI::EditorSettings(int newValue) {
    if (ValueText) ValueText->SetText(std::to_string(newValue));
}

void ObstacleUI::UpdateValueText(int newValue) {
    // The text is set before the punch, so the new number shows from the punch's first frame.
    EditorSettings(newValue);
    // Brings the label back to its full size first, so that punches from quick hits don't build on
    // a half-finished scale.
    engine::Tween::Complete(_textScalePunchTweenID);
    if (!ValueText) return;
    engine::Tween::PunchScale(ValueText->transform(), engine::Vector3::one() * PUNCH_STRENGTH, PUNCH_DURATION,
                              10, 1.0f)
        .SetEase(engine::Ease::Linear)
        .SetId(_textScalePunchTweenID);
}
