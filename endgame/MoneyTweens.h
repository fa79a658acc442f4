#pragma once
// How a pickup moves: its graphic bobs up to 0.6 and back for ever, pops up from nothing when dropped,
// and once taken rides into the runner while it shrinks away (the pickup itself stays where it stood).
#include <string>

#include "engine/event/Subscriptions.h"
#include "engine/object/Component.h"
#include "engine/object/Object.h"

class MoneyEvents;
namespace engine {
class Transform;
}

class MoneyTweens : public engine::Component {
  public:
    static constexpr float IDLE_LOOP_OFFSET = 0.6f;      // local height the graphic bobs to
    static constexpr float IDLE_LOOP_DURATION = 1.5f;    // seconds per leg
    static constexpr float INITIALIZED_DURATION = 0.5f;  // seconds
    static constexpr float SCALE_DOWN_DURATION = 0.3f;   // seconds
    static constexpr float kInitializedScale = 0.75f;

    // Set by the template. A handle: once taken the graphic lives under the runner.
    MoneyEvents* Events = nullptr;
    engine::Ref<engine::Transform> Graphic;

    void InitializedTween();
    // On OnParentChanged.
    void OnCollected(engine::Transform* newParent);

    void OnCreate() override;
    void OnActivate() override;
    void OnDeactivate() override { subs_.Clear(); }
    void BeforeFirstFrame() override;
    void OnDestroyed() override { KillTweens(); }

  private:
    void KillTweens() const;

    std::string _idleLoopTweenID;
    std::string _scaleDownTweenID;
    std::string _initializedTweenID;
    engine::Subscriptions subs_;
};
