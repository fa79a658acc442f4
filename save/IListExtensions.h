#pragma once
#include <utility>
#include <vector>

#include "engine/random/Random.h"

namespace Orv::Utilities {

struct IListExtensions {
    // Fisher-Yates over the engine's seeded random source; lists of 0 or 1 items stay as they are.
    template <class T>
    static void Shuffle(std::vector<T>& ts) {
        int count = static_cast<int>(ts.size());
        for (int i = 0; i < count - 1; ++i) {
            int j = engine::Random::Range(i, count);
            std::swap(ts[static_cast<size_t>(i)], ts[static_cast<size_t>(j)]);
        }
    }
};

}  // namespace Orv::Utilities
