#pragma once
// The bot's finger on the screen, reported to the engine as the primary pointer (a press is mouse button
// 0 down at the finger's point, as the window reports a finger). It presses, holds, slides and lifts; a
// tap lifts by itself kTapSeconds after the press. A press and a lift never fall in one frame, so the game
// sees each.
#include "engine/input/Input.h"
#include "engine/math/Vector2.h"

namespace bot {

class Hand {
  public:
    static constexpr double kTapSeconds = 0.08;

    bool down() const { return down_; }
    engine::Vector2 position() const { return position_; }
    // A tap is under way (pressed, not yet lifted).
    bool tapping() const { return liftAt_ >= 0.0; }

    void Tap(engine::Vector2 at, double now);
    void Press(engine::Vector2 at, double now);
    void Slide(float dx);
    void Lift(double now);

    // The state for the frame sampled at `now`.
    void Report(engine::RawInput& raw, double now);

  private:
    bool down_ = false;
    engine::Vector2 position_;
    double liftAt_ = -1.0;
    double changedAt_ = -1.0;  // when the button last went down or up
};

}  // namespace bot
