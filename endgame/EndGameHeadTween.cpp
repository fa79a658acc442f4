/*
 * Runs the head's end-game turn as two tweens side by side. The move alone carries the follow-up:
 * at 1 s the mouth goes up, at 1.5 s the turn is announced, which starts the payout steps.
 */
#include "endgame/EndGameHeadTween.h"

#include "core/EventManager.h"
#include "core/Run.h"
#include "endgame/EndGameHeadEvents.h"
#include "engine/object/Transform.h"
#include "engine/tween/Tween.h"

void EndGameHeadTween::OnCreate() {
    // The instance id keeps the tweens of different heads apart, so killing by id stops only this
    // one's.
    const std::string id = std::to_string(GetInstanceID());
    _rotationTweenID = id + "RotationTweenID";
    _positionTweenID = id + "PositionTweenID";
}

void EndGameHeadTween::OnActivate() {
    subs_.Listen(EventManager::OnEndGameStart, this, &EndGameHeadTween::DoTweens);
}

void EndGameHeadTween::OnDestroyed() {
    // The move's completion callback uses this object, so it must not outlive it.
    engine::Tween::Kill(_rotationTweenID);
    engine::Tween::Kill(_positionTweenID);
}

void EndGameHeadTween::DoTweens() {
    PositionTween();
    RotationTween();
}

void EndGameHeadTween::PositionTween() {
    engine::Tween::LocalMove(transform(), kTurnedLocalPosition, TWEENS_DURATION)
        .SetId(_positionTweenID)
        .OnComplete([this] {
            if (Events) Events->OnMouthUp.Raise();
            // Naming the head as owner drops the announcement if the head is destroyed in that
            // half second.
            Run::After(kRotateCompletedDelay, this, [] { EventManager::OnEndGameRotateCompleted.Raise(); });
        });
}

void EndGameHeadTween::RotationTween() {
    engine::Tween::LocalRotate(transform(), kTurnedLocalEuler, TWEENS_DURATION).SetId(_rotationTweenID);
}
