#pragma once
// The game's three idle stats, read from assets/data/idle_stats.json:
//   { "Income": {stat}, "FireRate": {stat}, "ShootRange": {stat} }
// where a stat is { "StatID": text, "InitialValue", "UpgradeMultiplier", "InitialCost", "CostMultiplier":
// numbers, "ExchangeType": currency name }; only StatID is required, the rest default as IdleStat does.
// The fire rate is the pause between shots, so its step is negative. A file with any error is rejected
// as a whole: every error is logged as "<file>: at <place>: <reason>" and the built-in table is used.
#include <filesystem>
#include <string>
#include <vector>

#include "save/IdleStat.h"

namespace Orv::IncrimantalIdleSystem {

struct IdleStatTable {
    static constexpr const char* kFileName = "idle_stats.json";

    IdleStat Income;
    IdleStat FireRate;
    IdleStat ShootRange;

    // The same values as the shipped file.
    static IdleStatTable Defaults();
    // assets/data/idle_stats.json under the app's data folder.
    static std::filesystem::path DefaultPath();
};

struct IdleStatLoadResult {
    IdleStatTable table;
    std::vector<std::string> errors;  // empty when the file was taken
    bool ok() const { return errors.empty(); }
};

// Parses and validates; never throws. Errors name the file, the JSON place and the reason.
IdleStatLoadResult ParseIdleStats(const std::string& text, const std::string& fileName);
// Reads the file; logs each error and falls back to the defaults.
IdleStatTable LoadIdleStats(const std::filesystem::path& path = IdleStatTable::DefaultPath());

}  // namespace Orv::IncrimantalIdleSystem
