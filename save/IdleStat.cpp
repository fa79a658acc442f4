#include "save/IdleStat.h"

#include <algorithm>
#include <cmath>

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
    float cost = InitialCost * factor;
    return static_cast<double>(std::nearbyint(cost));  // the default rounding mode: half to even
}

double IdleStat::CurrentValue() const {
    float value = InitialValue + UpgradeMultiplier * static_cast<float>(Level());
    return static_cast<double>(value);
}

}  // namespace Orv::IncrimantalIdleSystem
