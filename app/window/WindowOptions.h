#pragma once
// Options of the window front-end and their command-line flags.
#include <CLI/CLI.hpp>

#include <cstdint>
#include <functional>
#include <optional>
#include <string>

#include "bot/BotOptions.h"

namespace engine {
class World;
}

namespace window {

struct WindowOptions {
    int width = 540;  // portrait, like a phone
    int height = 960;
    bool fullscreen = false;
    std::string screenshotPath;  // when set: render at `screenshotAt` seconds of game time, write a PNG, exit
    float screenshotAt = 0.0f;
    bool stats = false;       // print frame times
    std::string sessionPath;  // a scripted session of window events (see SessionScript.h)
    std::string dataDir;
    std::string assetsDir;
    uint64_t seed = 1;
    // With a screenshot: a scripted press at the screen centre at this time (seconds), so a picture can
    // show a level being played. Released 0.1 s later.
    std::optional<double> pressAt;
    // The bot plays instead of the mouse and touch input.
    std::optional<bot::BotOptions> autoplay;
    // Builds the first scene into the fresh World (the game's boot, or the demo scene).
    std::function<void(engine::World&)> boot;
};

// Registers --screenshot, --at, --stats, --width, --height and --fullscreen.
void AddWindowOptions(CLI::App& cli, WindowOptions& options);

// Opens the window and plays until it is closed; returns the process exit code. Without a display (or a
// build without SDL) it says so, points at --headless, and returns 2.
int RunWindow(WindowOptions options);

}  // namespace window
