#pragma once
// How a tween repeats and how it turns.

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

}  // namespace engine
