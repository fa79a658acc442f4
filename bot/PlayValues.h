#pragma once
// What things on the track are worth to the player, in payout units (a money pickup is one; the end game
// pays three units for every five noodles the head eats). Better gun stats are worth the extra hits they
// bring on the bottles still ahead, each noodle of which ends in the head or in a machine.
#include "bot/Sight.h"

namespace bot {

struct GunStats {
    float fireInterval = 0.6f;
    float range = 1.2f;
};

class PlayValues {
  public:
    static constexpr float kMoneyWorth = 1.0f;
    static constexpr float kNoodleWorth = 0.6f;

    explicit PlayValues(const GunSight& gun) : gun_(gun) {}

    // Hits a thing takes while the gun closes in on it from as far as its noodles fly.
    float HitsPerThing(GunStats stats) const;
    GunStats Now() const { return {gun_.fireInterval, gun_.range}; }
    static GunStats AfterGate(GunStats stats, bool fireRate, float value);
    static GunStats AfterTier(GunStats stats, int fromIndex, int toIndex);

    // The stats now becoming `after`.
    float StatsWorth(GunStats after) const;
    float BottleWorth(float value) const;
    // The noodles in flight when the end game begins fly on into the head when it stands in their way.
    float HeadWorth() const;

  private:
    const GunSight& gun_;
};

}  // namespace bot
