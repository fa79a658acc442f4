/*
 * Punches the machine's graphic whenever OnNoodleAdded is raised, using a tween id made per
 * instance in OnCreate.
 */
#include "track/MachineTweens.h"

#include "engine/tween/Tween.h"
#include "track/MachineEvents.h"

void MachineTweens::OnCreate() {
    _scalePunchTweenID = std::to_string(GetInstanceID()) + "ScalePunchTweenID";
}

void MachineTweens::OnActivate() {
    if (Events) subs_.Listen(Events->OnNoodleAdded, this, &MachineTweens::ScalePunchTween);
}

void MachineTweens::OnDestroyed() {
    engine::Tween::Kill(_scalePunchTweenID);
}

void MachineTweens::ScalePunchTween() {
    // Ends the previous punch first, so deliveries under half a second apart don't stack their
    // scales.
    engine::Tween::Complete(_scalePunchTweenID);
    if (!MachineGraphic) return;
    engine::Tween::PunchScale(MachineGraphic, {0.0f, 0.1f, 0.1f}, PUNCH_DURATION, 10, 1.0f)
        .SetEase(engine::Ease::Linear)
        .SetId(_scalePunchTweenID);
}
