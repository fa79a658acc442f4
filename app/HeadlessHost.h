#pragma once
// Runs the real game without a window: builds the scene list, loads "Boot" and steps fixed frames.
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>

#include "bot/BotOptions.h"
#include "engine/io/FolderLock.h"
#include "engine/object/World.h"

namespace bot {
class LevelRecorder;
}

struct HeadlessOptions {
    int frames = 120;
    std::optional<float> seconds;  // wins over frames when set
    std::filesystem::path dataDir;
    std::filesystem::path assetsDir;
    uint64_t seed = 1;
    bool printEvents = false;
    std::optional<double> pressAt;  // a scripted press at the screen centre
    // Stands in for the success panel's next button until the UI exists: LoadNextLevel at this game time.
    std::optional<float> nextAt;
    // The app goes to the background and straight back every this many seconds of game time, as a phone
    // app does when the player glances at another one: the game saves each time.
    std::optional<float> pauseEvery;
    std::string startScene;  // opened instead of the stored level when set
    // The bot plays through the input (the scripted press is not made then).
    std::optional<bot::BotOptions> autoplay;
    // Plays this many levels in a row, one JSON line each on the output (bot/LevelReport.h), then quits;
    // the summary goes to stderr so the output holds only the lines.
    std::optional<int> levels;
};

class HeadlessHost {
  public:
    static constexpr float kFrameTime = engine::World::kDefaultFrameTime;
    static constexpr double kPressLength = 0.1;
    // A level still open after this much game time has hung; so has a run that closes no level for longer.
    static constexpr double kLevelTimeout = 600.0;

    explicit HeadlessHost(HeadlessOptions options, std::FILE* out = stdout);
    ~HeadlessHost();
    // Boots and plays until the time is up, SIGINT or SIGTERM; returns the process exit code (non-zero
    // when any error was logged, kExitFolderInUse when another instance holds the data folder).
    int Run();

  private:
    void Boot();
    void Play();
    void WatchEvents();
    void Print(const char* event, const std::string& detail = {});
    // True when the level run has ended, or has hung (which is logged as an error).
    bool LevelsDone();

    HeadlessOptions options_;
    std::FILE* out_;
    std::unique_ptr<engine::io::FolderLock> lock_;
    std::unique_ptr<engine::World> world_;
    std::unique_ptr<bot::LevelRecorder> recorder_;
    double lastClose_ = 0.0;
    int closedSeen_ = 0;
};
