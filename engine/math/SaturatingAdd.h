#pragma once
// Counters read back from the settings store can hold any int a file says; adding to one stops at the
// int range instead of overflowing.
#include <limits>

namespace engine {

constexpr int SaturatingAdd(int a, int b) {
    int sum = 0;
    if (!__builtin_add_overflow(a, b, &sum)) return sum;
    return b > 0 ? std::numeric_limits<int>::max() : std::numeric_limits<int>::min();
}

}  // namespace engine
