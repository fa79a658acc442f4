/*
 * Computes the face's rotations afresh each frame from the times of the Animator's triggers.
 * Update first notes new triggers, then turns the elapsed times into a bite and a mouth-up amount,
 * and adds both into the jaw angle. A negative start time means that the motion has not begun.
 */
#include "endgame/HeadMouthPose.h"

#include <cmath>

#include "endgame/EndGameHeadAnimation.h"
#include "engine/math/Mathf.h"
#include "engine/object/Transform.h"
#include "engine/object/World.h"
#include "engine/render/Animator.h"

void HeadMouthPose::BeforeFirstFrame() {
    if (Face) faceRest_ = Face->localRotation();
}

void HeadMouthPose::Update() {
    if (!Animator) return;
    const float now = world().time().time();
    if (Animator->triggerCount() != seenTriggers_) {
        seenTriggers_ = Animator->triggerCount();
        const int last = Animator->lastTrigger();
        if (last == EndGameHeadAnimation::Eat) biteStart_ = Animator->lastTriggerTime();
        // Only the first MouthUp counts. If another trigger has followed it by now, its own time
        // is no longer the last one, so the current time stands in.
        if (Animator->TriggerCount(EndGameHeadAnimation::MouthUp) > 0 && mouthUpStart_ < 0.0f)
            mouthUpStart_ = last == EndGameHeadAnimation::MouthUp ? Animator->lastTriggerTime() : now;
    }
    float bite = 0.0f;
    if (biteStart_ >= 0.0f && now - biteStart_ < kBiteDuration)
        bite = std::sin((now - biteStart_) / kBiteDuration * engine::kPi);
    const float up = mouthUpStart_ < 0.0f ? 0.0f : engine::Clamp01((now - mouthUpStart_) / kMouthUpDuration);
    const float eased = up * up * (3.0f - 2.0f * up);

    // Turning about x by a positive angle lifts what lies towards -z, where the meshes' faces look.
    const float open = eased * kMouthUpOpen + bite * kBiteAngle;
    // Fully open, the top takes 12 of the 30 degrees and the jaw -18; at a bite's peak the jaw
    // reaches -42.
    if (Top) Top->SetLocalEulerAngles({eased * kMouthUpOpen * 0.4f, 0.0f, 0.0f});
    if (Jaw) Jaw->SetLocalEulerAngles({-(open - eased * kMouthUpOpen * 0.4f), 0.0f, 0.0f});
    if (Face) Face->SetLocalRotation(faceRest_ * engine::Quaternion::Euler(eased * kMouthUpTilt, 0.0f, 0.0f));
}
