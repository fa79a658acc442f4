#pragma once
// A tap on the screen makes the registered player character jump.
#include "engine/object/Component.h"

namespace content {

class TapToJump : public engine::Component {
  public:
    void OnActivate() override;
    void OnDeactivate() override;

  private:
    void Jump();
};

}  // namespace content
