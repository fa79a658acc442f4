#pragma once
// Fixture pieces shared by the suites: a fresh World with its own data folder and a log capture.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "engine/object/World.h"
#include "engine/settings/App.h"
#include "engine/settings/Log.h"

namespace testing_support {

// A temporary folder removed when the object goes away.
class TempDir {
public:
    TempDir();
    ~TempDir();
    TempDir(const TempDir&) = delete;
    TempDir& operator=(const TempDir&) = delete;
    const std::filesystem::path& path() const { return path_; }

private:
    std::filesystem::path path_;
};

// Points the App at a fresh data folder (and a fresh settings store).
void ConfigureApp(const std::filesystem::path& dataDir);

// A test with its own World, data folder and captured log.
class WorldTest : public ::testing::Test {
protected:
    WorldTest();
    ~WorldTest() override;

    engine::World& world() { return *world_; }
    // Steps frames of 1/60 s.
    void Frames(int n) { world_->StepFrames(n); }
    void Seconds(float s) { world_->StepSeconds(s); }
    // Replaces the World (and its objects) with a new one, keeping the data folder.
    void RestartWorld();

    TempDir dataDir_;
    engine::LogCapture log_;
    std::unique_ptr<engine::World> world_;
};

// Folder of the game's assets in the source tree.
std::filesystem::path AssetsDir();

}  // namespace testing_support
