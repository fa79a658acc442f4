/*
 * Translates the head's events into animator triggers, so whoever raises them needs no knowledge
 * of the animator.
 */
#include "endgame/EndGameHeadAnimation.h"

#include <stdexcept>

#include "endgame/EndGameHeadEvents.h"

void EndGameHeadAnimation::OnActivate() {
    if (!Events) return;
    subs_.Listen(Events->OnEat, [this] { AnimationStateChangeTo(HeadState::Eat); });
    subs_.Listen(Events->OnMouthUp, [this] { AnimationStateChangeTo(HeadState::MouthUp); });
}

void EndGameHeadAnimation::AnimationStateChangeTo(HeadState state) {
    int trigger = 0;
    switch (state) {
        case HeadState::Eat:
            trigger = Eat;
            break;
        case HeadState::MouthUp:
            trigger = MouthUp;
            break;
        default:
            throw std::out_of_range("state");
    }
    // The state is checked before the animator, so a value outside the enum throws even when no
    // Animator is set.
    if (Animator) Animator->SetTrigger(trigger);
}
