// The bot's level run as a process, twice on one data folder: each level ends a success, and the second
// run resumes at the level and with the coins the first one stored.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include <sstream>

#include "GameProcess.h"
#include "support/TestWorld.h"

namespace {

namespace fs = std::filesystem;
using reliability::GameProcess;
using reliability::ReadAll;

// The log mixes the runner's standard output and error, so only lines opening with a brace are
// taken as level reports. A broken report makes the parser throw, which fails the test.
std::vector<nlohmann::json> LevelLines(const std::string& log) {
    std::vector<nlohmann::json> lines;
    std::istringstream in(log);
    for (std::string line; std::getline(in, line);)
        if (!line.empty() && line.front() == '{') lines.push_back(nlohmann::json::parse(line));
    return lines;
}

TEST(AutoplayRunTest, ASecondRunResumesAtTheStoredLevelWithTheStoredCoins) {
    testing_support::TempDir dir;
    const fs::path data = dir.path() / "data";
    // Runs the game to its end before returning, so the two runs never share the data folder at
    // the same time. Each run needs its own log name because GameProcess appends, and old lines
    // would be counted again.
    auto run = [&](const char* levels, const char* log) {
        GameProcess game(
            {"--autoplay", "--upgrade", "--levels", levels, "--seed", "1", "--data-dir", data.string()},
            dir.path() / log);
        // At the deadline Wait kills the runner and leaves exited false, so a hang fails the check
        // below with the log printed.
        const reliability::Exit exit = game.Wait(std::chrono::seconds(240));
        EXPECT_TRUE(exit.exited && exit.code == 0) << ReadAll(dir.path() / log);
        return LevelLines(ReadAll(dir.path() / log));
    };
    const std::vector<nlohmann::json> first = run("2", "first.log");
    ASSERT_EQ(first.size(), 2u);
    const double stored = first[1]["balance"];
    EXPECT_GT(stored, 0.0);
    EXPECT_EQ(nlohmann::json::parse(ReadAll(data / "Data_PlayerData.json"))["CurrencyData"]["Coin"], stored);

    const std::vector<nlohmann::json> second = run("1", "second.log");
    ASSERT_EQ(second.size(), 1u);
    for (const nlohmann::json& line : {first[0], first[1], second[0]}) {
        EXPECT_EQ(line["result"], "success");
        EXPECT_GT(line.value("rssKiB", 0), 0) << line;
    }
    // The first run stores the level after its last finished one, so the second starts one further
    // on instead of replaying it.
    EXPECT_EQ(second[0]["index"], first[1]["index"].get<int>() + 1);
    EXPECT_EQ(second[0]["level"], first[1]["level"].get<int>() + 1);
    // The balance must carry over: with 100 stored, 20 collected, 50 spent and 30 coins earned,
    // the second run has to report 100, give or take 0.011.
    EXPECT_NEAR(second[0]["balance"].get<double>(),
                stored + second[0]["collected"].get<double>() - second[0]["spent"].get<double>() +
                    second[0]["coins"].get<double>(),
                0.011);
}

}  // namespace
