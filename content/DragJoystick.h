#pragma once
// A joystick made of drags: while the primary pointer is held, the touch input's InputDirection points
// from where the press began to where the pointer is (x right, y up), full length at `radius` of the
// screen's height and clamped there; released, it is zero. The player's brain walks by it.
#include "engine/object/Component.h"

namespace content {

class DragJoystick : public engine::Component {
  public:
    float radius = 0.1f;  // share of the screen height for a full-speed drag

    void Update() override;

  private:
    bool held_ = false;
    float startX_ = 0.0f, startY_ = 0.0f;
};

}  // namespace content
