#pragma once
// Runs the real game without a window: builds the scene list, loads "Boot" and steps fixed frames.
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>

#include "engine/object/World.h"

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
    std::string startScene;  // opened instead of the stored level when set
};

class HeadlessHost {
  public:
    static constexpr float kFrameTime = engine::World::kDefaultFrameTime;
    static constexpr double kPressLength = 0.1;

    explicit HeadlessHost(HeadlessOptions options, std::FILE* out = stdout);
    // Boots and plays; returns the process exit code (non-zero when any error was logged).
    int Run();

  private:
    void Boot();
    void Play();
    void WatchEvents();
    void Print(const char* event, const std::string& detail = {});

    HeadlessOptions options_;
    std::FILE* out_;
    std::unique_ptr<engine::World> world_;
};
