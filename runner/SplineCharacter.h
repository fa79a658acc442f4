#pragma once
// The runner's flags and where it stands. The level start lets it move and steer; a stage result stops
// both. The location state comes from the ground probe; a slide runs while the runner is on ground inside
// a slide area. Flags are set before their events are raised.
#include "engine/event/Event.h"
#include "engine/event/Subscriptions.h"
#include "engine/object/Component.h"
#include "runner/CharacterLocationState.h"

namespace Orv::SplineMovementSystem {

class SplineCharacter : public engine::Component {
  public:
    bool CanMoveForward() const { return _canMoveForward; }
    void SetCanMoveForward(bool value) { _canMoveForward = value; }
    bool IsControlable() const { return _isControlable; }
    void SetIsControlable(bool value) { _isControlable = value; }
    bool IsInSlideArea() const { return _isInSlideArea; }
    bool IsSliding() const { return _isSliding; }
    CharacterLocationState PreviousCharacterLocationState() const { return _previousCharacterLocationState; }
    CharacterLocationState CurrentCharacterLocationState() const { return _characterLocationState; }

    LocationEvent OnCharacterLocationChanged;
    engine::Event<> OnSlideStart;
    engine::Event<> OnSlideStop;

    // Called by the ground probe.
    void TryChangeLocationState(CharacterLocationState state);
    void OnEnterSlideArea();
    void OnExitSlideArea();
    void OnFinishTriggered();

    void OnActivate() override;
    void OnDeactivate() override { subs_.Clear(); }

  private:
    void TryStartSlide();
    void StopSlide();
    void EnableMovement();
    void DisableMovement();

    bool _canMoveForward = false;
    bool _isControlable = false;
    bool _isInSlideArea = false;
    bool _isSliding = false;
    CharacterLocationState _previousCharacterLocationState = CharacterLocationState::None;
    CharacterLocationState _characterLocationState = CharacterLocationState::None;
    engine::Subscriptions subs_;
};

}  // namespace Orv::SplineMovementSystem
