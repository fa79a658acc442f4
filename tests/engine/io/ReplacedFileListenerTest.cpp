// A host hears of every file an atomic write replaced, and of nothing a failed write left untouched.
#include <gtest/gtest.h>

#include <fstream>
#include <vector>

#include "engine/io/AtomicFile.h"
#include "support/TestWorld.h"

namespace fs = std::filesystem;

namespace {

class ReplacedFileListenerTest : public ::testing::Test {
  protected:
    void SetUp() override {
        // The callback captures this and is held outside the fixture, so TearDown has to remove it
        // before the fixture goes.
        engine::io::SetReplacedFileListener([this](const fs::path& p) { heard.push_back(p); });
    }
    void TearDown() override { engine::io::SetReplacedFileListener({}); }

    testing_support::TempDir dir;
    std::vector<fs::path> heard;
};

TEST_F(ReplacedFileListenerTest, HearsEachReplacedFileOnceTheNewContentIsInPlace) {
    const fs::path file = dir.path() / "Data_PlayerData.json";
    // Takes the place of the listener from SetUp and does not join it: with both installed, heard
    // would hold the path twice.
    engine::io::SetReplacedFileListener([&](const fs::path& p) {
        heard.push_back(p);
        EXPECT_EQ(*engine::io::ReadFile(p), "two") << "the listener reads the new file";
    });
    ASSERT_TRUE(engine::io::WriteFileAtomic(file, "two").empty());
    EXPECT_EQ(heard, std::vector<fs::path>{file});
}

TEST_F(ReplacedFileListenerTest, AFailedWriteAndARemovedListenerAreSilent) {
    const fs::path blocked = dir.path() / "not-a-folder";
    // A plain file now stands where a folder would be needed, so the write below it cannot
    // succeed. WriteFileAtomic reports that by returning something non-empty, and the listener
    // hears nothing.
    std::ofstream(blocked) << "x";
    EXPECT_FALSE(engine::io::WriteFileAtomic(blocked / "settings.json", "{}").empty());
    EXPECT_TRUE(heard.empty());

    engine::io::SetReplacedFileListener({});
    ASSERT_TRUE(engine::io::WriteFileAtomic(dir.path() / "settings.json", "{}").empty());
    EXPECT_TRUE(heard.empty());
}

}  // namespace
