#pragma once
// One finger on the screen as the gesture code sees it. The mouse counts as a finger while a button is
// held. A finger that lifts is reported one more frame with `up` set, at its last position.
#include <cstdint>

#include "engine/math/Vector2.h"

namespace engine {

struct Finger {
    static constexpr int kMouseIndex = -1;

    int index = 0;               // the touch's finger id, or kMouseIndex
    std::uint64_t serial = 0;    // unique for each press, so a reused finger id is a new finger
    Vector2 screenPosition;      // this frame, pixels, origin bottom-left
    Vector2 lastScreenPosition;  // last frame (equal to screenPosition on the frame it touched down)
    Vector2 startScreenPosition;
    bool startedOverGui = false;
    bool down = false;  // touched down this frame
    bool up = false;    // lifting this frame
    float age = 0.0f;   // unscaled seconds since it touched down

    Vector2 ScreenDelta() const { return screenPosition - lastScreenPosition; }
    bool isMouse() const { return index == kMouseIndex; }
};

}  // namespace engine
