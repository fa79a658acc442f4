/*
 * Prepares a run in two steps: the first claims the data folder, the second configures the app and
 * makes the World. Both resolve the same `dataDir`, and the first must come before anything loads
 * or saves. The caller keeps the returned lock for as long as the World may still save.
 */
#include "app/GameStart.h"

#include <cstdio>

#include "engine/io/AtomicFile.h"
#include "engine/settings/App.h"
#include "engine/settings/Log.h"

std::unique_ptr<engine::io::FolderLock> LockDataFolder(const std::filesystem::path& dataDir) {
    engine::AppConfig config;
    config.persistentDataPath = dataDir;
    // The path comes from a local config because App::Configure runs only later, in
    // StartGameWorld.
    const std::filesystem::path folder = engine::App::PersistentDataPathFor(config);
    std::error_code ec;
    std::filesystem::create_directories(folder, ec);
    auto lock = std::make_unique<engine::io::FolderLock>(folder);
    switch (lock->status()) {
        case engine::io::FolderLock::Status::Busy:
            std::fprintf(stderr,
                         "noodle-runner: the data folder %s is in use by another instance of the game; "
                         "exiting without touching it\n",
                         folder.string().c_str());
            return nullptr;
        case engine::io::FolderLock::Status::Unavailable:
            engine::Log::Warning("Data folder not locked (" + lock->error() + "); playing without the lock");
            break;
        case engine::io::FolderLock::Status::Held:
            // Sweeping needs the lock: without it, a temp file could belong to a save another
            // instance is writing now.
            engine::io::SweepStaleTempFiles(folder);
            break;
    }
    return lock;
}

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
