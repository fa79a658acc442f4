#pragma once
// One level as it was played, and its JSON line:
//   {"index", "level", "scene", "seconds", "result", "gates": [{"stat", "value"}], "bottles": [values],
//    "machines": [scores], "tier", "eaten", "k", "coins", "fireInterval", "range", "balance",
//    "spent", "collected"}
// "index" is the level list's index, "level" the number the player sees, "seconds" the game time from
// the press to the stage result, "coins" what the level earned (pickups and payout), "fireInterval" and
// "range" the gun's stats at the end, "balance" the coins after it. "spent" went on upgrades and
// "collected" came in as offline income on its start screen, so each balance is the one before it plus
// collected, minus spent, plus coins. A level whose scene could not be loaded has "result": "fail" and
// an "error". "rssKiB", the process's resident memory as the level closed, is there when the host
// measured it.
#include <string>
#include <vector>

namespace bot {

struct PassedGate {
    bool fireRate = false;
    int value = 0;
};

struct LevelReport {
    int index = 0;
    int level = 1;
    std::string scene;
    double seconds = 0.0;
    bool success = false;
    std::vector<PassedGate> gates;
    std::vector<int> bottles;
    std::vector<int> machines;
    int tier = 0;
    int eaten = 0;
    int k = 0;
    double coins = 0.0;
    double fireInterval = 0.0;
    double range = 0.0;
    double balance = 0.0;
    double spent = 0.0;
    double collected = 0.0;
    std::string error;     // the load's reason, when the level could not be loaded
    long long rssKiB = 0;  // 0: not measured
};

std::string ToJsonLine(const LevelReport& report);

}  // namespace bot
