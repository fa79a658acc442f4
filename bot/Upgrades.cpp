/*
 * Passes over offers whose stat has no room left to improve and keeps a running cheapest among the
 * rest in a single pass.
 */
#include "bot/Upgrades.h"

#include "gun/StatFireRate.h"
#include "gun/StatShootRange.h"

namespace bot {

namespace {
constexpr double kLimitSlack = 1e-4;
}

bool Useful(const UpgradeOffer& offer) {
    if (offer.button == kFireRateButton) return offer.value > StatFireRate::MIN_VALUE + kLimitSlack;
    if (offer.button == kShootRangeButton) return offer.value < StatShootRange::MAX_VALUE - kLimitSlack;
    return true;
}

const UpgradeOffer* NextUpgrade(const std::vector<UpgradeOffer>& offers) {
    const UpgradeOffer* best = nullptr;
    for (const UpgradeOffer& offer : offers) {
        if (!Useful(offer)) continue;
        const bool cheaper = !best || offer.cost < best->cost;
        // On equal costs the earlier offer stays unless the later one is income, so fire rate at
        // 50 and income at 50 give income in either order.
        const bool tieToIncome = best && offer.cost == best->cost && offer.button == kIncomeButton;
        if (cheaper || tieToIncome) best = &offer;
    }
    return best;
}

}  // namespace bot
