#pragma once
// Keeps an object where the main camera sees it: `distance` ahead of the camera and `drop` below its
// centre line, so an effect that plays there is in view whichever camera framing is live.
#include "engine/object/Component.h"

namespace content {

class InFrontOfCamera : public engine::Component {
  public:
    float distance = 6.0f;  // metres
    float drop = 1.5f;      // metres

    void AfterUpdate() override;
};

}  // namespace content
