/*
 * Runs a gate's idle drift and its punch on projectile hits as tweens named by id, and stops both
 * when the gun passes.
 */
#include "track/GateTween.h"

#include "engine/object/GameObject.h"
#include "engine/tween/Tween.h"
#include "track/GateEvents.h"
#include "track/IdleDrift.h"

void GateTween::OnCreate() {
    // The instance id makes the names differ between gates, so killing one gate's tweens leaves
    // the others running.
    const std::string id = std::to_string(GetInstanceID());
    _idleLoopTweenID = id + "IdleLoopTweenID";
    _punchScaleTweenID = id + "PunchScaleTweenID";
}

void GateTween::OnActivate() {
    if (!Events) return;
    subs_.Listen(Events->OnInteractedWithPlayer, this, &GateTween::KillTween);
    subs_.Listen(Events->OnInteractedWithProjectile, this, &GateTween::PunchScaleTween);
}

void GateTween::IdleTween() {
    DriftLeg leg;
    // The leg is used only when DriftLegFor returns true.
    if (DriftLegFor(static_cast<int>(Direction), {{0, 0, LENGTHWISE_DISTANCE}, LENGTHWISE_DURATION}, leg))
        StartIdleDrift(transform(), leg, _idleLoopTweenID);
}

void GateTween::KillTween() {
    engine::Tween::Kill(_idleLoopTweenID);
    engine::Tween::Kill(_punchScaleTweenID);
}

void GateTween::PunchScaleTween() {
    // Finishes a running punch first, so rapid hits start from the resting scale instead of
    // building on a half-done one.
    engine::Tween::Complete(_punchScaleTweenID);
    engine::Tween::PunchScale(transform(), engine::Vector3::one() * PUNCH_STRENGTH, PUNCH_DURATION, 10, 1.0f)
        .SetEase(engine::Ease::Linear)
        .SetId(_punchScaleTweenID);
}
