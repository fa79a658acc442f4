#pragma once
// Plays the head's animations: a bite for every noodle eaten, the mouth tipped up once the head has turned.
#include "engine/event/Subscriptions.h"
#include "engine/object/Component.h"
#include "engine/render/Animator.h"

class EndGameHeadEvents;

enum class HeadState { Eat = 0, MouthUp = 1 };

class EndGameHeadAnimation : public engine::Component {
  public:
    static inline const int Eat = engine::Animator::StringToHash("Eat");
    static inline const int MouthUp = engine::Animator::StringToHash("MouthUp");

    // Set by the template.
    EndGameHeadEvents* Events = nullptr;
    engine::Animator* Animator = nullptr;

    // Fires the state's trigger; a value outside HeadState throws std::out_of_range naming "state".
    void AnimationStateChangeTo(HeadState state);

    void OnActivate() override;
    void OnDeactivate() override { subs_.Clear(); }

  private:
    engine::Subscriptions subs_;
};
