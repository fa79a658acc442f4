/*
 * Follows the eat count with a number that runs instead of jumping. Each change replaces the
 * running tween with one that starts from the number on display.
 */
#include "endgame/EndGameHeadUI.h"

#include "endgame/EndGameHeadEvents.h"
#include "engine/render/TextLabel.h"
#include "engine/tween/Tween.h"

void EndGameHeadUI::OnCreate() {
    _textUpdaterTweenID = std::to_string(GetInstanceID()) + "TextUpdaterTweenID";
}

void EndGameHeadUI::OnActivate() {
    if (Events) subs_.Listen(Events->OnEatCountChange, this, &EndGameHeadUI::UpdateUI);
}

void EndGameHeadUI::OnDestroyed() {
    engine::Tween::Kill(_textUpdaterTweenID);
}

void EndGameHeadUI::UpdateUI(int value) {
    _targetValue = value;
    // Without this, two tweens would write the same number. If the label shows 3 on its way to 5
    // when 6 arrives, it runs on from 3 to 6.
    engine::Tween::Kill(_textUpdaterTweenID);
    engine::Tween::To([this] { return _currentValue; },
                      [this](int v) {
                          _currentValue = v;
                          Show();
                      },
                      _targetValue, UPDATER_DURATION)
        .SetEase(engine::Ease::Linear)
        .SetId(_textUpdaterTweenID)
        .SetTarget(this);
}

void EndGameHeadUI::Show() {
    // Without a label the number still advances, so currentValue stays right.
    if (EatCountText) EatCountText->SetText(std::to_string(_currentValue));
}
