#include "save/IdleStat.h"

#include <algorithm>
#include <cmath>
#include <deque>

#include "engine/settings/App.h"

namespace Orv::IncrimantalIdleSystem {

int IdleStat::Level() const {
    return std::clamp(engine::Settings::GetInt(StatID, 0), 0, kMaxLevel);
}

void IdleStat::SetLevel(int level) const {
    engine::Settings::SetInt(StatID, level);
}

double IdleStat::CurrentCost() const {
    int level = Level();
    float factor =
        static_cast<float>(std::pow(static_cast<double>(CostMultiplier), static_cast<double>(level)));
    // A free stat stays free at levels whose factor no float holds (0 times infinity would be NaN).
    float cost = InitialCost == 0.0f ? 0.0f : InitialCost * factor;
    return static_cast<double>(std::nearbyint(cost));  // the default rounding mode: half to even
}

double IdleStat::CurrentValue() const {
    float value = InitialValue + UpgradeMultiplier * static_cast<float>(Level());
    return static_cast<double>(value);
}

const IdleStat& IdleStat::Kept() const {
    static std::deque<IdleStat> kept;  // a game has a handful of stats
    for (const IdleStat& stat : kept)
        if (stat == *this) return stat;
    return kept.emplace_back(*this);
}

}  // namespace Orv::IncrimantalIdleSystem
