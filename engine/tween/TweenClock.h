#pragma once
// The timing state every tween shares: delay, progress within the current loop, loop bookkeeping.
#include <cstdint>

#include "engine/tween/Ease.h"

namespace engine {

enum class LoopType : unsigned char {
    Restart,      // each loop starts again from the start value
    Yoyo,         // each leg, there or back, is one loop
    Incremental,  // each loop continues by the same change
};

enum class RotateMode : unsigned char {
    Fast,       // the shortest way (quaternion slerp)
    Beyond360,  // Euler angles interpolated component-wise, so turns past 360 degrees are kept
};

namespace tween_detail {

enum class State : unsigned char {
    Waiting,  // created, start values not taken yet (first update or end of the delay)
    Running,
    Held,  // a sequence step: advanced by its sequence, skipped by the frame loop
    Dead,  // killed or finished; dropped at the next compaction
};

struct Clock {
    float elapsed = 0.0f;  // time into the current loop
    float duration = 0.0f;
    float invDuration = 0.0f;
    float delay = 0.0f;  // remaining start delay
    float base = 0.0f;   // loops already added by incremental looping
    int loops = 1;       // -1 is endless
    int loop = 0;        // loops finished so far
    Ease ease = kDefaultEase;
    LoopType loopType = LoopType::Restart;
    State state = State::Waiting;
    bool backward = false;  // yoyo leg running back
    bool started = false;
    bool hasUpdate = false;

    void SetDuration(float d) {
        duration = d > 0.0f ? d : 0.0f;
        invDuration = duration > 0.0f ? 1.0f / duration : 0.0f;
    }
    // Eased position at leg progress p, with the yoyo direction and incremental loops folded in.
    float Position(float p) const { return base + Evaluate(ease, backward ? 1.0f - p : p); }
    // Puts the clock on the last leg's end: the state a completed tween rests in.
    void JumpToEnd() {
        if (loops > 0) {
            const int last = loops - 1;
            backward = loopType == LoopType::Yoyo && (last % 2) == 1;
            base = loopType == LoopType::Incremental ? static_cast<float>(last) : 0.0f;
        }
        elapsed = duration;
    }
};

}  // namespace tween_detail
}  // namespace engine
