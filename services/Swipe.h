#pragma once
#include "engine/math/Vector2.h"

namespace Orv::Core {

enum class Swipe {
    None = 0,
    Up = 1,
    Down = 2,
    Left = 3,
    Right = 4,
    UpLeft = 5,
    UpRight = 6,
    DownLeft = 7,
    DownRight = 8
};

// Direction vectors of the swipe kinds; the diagonals are deliberately not normalized.
struct CardinalDirection {
    static constexpr engine::Vector2 Up{0, 1};
    static constexpr engine::Vector2 Down{0, -1};
    static constexpr engine::Vector2 Right{1, 0};
    static constexpr engine::Vector2 Left{-1, 0};
    static constexpr engine::Vector2 UpRight{1, 1};
    static constexpr engine::Vector2 UpLeft{-1, 1};
    static constexpr engine::Vector2 DownRight{1, -1};
    static constexpr engine::Vector2 DownLeft{-1, -1};
};

}  // namespace Orv::Core
