/*
 * Gives one frame's work as the difference between two readings of the engine's counters, in the
 * form FrameFloor::Run takes.
 */
#pragma once
// One played frame's work, counted by the World (engine::FrameStats) as the difference of two readings.
#include <cstdint>

#include "engine/object/FrameStats.h"

namespace bench_game {

struct FrameWork {
    int fixedSteps = 0;
    int componentCalls = 0;
    int tweens = 0;
    int worldPoses = 0;
    int proxiesRead = 0;
    int pairsTested = 0;
    int raycasts = 0;
    int overlapQueries = 0;
    int queryCandidates = 0;
};

inline FrameWork WorkBetween(const engine::FrameStats& before, const engine::FrameStats& after) {
    // Subtracts before narrowing, so totals beyond the int range still work while the difference
    // fits an int.
    auto d = [](std::int64_t a, std::int64_t b) { return static_cast<int>(b - a); };
    // Filled by position: the order here must match FrameWork's fields, or counts land in the
    // wrong ones.
    return {d(before.fixedSteps, after.fixedSteps),
            d(before.componentCalls, after.componentCalls),
            d(before.tweensStepped, after.tweensStepped),
            d(before.worldPoses, after.worldPoses),
            d(before.proxiesRead, after.proxiesRead),
            d(before.pairsTested, after.pairsTested),
            d(before.raycasts, after.raycasts),
            d(before.overlapQueries, after.overlapQueries),
            d(before.queryCandidates, after.queryCandidates)};
}

}  // namespace bench_game
