#pragma once
// When the end game starts the head moves to its spot and turns a quarter turn, both over a second; once
// there it raises its mouth, and half a second later the game hears that the turn is complete.
#include <string>

#include "engine/event/Subscriptions.h"
#include "engine/math/Vector3.h"
#include "engine/object/Component.h"

class EndGameHeadEvents;

class EndGameHeadTween : public engine::Component {
  public:
    static constexpr float TWEENS_DURATION = 1.0f;        // seconds, the move and the turn
    static constexpr float kRotateCompletedDelay = 0.5f;  // seconds after the move
    // In the head's parent space.
    static constexpr engine::Vector3 kTurnedLocalPosition{0.0f, 0.0f, 3.0f};
    static constexpr engine::Vector3 kTurnedLocalEuler{0.0f, -90.0f, 0.0f};

    EndGameHeadEvents* Events = nullptr;  // set by the template

    // On OnEndGameStart.
    void DoTweens();

    void OnCreate() override;
    void OnActivate() override;
    void OnDeactivate() override { subs_.Clear(); }
    void OnDestroyed() override;

  private:
    void PositionTween();
    void RotationTween();

    std::string _rotationTweenID;
    std::string _positionTweenID;
    engine::Subscriptions subs_;
};
