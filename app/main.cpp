// noodle-runner: the game's host. A window by default; --headless runs the same game without one.
#include <CLI/CLI.hpp>

#include <cstdio>
#include <limits>

#include "HeadlessHost.h"
#include "LevelTools.h"
#include "content/Scenes.h"
#include "engine/object/World.h"
#include "window/DemoScene.h"
#include "window/WindowOptions.h"

namespace {

// The window's counterpart of HeadlessHost::Boot. It only requests the boot scene and steps no
// frame itself; that is left to the window's loop.
void BootGame(engine::World& world, const std::string& startScene) {
    content::RegisterBuildList(world, startScene);
    world.scenes().LoadSceneAsync(content::kBootScene);
}

}  // namespace

// Parses the options, then takes the first path that applies: level check, level map, window, or
// headless run. The level tools return before any data folder is locked or World made. Option
// combinations that CLI11 is not told about are checked by hand after parsing and exit with 2.
int main(int argc, char** argv) {
    CLI::App cli{"Noodle Runner"};
    // Frames, seed and the events flag are parsed straight into this struct. The optional fields
    // go through plain locals and are copied only when their option was given, so an absent option
    // stays unset.
    HeadlessOptions options;
    options.assetsDir = NOODLE_ASSETS_DIR;
    bool headless = false;
    float seconds = 0.0f;
    double pressAt = 0.0;
    float nextAt = 0.0f;
    std::string dataDir;
    std::string startScene;

    cli.add_flag("--headless", headless, "Run without a window");
    auto* framesOption =
        cli.add_option("--frames", options.frames, "Frames of 1/60 s to step")->check(CLI::NonNegativeNumber);
    // Time and frame count are two ways to limit the same run, so giving both is a parse error.
    cli.add_option("--seconds", seconds, "Seconds of play to step")
        ->check(CLI::NonNegativeNumber)
        ->excludes(framesOption);
    cli.add_option("--data-dir", dataDir, "Folder for saves and settings");
    std::string assetsDir = NOODLE_ASSETS_DIR;
    cli.add_option("--assets-dir", assetsDir,
                   "Game data folder (levels/, data/); the source tree's assets by default")
        ->check(CLI::ExistingDirectory);
    cli.add_option("--seed", options.seed, "Seed of the game's random numbers");
    cli.add_flag("--events", options.printEvents,
                 "Print each game, level and scene event with its game time");
    cli.add_option("--press-at", pressAt, "Press the screen centre at this time (seconds)")
        ->check(CLI::NonNegativeNumber);
    float pauseEvery = 0.0f;
    cli.add_option("--pause-every", pauseEvery,
                   "Headless: go to the background and straight back every S seconds of game time (saves)")
        ->check(CLI::PositiveNumber);
    cli.add_option("--next-at", nextAt,
                   "Go on to the next level at this time (seconds), as the next button does")
        ->check(CLI::NonNegativeNumber);
    cli.add_option("--scene", startScene, "Open this scene (\"Test\") instead of the stored level");
    std::string autoplay;
    // The value may be left out: a bare --autoplay leaves the string empty, so only the option's
    // count tells whether the bot was asked for.
    auto* autoplayOption =
        cli.add_option("--autoplay", autoplay,
                       "The bot plays through the input; \"straight\" never steers (window and headless)")
            ->expected(0, 1);
    bool upgrade = false;
    cli.add_flag("--upgrade", upgrade, "With --autoplay: the bot buys upgrades on the start screen")
        ->needs(autoplayOption);
    int levels = 0;
    // CLI11 enforces the need for --autoplay; the need for --headless is checked after parsing.
    auto* levelsOption =
        cli.add_option("--levels", levels,
                       "Headless, with --autoplay: play N levels, one JSON line each, then quit")
            ->check(CLI::PositiveNumber)
            ->needs(autoplayOption);
    bool checkLevels = false;
    cli.add_flag("--check-levels", checkLevels,
                 "Read and check every level file without playing; print each problem, exit 1 if any");
    std::string levelMap, mapLevel;
    auto* mapOption = cli.add_option("--level-map", levelMap, "Draw a level from above into this PNG file");
    // This rejects --level without --level-map. The reverse, a map without a level name, is caught
    // in RunLevelMap.
    cli.add_option("--level", mapLevel, "The level --level-map draws (a scene name, e.g. Level1)")
        ->needs(mapOption);
    window::WindowOptions windowOptions;
    bool demoScene = false;
    window::AddWindowOptions(cli, windowOptions);
    cli.add_flag("--demo-scene", demoScene, "Show the renderer's demo scene instead of the game");
    // The macro returns from main on a parse error or --help, so the code below sees only values
    // that passed the checks above.
    CLI11_PARSE(cli, argc, argv);

    options.assetsDir = assetsDir;
    const std::filesystem::path levelsDir = std::filesystem::path(assetsDir) / "levels";
    // When both tools are asked for, the check wins and no map is drawn.
    if (checkLevels) return RunLevelCheck(levelsDir);
    if (!levelMap.empty()) return RunLevelMap(levelsDir, mapLevel, levelMap);
    std::optional<bot::BotOptions> bot;
    if (autoplayOption->count()) {
        // An empty value and "steer" both select the steering bot, and "straight" the one that
        // never steers. Any other word stops here, so a typo does not quietly start a steering
        // run.
        if (!autoplay.empty() && autoplay != "straight" && autoplay != "steer") {
            std::fprintf(stderr, "noodle-runner: --autoplay takes \"straight\" or nothing, not \"%s\"\n",
                         autoplay.c_str());
            return 2;
        }
        // The bot gets the same seed as the World, so one --seed value sets both.
        bot = bot::BotOptions{autoplay == "straight" ? bot::Steering::Straight : bot::Steering::Steer,
                              upgrade, options.seed};
    }
    if (levelsOption->count() && !headless) {
        std::fprintf(stderr, "noodle-runner: --levels runs headless only (add --headless)\n");
        return 2;
    }

    if (!headless) {
        windowOptions.dataDir = dataDir;
        windowOptions.assetsDir = assetsDir;
        windowOptions.seed = options.seed;
        // The count, not the value, decides: "--press-at 0" is a real request for a press at the
        // very start, and 0 is also the local's default.
        if (cli.count("--press-at")) windowOptions.pressAt = pressAt;
        windowOptions.autoplay = bot;
        // The window takes its first scene as a function, which lets the demo scene replace the
        // game without a change to the window code. The scene name is captured by copy, so the
        // function does not depend on this local.
        if (demoScene)
            windowOptions.boot = demo::LoadDemoScene;
        else
            windowOptions.boot = [startScene](engine::World& world) { BootGame(world, startScene); };
        return window::RunWindow(windowOptions);
    }

    if (cli.count("--seconds")) options.seconds = seconds;
    if (cli.count("--press-at")) options.pressAt = pressAt;
    if (cli.count("--next-at")) options.nextAt = nextAt;
    if (cli.count("--pause-every")) options.pauseEvery = pauseEvery;
    options.dataDir = dataDir;
    options.startScene = startScene;
    options.autoplay = bot;
    if (levelsOption->count()) {
        // LevelsDone ends such a run. The default of 120 frames is two seconds of play and would
        // cut it off in the first level.
        options.levels = levels;
        // Until the levels are played, unless a time is given as well.
        if (!framesOption->count() && !cli.count("--seconds"))
            options.frames = std::numeric_limits<int>::max();
    }
    return HeadlessHost(options).Run();
}
