/*
 * Combines the location state and the slide-area flag into slide start and stop events, and holds
 * the movement flags that other components read. TryStartSlide and StopSlide both check
 * _isSliding, so repeated calls raise no second event.
 */
#include "runner/SplineCharacter.h"

namespace Orv::SplineMovementSystem {

void SplineCharacter::TryChangeLocationState(CharacterLocationState state) {
    if (state == _characterLocationState) return;
    _previousCharacterLocationState = _characterLocationState;
    _characterLocationState = state;
    OnCharacterLocationChanged.Raise(state);
    // Location listeners have already run by now, so they hear a landing before the slide
    // listeners do. A platform ends a slide just as the air does.
    if (_characterLocationState == CharacterLocationState::OnGround)
        TryStartSlide();
    else
        StopSlide();
}

void SplineCharacter::OnEnterSlideArea() {
    _isInSlideArea = true;
    TryStartSlide();
}

void SplineCharacter::OnExitSlideArea() {
    _isInSlideArea = false;
    StopSlide();
}

void SplineCharacter::TryStartSlide() {
    // Entering the area and landing can come in either order; whichever is last passes this test.
    if (_isSliding || !_isInSlideArea || _characterLocationState != CharacterLocationState::OnGround) return;
    _isSliding = true;
    OnSlideStart.Raise();
}

void SplineCharacter::StopSlide() {
    if (!_isSliding) return;
    _isSliding = false;
    OnSlideStop.Raise();
}

void SplineCharacter::EnableMovement() {
    _canMoveForward = true;
    _isControlable = true;
}

void SplineCharacter::DisableMovement() {
    _canMoveForward = false;
    _isControlable = false;
}

}  // namespace Orv::SplineMovementSystem
