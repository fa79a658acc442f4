/*
 * Two button components that find the engine button on their own object when created, listen to
 * its clicks while active and answer each with a scale punch.
 */
#include "ui/ButtonPunches.h"

#include "engine/object/GameObject.h"

#include "engine/tween/Tween.h"
#include "services/HapticManager.h"
#include "ui/OrvPanel.h"

namespace Orv::UI {

void ButtonPunch::OnCreate() {
    _punchTweenID = TweenIdOf(*this, "PucnhTweenID");
    _button = GetComponent<engine::Button>();
}

void ButtonPunch::OnActivate() {
    subs_.Listen(_button.get(), &engine::Button::onClick, this, &ButtonPunch::PunchTween);
}

void ButtonPunch::PunchTween() {
    // Finishing the old punch restores the button's scale, so fast clicks don't leave it larger or
    // smaller.
    engine::Tween::Complete(_punchTweenID);
    engine::Tween::PunchScale(transform(), engine::Vector3::one() * _punchStrength, _punchDuration, 1, 1.0f)
        .SetEase(engine::Ease::Linear)
        .SetId(_punchTweenID);
}

}  // namespace Orv::UI

void CustomButtonPunch::OnCreate() {
    _punchTweenID = Orv::UI::TweenIdOf(*this, "PunchTweenID");
    _button = GetComponent<engine::Button>();
}

void CustomButtonPunch::OnActivate() {
    subs_.Listen(_button.get(), &engine::Button::onClick, this, &CustomButtonPunch::PunchTween);
}

void CustomButtonPunch::PunchTween() {
    Orv::Core::HapticManager::Haptic(engine::HapticTypes::RigidImpact);
    engine::Tween::Complete(_punchTweenID);
    // PunchScale weighs the axes and PunchStrength sets the size: (1, 0, 0) with 0.1 punches x by
    // 0.1 and leaves y and z alone.
    engine::Tween::PunchScale(transform(), PunchScale * PunchStrength, PunchDuration, 1, 1.0f)
        .SetEase(engine::Ease::Linear)
        .SetId(_punchTweenID);
}

void CustomButtonPunch::KillTween() {
    engine::Tween::Kill(_punchTweenID);
}
