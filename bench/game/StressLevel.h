#pragma once
// The stress variant's data: a copy of the game data folder in which one level is crowded with `times`
// as many gates and bottles. Each copy stands near its original, on straight track, clear of everything
// else placed (the level reader's overlap rule, with a margin), and each bottle copy beside its conveyor
// lane, so the crowded level loads as the game's own levels do.
#include <filesystem>
#include <string>

namespace bench_game {

struct StressCounts {
    int gates = 0;
    int bottles = 0;
};

// Writes the copy into `folder` (emptied first) and returns what the crowded level holds. Throws
// std::runtime_error, or the level reader's DataError, when the crowded level cannot be made or read.
StressCounts WriteStressAssets(const std::filesystem::path& assets, const std::string& scene, int times,
                               const std::filesystem::path& folder);

}  // namespace bench_game
