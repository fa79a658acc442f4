/*
 * Writes a level report as a single line of JSON, its keys in the order they are set here, with
 * the error and the memory figure left out when they hold nothing.
 */
#include "bot/LevelReport.h"

#include <cmath>

#include <nlohmann/json.hpp>

namespace bot {

namespace {
// Stats to four places and coins to two: enough to compare runs, short enough to read.
double Rounded(double v, double perUnit) {
    // For example 0.12346 at 10000 per unit becomes 1234.6, rounds to 1235 and gives 0.1235.
    return std::round(v * perUnit) / perUnit;
}
}  // namespace

std::string ToJsonLine(const LevelReport& r) {
    nlohmann::ordered_json j;
    j["index"] = r.index;
    j["level"] = r.level;
    j["scene"] = r.scene;
    j["seconds"] = Rounded(r.seconds, 100);
    j["result"] = r.success ? "success" : "fail";
    // Made as an array from the start, so a level without gates writes [] and not null.
    nlohmann::ordered_json gates = nlohmann::ordered_json::array();
    for (const PassedGate& g : r.gates)
        gates.push_back({{"stat", g.fireRate ? "fireRate" : "shootRange"}, {"value", g.value}});
    j["gates"] = gates;
    j["bottles"] = r.bottles;
    j["machines"] = r.machines;
    j["tier"] = r.tier;
    j["eaten"] = r.eaten;
    j["k"] = r.k;
    j["coins"] = Rounded(r.coins, 100);
    j["fireInterval"] = Rounded(r.fireInterval, 10000);
    j["range"] = Rounded(r.range, 10000);
    j["balance"] = Rounded(r.balance, 100);
    j["spent"] = Rounded(r.spent, 100);
    j["collected"] = Rounded(r.collected, 100);
    if (!r.error.empty()) j["error"] = r.error;
    if (r.rssKiB > 0) j["rssKiB"] = r.rssKiB;
    return j.dump();
}

}  // namespace bot
