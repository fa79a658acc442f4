// The UI's per-frame costs: the over-UI query the input manager asks for the pointer and each finger, and
// a whole frame of the UI scene (canvas refresh, event system, panels).
#include <benchmark/benchmark.h>

#include "content/OrvUIScene.h"
#include "engine/object/World.h"
#include "engine/settings/App.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Screen.h"

namespace {

// The shipped idle stats, so building the scene logs nothing.
void UseShippedAssets() {
    engine::AppConfig config;
    config.dataPath = NOODLE_ASSETS_DIR;
    config.persistentDataPath = std::filesystem::temp_directory_path() / "noodle-bench-ui";
    engine::App::Configure(config);
}

void BM_OverUiQuery(benchmark::State& state) {
    UseShippedAssets();
    engine::World world;
    engine::Screen::Set(1080, 1920, 440);
    content::BuildOrvUI();
    world.Step();
    const engine::Vector2 points[] = {{540, 960}, {200, 150}, {1000, 1850}, {540, 100}};
    size_t i = 0;
    for (auto _ : state) benchmark::DoNotOptimize(engine::EventSystem::IsScreenPointOverUI(points[i++ % 4]));
}
BENCHMARK(BM_OverUiQuery);

void BM_UiSceneFrame(benchmark::State& state) {
    UseShippedAssets();
    engine::World world;
    engine::Screen::Set(1080, 1920, 440);
    content::BuildOrvUI();
    world.Step();
    for (auto _ : state) world.Step();
}
BENCHMARK(BM_UiSceneFrame);

}  // namespace
