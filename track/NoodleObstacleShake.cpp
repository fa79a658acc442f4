/*
 * Plays two tweens on the obstacle's graphics for each OnInteractedWithProjectile, one turning and
 * one scaling, each under its own id so that they can run together.
 */
#include "track/NoodleObstacleShake.h"

#include "engine/object/GameObject.h"
#include "engine/tween/Tween.h"
#include "track/ObstacleEvents.h"

using engine::Tween;

void NoodleObstacleShake::OnCreate() {
    const std::string id = std::to_string(GetInstanceID());
    _shakeTweenID = id + "ShakeTweenID";
    _punchTweenID = id + "PunchTweenID";
}

void NoodleObstacleShake::OnActivate() {
    if (Events)
        subs_.Listen(Events->OnInteractedWithProjectile, this,
                     &NoodleObstacleShake::OnInteractedWithProjectile);
}

void NoodleObstacleShake::OnDestroyed() {
    Tween::Kill(_shakeTweenID);
    Tween::Kill(_punchTweenID);
}

void NoodleObstacleShake::OnInteractedWithProjectile() {
    Shake();
    Punch();
}

void NoodleObstacleShake::Shake() {
    // Completing, not killing, brings the rotation back to rest first; otherwise a new shake would
    // start from a tilted pose and quick hits would add up.
    Tween::Complete(_shakeTweenID);
    if (!Visuals) return;
    Tween::ShakeRotation(Visuals->transform(), SHAKE_DURATION, {5, 0, 5}, 10, 90.0f, true)
        .SetId(_shakeTweenID);
}

void NoodleObstacleShake::Punch() {
    // The same for the scale, which would otherwise drift from its true size.
    Tween::Complete(_punchTweenID);
    if (!Visuals) return;
    Tween::PunchScale(Visuals->transform(), engine::Vector3::one() * PUNCH_STRENGTH, PUNCH_DURATION, 10, 1.0f)
        .SetEase(engine::Ease::Linear)
        .SetId(_punchTweenID);
}
