#include <gtest/gtest.h>

#include <fstream>

#include "content/JsonReader.h"
#include "content/LevelFile.h"
#include "content/LevelList.h"
#include "content/Scenes.h"
#include "support/TestWorld.h"

namespace {

struct BadFile {
    const char* text;  // nullptr: the file does not exist
    const char* path;
    const char* reason;
};

class LevelFilesTest : public ::testing::Test {
  protected:
    std::filesystem::path Write(const std::string& name, const char* text) {
        std::filesystem::path file = dir_.path() / name;
        if (text) std::ofstream(file) << text;
        return file;
    }
    template <class Load>
    void ExpectRejected(const BadFile& bad, Load load) {
        SCOPED_TRACE(bad.text ? bad.text : "(missing file)");
        const std::filesystem::path file = Write("Level1.json", bad.text);
        try {
            load(file);
            ADD_FAILURE() << "accepted";
        } catch (const content::DataError& e) {
            EXPECT_EQ(e.file(), file.string());
            EXPECT_EQ(e.path(), bad.path);
            EXPECT_NE(e.reason().find(bad.reason), std::string::npos) << e.reason();
            const std::string message = e.what();
            EXPECT_NE(message.find(file.string()), std::string::npos);
            EXPECT_NE(message.find(bad.path), std::string::npos);
        }
        std::filesystem::remove(file);
    }

    testing_support::TempDir dir_;
};

TEST_F(LevelFilesTest, TheShippedLevelListHasATutorialThenTwentyLevelsThatAllLoad) {
    auto levels = content::LoadLevelList(testing_support::AssetsDir() / "levels" / content::kLevelListFile);
    ASSERT_GE(levels->Levels.size(), 21u);
    EXPECT_TRUE(levels->Levels[0].IsTutorial());
    for (size_t i = 0; i < levels->Levels.size(); ++i) {
        const Orv::Level& level = levels->Levels[i];
        SCOPED_TRACE(level.LoadLevelID);
        EXPECT_EQ(level.levelData, levels.get());
        EXPECT_NE(level.LoadLevelID.find("Level"), std::string::npos);
        if (i > 0) {
            EXPECT_FALSE(level.IsTutorial());
        }
        auto layout = content::LoadLevelLayout(
            testing_support::AssetsDir() / "levels" / (level.LoadLevelID + ".json"), level.LoadLevelID);
        EXPECT_EQ(layout.name, level.LoadLevelID);
        // The tutorial ends at its finish, every other level in the end game.
        EXPECT_EQ(layout.endGame.has_value(), i > 0);
    }
}

TEST_F(LevelFilesTest, ABadLevelListNamesFilePlaceAndReason) {
    const std::vector<BadFile> cases = {
        {nullptr, "$", "cannot be read"},
        {"{ \"levels\": [", "byte 14", "malformed JSON"},
        {"{}", "$", "missing field \"levels\""},
        {"{\"levels\": {}}", "$.levels", "expected an array"},
        {"{\"levels\": []}", "$.levels", "at least one level"},
        {"{\"levels\": [{\"scene\": 3}]}", "$.levels[0].scene", "expected a string"},
        {"{\"levels\": [{\"scene\": \"\"}]}", "$.levels[0].scene", "must not be empty"},
        {"{\"levels\": [{\"scene\": \"Intro\"}]}", "$.levels[0].scene", "must contain \"Level\""},
        {"{\"levels\": [{\"scene\": \"Level1\"}, {\"scene\": \"Level1\"}]}", "$.levels[1].scene",
         "listed twice"},
        {"{\"levels\": [{\"scene\": \"Level1\", \"types\": [\"Boss\"]}]}", "$.levels[0].types[0]",
         "unknown level type \"Boss\""},
        {"{\"levels\": [{\"scene\": \"TutorialLevel\", \"types\": [\"Tutorial\"]}]}", "$.levels",
         "not a tutorial"},
    };
    for (const BadFile& bad : cases)
        ExpectRejected(bad, [](const auto& file) { content::LoadLevelList(file); });
}

TEST_F(LevelFilesTest, ABadLevelFileNamesFilePlaceAndReason) {
    const std::vector<BadFile> cases = {
        {nullptr, "$", "cannot be read"},
        {"{\"name\": \"Level1\", ", "byte 20", "malformed JSON"},
        {"[1]", "$", "expected an object, found array"},
        {"{\"name\": \"Level1\"}", "$", "missing field \"version\""},
        {"{\"name\": \"Level1\", \"version\": \"1\"}", "$.version", "expected an integer, found string"},
        {"{\"name\": \"Level1\", \"version\": 2}", "$.version", "unsupported version 2"},
        {"{\"name\": \"Level1\", \"version\": 99999999999}", "$.version", "integer out of range"},
        {"{\"name\": \"\", \"version\": 1}", "$.name", "must not be empty"},
        {"{\"name\": \"Level2\", \"version\": 1}", "$.name", "expected \"Level1\""},
    };
    for (const BadFile& bad : cases)
        ExpectRejected(bad, [](const auto& file) { content::LoadLevelLayout(file, "Level1"); });
}

}  // namespace
