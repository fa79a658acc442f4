/*
 * Sweeps the hand with one endless tween, started on activation and killed by its id on
 * deactivation.
 */
#include "ui/TutorialHandMotion.h"

#include "engine/object/Transform.h"
#include "engine/tween/Tween.h"
#include "ui/OrvPanel.h"

void TutorialHandMotion::OnCreate() {
    tweenId_ = Orv::UI::TweenIdOf(*this, "HandSweepTweenID");
}

void TutorialHandMotion::OnActivate() {
    engine::Tween::Kill(tweenId_);
    engine::Transform* hand = transform();
    engine::Vector3 start = hand->localPosition();
    // Only x is replaced, so the hand keeps its height; the sweep then runs between -200 and 200.
    start.x = -kReach;
    hand->SetLocalPosition(start);
    engine::Tween::LocalMoveX(hand, kReach, kSweepSeconds)
        .SetEase(engine::Ease::InOutSine)
        .SetLoops(-1, engine::LoopType::Yoyo)
        .SetId(tweenId_);
}

void TutorialHandMotion::OnDeactivate() {
    engine::Tween::Kill(tweenId_);
}
