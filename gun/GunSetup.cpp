/*
 * Scales a gun model in or out and fires its animation triggers, skipping whichever part is not
 * set.
 */
#include "gun/GunSetup.h"

#include <stdexcept>

#include "engine/object/GameObject.h"
#include "engine/render/Animator.h"
#include "engine/tween/Tween.h"

int GunSetup::Idle() {
    // The static local hashes the name on the first call only.
    static const int id = engine::Animator::StringToHash("Idle");
    return id;
}

int GunSetup::Shoot() {
    static const int id = engine::Animator::StringToHash("Shoot");
    return id;
}

void GunSetup::SetGraphic(bool value) const {
    if (!Graphic) return;
    // OutBack runs a little past the end value before settling on it.
    engine::Tween::Scale(Graphic->transform(), value ? 1.0f : 0.0f, SCALE_DURATION)
        .SetEase(engine::Ease::OutBack);
}

void GunSetup::SetState(GunAnimationState state) const {
    switch (state) {
        case GunAnimationState::Shoot:
            if (Animator) Animator->SetTrigger(Shoot());
            return;
        case GunAnimationState::Idle:
            if (Animator) Animator->SetTrigger(Idle());
            return;
    }
    // Reached only by a value cast from outside the enumeration.
    throw std::out_of_range("state");
}
