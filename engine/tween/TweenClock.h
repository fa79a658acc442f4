#pragma once
// The timing state every tween shares: delay, progress within the current loop, loop bookkeeping.
#include <cstdint>
#include <limits>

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

// What the frame loop reads for every running tween: 16 bytes, so a pool streams through the cache.
struct Clock {
    float elapsed = 0.0f;      // time into the current loop
    float invDuration = 0.0f;  // 1 / duration; infinite for a zero duration
    float base = 0.0f;         // loops already added by incremental looping
    Ease ease = kDefaultEase;
    State state = State::Waiting;
    bool backward = false;  // yoyo leg running back
    bool hasUpdate = false;

    // Eased position at leg progress p, with the yoyo direction and incremental loops folded in.
    [[gnu::always_inline]] float Position(float p) const {
        return base + Evaluate(ease, backward ? 1.0f - p : p);
    }
};

// The rest of a tween's timing, read only when it starts, loops or ends.
struct Timing {
    float duration = 0.0f;
    float delay = 0.0f;  // remaining start delay
    int loops = 1;       // -1 is endless
    int loop = 0;        // loops finished so far
    LoopType loopType = LoopType::Restart;
    bool started = false;
    bool releaseSlot = false;  // dead with callbacks: its slot waits for compaction
};

inline void SetDuration(Clock& c, Timing& t, float d) {
    t.duration = d > 0.0f ? d : 0.0f;
    c.invDuration = t.duration > 0.0f ? 1.0f / t.duration : std::numeric_limits<float>::infinity();
}

// Puts the clock on the last leg's end: the state a completed tween rests in.
inline void JumpToEnd(Clock& c, Timing& t) {
    if (t.loops > 0) {
        const int last = t.loops - 1;
        c.backward = t.loopType == LoopType::Yoyo && (last % 2) == 1;
        c.base = t.loopType == LoopType::Incremental ? static_cast<float>(last) : 0.0f;
    }
    c.elapsed = t.duration;
}

}  // namespace tween_detail
}  // namespace engine
