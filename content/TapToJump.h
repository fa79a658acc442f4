#pragma once
// A tap on the screen makes the registered player character jump.
#include "engine/event/Subscriptions.h"
#include "engine/object/Component.h"

namespace content {

class TapToJump : public engine::Component {
  public:
    void OnActivate() override;
    void OnDeactivate() override { subs_.Clear(); }

  private:
    void Jump();
    engine::Subscriptions subs_;
};

}  // namespace content
