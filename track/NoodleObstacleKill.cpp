/*
 * Ends a delivered obstacle's run when OnKilled comes, from the emptying or from the jump.
 */
#include "track/NoodleObstacleKill.h"

#include "engine/object/GameObject.h"
#include "engine/tween/Tween.h"
#include "track/MachinePlatformCreator.h"
#include "track/ObstacleEvents.h"

void NoodleObstacleKill::OnCreate() {
    _killTweenID = std::to_string(GetInstanceID()) + "KillTweenID";
}

void NoodleObstacleKill::OnActivate() {
    if (Events) subs_.Listen(Events->OnKilled, this, &NoodleObstacleKill::Kill);
}

void NoodleObstacleKill::OnDestroyed() {
    engine::Tween::Kill(_killTweenID);
}

void NoodleObstacleKill::Kill() {
    // Balances the +1 made on boarding, so OnKilled has to come once per boarded obstacle; a
    // second raise would count it off twice.
    MachinePlatformCreator::Instance()->UpdatePlatformOnNoodleCount(-1);
    engine::Tween::Scale(transform(), engine::Vector3::zero(), KILL_DURATION)
        .SetEase(engine::Ease::InBack)
        .SetId(_killTweenID);
}
