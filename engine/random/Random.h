#pragma once
// Seedable random numbers with the same sequence on every platform (xoshiro128**, own float mapping).
#include <cstdint>

#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"

namespace engine {

class RandomSource {
public:
    explicit RandomSource(uint64_t seed = 0x5eed) { Seed(seed); }
    void Seed(uint64_t seed);

    uint32_t NextU32();
    // Integer in [minInclusive, maxExclusive); returns min when the range is empty.
    int Range(int minInclusive, int maxExclusive);
    // Float in [min, max], both ends included.
    float Range(float min, float max);
    // Float in [0, 1].
    float value();
    Vector2 insideUnitCircle();
    Vector3 insideUnitSphere();
    Vector3 onUnitSphere();

private:
    uint32_t s_[4];
};

// The current World's random source (a process-wide one when no World exists).
struct Random {
    static void InitState(uint64_t seed);
    static int Range(int minInclusive, int maxExclusive);
    static float Range(float min, float max);
    static float value();
    static Vector2 insideUnitCircle();
    static RandomSource& source();
};

}  // namespace engine
