// noodle-runner: the game's host. A window by default; --headless boots the "Boot" scene and steps frames.
#include <CLI/CLI.hpp>

#include <cstdio>

#include "engine/object/World.h"
#include "engine/settings/App.h"
#include "engine/settings/Log.h"
#include "window/DemoScene.h"
#include "window/WindowOptions.h"

namespace {

void BootGame(engine::World& world) {
    world.scenes().AddToBuild("Boot", [](engine::Scene) {});
    world.scenes().LoadSceneAsync("Boot");
}

}  // namespace

int main(int argc, char** argv) {
    CLI::App cli{"Noodle Runner"};
    bool headless = false;
    int frames = 120;
    std::string dataDir;
    cli.add_flag("--headless", headless, "Run without a window");
    cli.add_option("--frames", frames, "Frames to step in headless mode")->check(CLI::NonNegativeNumber);
    cli.add_option("--data-dir", dataDir, "Folder for saves and settings");
    window::WindowOptions windowOptions;
    cli.add_option("--seed", windowOptions.seed, "Seed of the game's random numbers");
    bool demoScene = false;
    window::AddWindowOptions(cli, windowOptions);
    cli.add_flag("--demo-scene", demoScene, "Show the renderer's demo scene instead of the game");
    double pressAt = 0.0;
    cli.add_option("--press-at", pressAt, "Press the screen centre at this time (seconds)")
        ->check(CLI::NonNegativeNumber);
    CLI11_PARSE(cli, argc, argv);

    if (!headless) {
        windowOptions.dataDir = dataDir;
        if (cli.count("--press-at")) windowOptions.pressAt = pressAt;
        windowOptions.boot = demoScene ? demo::LoadDemoScene : BootGame;
        return window::RunWindow(windowOptions);
    }

    engine::AppConfig config;
    config.persistentDataPath = dataDir;
    engine::App::Configure(config);
    engine::App::SetPlaying(true);

    engine::World world;
    BootGame(world);
    world.StepFrames(frames);
    std::printf("noodle-runner: stepped %d frames headless\n", frames);
    return engine::Log::errorCount() == 0 ? 0 : 1;
}
