#include "app/GameStart.h"

#include "engine/settings/App.h"

std::unique_ptr<engine::World> StartGameWorld(const std::filesystem::path& dataDir,
                                              const std::filesystem::path& assetsDir, uint64_t seed) {
    engine::AppConfig config;
    config.persistentDataPath = dataDir;
    config.dataPath = assetsDir;
    engine::App::Configure(config);
    engine::App::SetPlaying(true);
    auto world = std::make_unique<engine::World>();
    world->random().Seed(seed);
    return world;
}
