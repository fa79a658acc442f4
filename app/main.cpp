// noodle-runner: the game's host. For now the headless host boots the "Boot" scene and steps frames.
#include <CLI/CLI.hpp>

#include <cstdio>

#include "engine/object/World.h"
#include "engine/settings/App.h"
#include "engine/settings/Log.h"

int main(int argc, char** argv) {
    CLI::App cli{"Noodle Runner"};
    bool headless = false;
    int frames = 120;
    std::string dataDir;
    cli.add_flag("--headless", headless, "Run without a window");
    cli.add_option("--frames", frames, "Frames to step in headless mode")->check(CLI::NonNegativeNumber);
    cli.add_option("--data-dir", dataDir, "Folder for saves and settings");
    CLI11_PARSE(cli, argc, argv);

    engine::AppConfig config;
    config.persistentDataPath = dataDir;
    engine::App::Configure(config);
    engine::App::SetPlaying(true);

    engine::World world;
    world.scenes().AddToBuild("Boot", [](engine::Scene) {});
    world.scenes().LoadSceneAsync("Boot");
    world.StepFrames(frames);
    std::printf("noodle-runner: stepped %d frames headless\n", frames);
    return engine::Log::errorCount() == 0 ? 0 : 1;
}
