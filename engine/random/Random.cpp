/*
 * Expands a 64-bit seed into four 32-bit words, steps them in NextU32, and derives every integer,
 * float and point from that output. Each draw advances the state, so adding, removing or
 * reordering calls changes all later results of the same source. The static Random functions
 * forward to the current World's source or to one fallback.
 */
#include "engine/random/Random.h"

#include <cmath>

#include "engine/object/World.h"

namespace engine {

namespace {
uint64_t SplitMix(uint64_t& x) {
    uint64_t z = (x += 0x9E3779B97F4A7C15ull);
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
    return z ^ (z >> 31);
}
uint32_t Rotl(uint32_t x, int k) { return (x << k) | (x >> (32 - k)); }
}  // namespace

void RandomSource::Seed(uint64_t seed) {
    uint64_t x = seed;
    uint64_t a = SplitMix(x), b = SplitMix(x);
    s_[0] = static_cast<uint32_t>(a);
    s_[1] = static_cast<uint32_t>(a >> 32);
    s_[2] = static_cast<uint32_t>(b);
    s_[3] = static_cast<uint32_t>(b >> 32);
    // Xor, shift and rotate turn zeros into zeros, so an all-zero state would return 0 forever.
    if ((s_[0] | s_[1] | s_[2] | s_[3]) == 0) s_[0] = 1;
}

uint32_t RandomSource::NextU32() {
    const uint32_t result = Rotl(s_[1] * 5, 7) * 9;
    const uint32_t t = s_[1] << 9;
    s_[2] ^= s_[0];
    s_[3] ^= s_[1];
    s_[1] ^= s_[2];
    s_[0] ^= s_[3];
    s_[2] ^= t;
    s_[3] = Rotl(s_[3], 11);
    return result;
}

int RandomSource::Range(int minInclusive, int maxExclusive) {
    if (maxExclusive <= minInclusive) return minInclusive;
    // Widened before subtracting, since the distance between two ints can overflow an int.
    uint64_t span = static_cast<uint64_t>(static_cast<int64_t>(maxExclusive) - minInclusive);
    // Scales the draw by the span and keeps the upper 32 bits: in Range(0, 10), a draw of
    // 0x80000000 gives 5. The result stays below maxExclusive even for the largest draw.
    return static_cast<int>(minInclusive + static_cast<int64_t>((static_cast<uint64_t>(NextU32()) * span) >> 32));
}

float RandomSource::value() {
    // 24 random bits mapped onto [0, 1] inclusive.
    return static_cast<float>(NextU32() >> 8) / static_cast<float>((1u << 24) - 1);
}

float RandomSource::Range(float min, float max) { return min + (max - min) * value(); }

Vector2 RandomSource::insideUnitCircle() {
    float angle = value() * 2.0f * kPi;
    // The square root spreads points evenly by area; a plain radius would crowd them at the
    // centre.
    float r = std::sqrt(value());
    return {std::cos(angle) * r, std::sin(angle) * r};
}

Vector3 RandomSource::onUnitSphere() {
    float z = Range(-1.0f, 1.0f);
    float angle = value() * 2.0f * kPi;
    float r = std::sqrt(std::fmax(0.0f, 1.0f - z * z));
    return {r * std::cos(angle), r * std::sin(angle), z};
}

Vector3 RandomSource::insideUnitSphere() { return onUnitSphere() * std::cbrt(value()); }

RandomSource& Random::source() {
    static RandomSource fallback;
    World* w = World::TryCurrent();
    return w ? w->random() : fallback;
}
void Random::InitState(uint64_t seed) { source().Seed(seed); }
int Random::Range(int a, int b) { return source().Range(a, b); }
float Random::Range(float a, float b) { return source().Range(a, b); }
float Random::value() { return source().value(); }
Vector2 Random::insideUnitCircle() { return source().insideUnitCircle(); }

}  // namespace engine
