/*
 * Gives each test a World over a temporary data folder and the source tree's assets.
 */
#include "support/TestWorld.h"

#include <unistd.h>

#include <atomic>
#include <cstdlib>

namespace testing_support {

namespace {
std::atomic<int> g_counter{0};
}

TempDir::TempDir() {
    auto base = std::filesystem::temp_directory_path();
    for (;;) {
        // Process id and counter keep parallel test runs apart; if a folder of that name is left
        // over, create_directory returns false and the next number is tried.
        path_ = base / ("noodle-test-" + std::to_string(::getpid()) + "-" + std::to_string(g_counter++));
        if (std::filesystem::create_directory(path_)) break;
    }
}

TempDir::~TempDir() {
    std::error_code ec;
    // The error code overload keeps a failed removal from throwing out of the destructor.
    std::filesystem::remove_all(path_, ec);
}

void ConfigureApp(const std::filesystem::path& dataDir) {
    engine::AppConfig config;
    config.persistentDataPath = dataDir;
    config.dataPath = AssetsDir();
    engine::App::Configure(config);
}

WorldTest::WorldTest() {
    ConfigureApp(dataDir_.path());
    world_ = std::make_unique<engine::World>();
}

WorldTest::~WorldTest() { world_.reset(); }

void WorldTest::RestartWorld() {
    // The old World is destroyed before the new one is built, so the two never exist together;
    // references into the old one end here.
    world_.reset();
    world_ = std::make_unique<engine::World>();
}

std::filesystem::path AssetsDir() {
    if (const char* src = std::getenv("NOODLE_SOURCE_DIR"); src && *src) return std::filesystem::path(src) / "assets";
    return std::filesystem::current_path() / "assets";
}

}  // namespace testing_support
