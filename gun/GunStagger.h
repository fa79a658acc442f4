#pragma once
// The gun staggers when it runs into an obstacle: a one-second punch of its graphic's rotation, tilted
// left or right at random.
#include <string>

#include "engine/event/Subscriptions.h"
#include "engine/object/Component.h"

class GunEvents;
namespace engine {
class GameObject;
}

class GunStagger : public engine::Component {
  public:
    static constexpr float STAGGER_PUNCH_DURATION = 1.0f;

    // Set by the template.
    GunEvents* Events = nullptr;
    engine::GameObject* Graphic = nullptr;

    void OnCreate() override;
    void OnActivate() override;
    void OnDeactivate() override;
    void OnDestroyed() override;

  private:
    void Stagger();

    std::string _staggerPunchTweenID;
    engine::Subscriptions subs_;
};
