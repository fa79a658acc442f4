/*
 * Keeps one finger's state; Report comes last in a frame, since it ends a due tap before writing
 * the button.
 */
#include "bot/Hand.h"

namespace bot {

void Hand::Tap(engine::Vector2 at, double now) {
    Press(at, now);
    liftAt_ = now + kTapSeconds;
}

void Hand::Press(engine::Vector2 at, double now) {
    // Exact equality is enough because Bot passes the same time throughout a frame.
    if (down_ || changedAt_ == now) return;
    down_ = true;
    position_ = at;
    changedAt_ = now;
}

void Hand::Slide(float dx) {
    if (down_) position_.x += dx;
}

void Hand::Lift(double now) {
    if (!down_ || changedAt_ == now) return;
    down_ = false;
    liftAt_ = -1.0;
    changedAt_ = now;
}

void Hand::Report(engine::RawInput& raw, double now) {
    if (liftAt_ >= 0.0 && now >= liftAt_) Lift(now);
    raw.buttons[0] = down_;
    raw.mousePosition = position_;
}

}  // namespace bot
