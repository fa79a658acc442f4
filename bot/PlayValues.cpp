/*
 * Puts a price on stats, bottles and the head from the gun's current sight, with kNoodleWorth as
 * the common rate.
 */
#include "bot/PlayValues.h"

#include <algorithm>

#include "gun/Gun.h"
#include "gun/StatFireRate.h"
#include "gun/StatShootRange.h"

namespace bot {

// Reach over closing speed is the time under fire, and that over the interval is the hits. With
// the default sight, 10 * 1.2 = 12 m, 12 / 6 = 2 s, 2 / 0.6 = about 3.3 hits. The floors keep both
// divisors above zero.
float PlayValues::HitsPerThing(GunStats stats) const {
    const float closing = std::max(gun_.speed, 0.5f);
    return gun_.noodleSpeed * stats.range / closing / std::max(stats.fireInterval, 0.05f);
}

GunStats PlayValues::AfterGate(GunStats stats, bool fireRate, float v) {
    if (fireRate)
        stats.fireInterval = std::clamp(stats.fireInterval - v / StatFireRate::INCREASE_RATE,
                                        StatFireRate::MIN_VALUE, StatFireRate::MAX_VALUE);
    else
        stats.range = std::clamp(stats.range + v * StatShootRange::INCREASE_RATE, StatShootRange::MIN_VALUE,
                                 StatShootRange::MAX_VALUE);
    return stats;
}

GunStats PlayValues::AfterTier(GunStats stats, int fromIndex, int toIndex) {
    const float bonus = Gun::kBonusPerTier * static_cast<float>(toIndex - fromIndex);
    return AfterGate(AfterGate(stats, true, bonus), false, bonus);
}

// Negative when the new stats are worse. The + 1 keeps stats worth something with no bottle left.
float PlayValues::StatsWorth(GunStats after) const {
    const float extraHits = HitsPerThing(after) - HitsPerThing(Now());
    return extraHits * kNoodleWorth * static_cast<float>(gun_.bottlesAhead + 1);
}

float PlayValues::BottleWorth(float value) const {
    return std::max(value, 0.0f) * kNoodleWorth;
}

float PlayValues::HeadWorth() const {
    // Shots in flight at once: 1.2 / 0.6 = 2.
    return gun_.range / std::max(gun_.fireInterval, 0.05f) * kNoodleWorth;
}

}  // namespace bot
