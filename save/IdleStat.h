#pragma once
// An upgradeable stat: its level lives in the settings store under StatID; cost and value follow from
// the level on every read, so every holder of the same StatID sees an upgrade at once.
#include <string>

#include "save/ExchangeType.h"

namespace Orv::IncrimantalIdleSystem {

struct IdleStat {
    std::string StatID;
    float InitialValue = 1.0f;
    float UpgradeMultiplier = 1.2f;  // added per level
    float InitialCost = 40.0f;
    float CostMultiplier = 1.1f;                               // price factor per level
    Orv::ExchangeType ExchangeType = Orv::ExchangeType::Coin;  // the currency that pays for levels

    // Far beyond any level coins can buy; a stored level is read within 0 to kMaxLevel, so the level
    // plus one (the next level, shown on the upgrade buttons) never overflows.
    static constexpr int kMaxLevel = 1000000;

    int Level() const;
    void SetLevel(int level) const;
    // InitialCost * CostMultiplier^Level in single precision, rounded half to even; infinite (never
    // affordable) where the power leaves the float range, 0 at every level when InitialCost is 0.
    double CurrentCost() const;
    // InitialValue + UpgradeMultiplier * Level in single precision.
    double CurrentValue() const;

    // A copy of this stat that lives as long as the program, the same one for equal stats: an action that
    // outlives the stat's holder (a money unit still in flight when its pickup is gone) points at it.
    const IdleStat& Kept() const;

    bool operator==(const IdleStat&) const = default;
};

}  // namespace Orv::IncrimantalIdleSystem
