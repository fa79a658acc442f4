// assets/data/idle_stats.json: any bytes give a stat table whose costs and values are safe to compute at
// every level, or the built-in table with errors naming the file.
#include <cmath>
#include <cstdint>
#include <string>

#include "FuzzSupport.h"
#include "save/IdleStatTable.h"

using namespace Orv::IncrimantalIdleSystem;

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    fuzz::SilenceLog();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string text(reinterpret_cast<const char*>(data), size);
    IdleStatLoadResult result = ParseIdleStats(text, "idle_stats.json");
    for (const std::string& error : result.errors)
        if (error.rfind("idle_stats.json: at ", 0) != 0)
            fuzz::Broken("an error without file and place", error);
    for (IdleStat* stat : {&result.table.Income, &result.table.FireRate, &result.table.ShootRange}) {
        if (stat->StatID.empty()) fuzz::Broken("a stat without an id");
        if (!(stat->InitialCost >= 0.0f) || !(stat->CostMultiplier > 0.0f))
            fuzz::Broken("a price rule out of range");
        // Levels live in the in-memory settings store here.
        for (int level : {0, 1, 1000, IdleStat::kMaxLevel}) {
            stat->SetLevel(level);
            if (std::isnan(stat->CurrentCost()) || !(stat->CurrentCost() >= 0.0))
                fuzz::Broken("a cost below 0");
            (void)stat->CurrentValue();
        }
    }
    return 0;
}
