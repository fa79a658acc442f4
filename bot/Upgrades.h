#pragma once
// What the bot buys on the start screen: of the upgrades it can pay for, the cheapest that still makes a
// difference (a fire rate or a range already at the gun's limit does not), income first on a tie.
#include <string>
#include <vector>

namespace bot {

inline constexpr const char* kIncomeButton = "IncomeButton";
inline constexpr const char* kFireRateButton = "FireRateButton";
inline constexpr const char* kShootRangeButton = "ShootRangeButton";

struct UpgradeOffer {
    std::string button;
    double cost = 0.0;
    double value = 0.0;  // the stat's value now
};

// Whether buying one more level of this stat changes anything.
bool Useful(const UpgradeOffer& offer);
// nullptr when nothing is worth buying.
const UpgradeOffer* NextUpgrade(const std::vector<UpgradeOffer>& offers);

}  // namespace bot
