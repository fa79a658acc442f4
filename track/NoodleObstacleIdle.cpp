/*
 * Starts the obstacle's looping drift at the first frame and ends it through its tween id, on the
 * gun's bump or on destruction.
 */
#include "track/NoodleObstacleIdle.h"

#include "engine/object/GameObject.h"
#include "engine/tween/Tween.h"
#include "track/IdleDrift.h"
#include "track/ObstacleEvents.h"

void NoodleObstacleIdle::OnCreate() {
    _idleLoopTweenID = std::to_string(GetInstanceID()) + "IdleLoopTweenID";
}

void NoodleObstacleIdle::OnActivate() {
    if (Events) subs_.Listen(Events->OnInteractedWithPlayer, this, &NoodleObstacleIdle::KillTween);
}

void NoodleObstacleIdle::IdleTween() {
    DriftLeg leg;
    // When DriftLegFor returns false no tween starts, and the later kill finds nothing to stop.
    if (DriftLegFor(static_cast<int>(Direction), {{0, 0, LENGTHWISE_DISTANCE}, LENGTHWISE_DURATION}, leg))
        StartIdleDrift(transform(), leg, _idleLoopTweenID);
}

void NoodleObstacleIdle::KillTween() {
    engine::Tween::Kill(_idleLoopTweenID);
}
