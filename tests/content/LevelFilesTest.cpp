/*
 * Feeds level lists and level files to the content loaders and checks what is accepted and how the
 * rest is refused. Shipped files are read from the assets folder, while broken ones are written to
 * a temporary folder, loaded and removed case by case. A refusal must arrive as a
 * content::DataError with the file, a place (a JSON path or a byte position) and a reason. The
 * tables give the place in full and the reason as a fragment. Whole-level cases are edited from
 * one good level, so a single change is behind each error.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <optional>

#include "content/JsonReader.h"
#include "content/LevelFile.h"
#include "content/LevelList.h"
#include "content/Scenes.h"
#include "support/LevelFolder.h"
#include "support/TestWorld.h"

namespace {

// Swaps only the first occurrence. If the pattern is not found the test is marked failed and the
// text comes back unchanged, so a change to the good level that breaks an edit is noticed. The
// text is taken by value, which leaves the caller's copy intact for the next case.
std::string Replace(std::string text, const std::string& from, const std::string& to) {
    const size_t at = text.find(from);
    EXPECT_NE(at, std::string::npos) << from;
    if (at != std::string::npos) text.replace(at, from.size(), to);
    return text;
}

// One rejected input. The path must match the error's path exactly, while the reason need only
// occur somewhere in the error's reason.
struct BadFile {
    const char* text;  // nullptr: the file does not exist
    const char* path;
    const char* reason;
};

class LevelFilesTest : public ::testing::Test {
  protected:
    // With a null text nothing is written and only the path is returned, which is how the
    // missing-file cases are made. The temporary stream closes at the end of the statement, so the
    // loader finds the complete text on disk.
    std::filesystem::path Write(const std::string& name, const char* text) {
        std::filesystem::path file = dir_.path() / name;
        if (text) std::ofstream(file) << text;
        return file;
    }
    // Takes the loader as a callable so that lists and levels share the same checks. Returning
    // normally counts as a failure, and an exception of another type is not caught here, so it
    // fails the test too.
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
            // The message as a whole must also carry the file and the place, since it is what a
            // log line would show.
            const std::string message = e.what();
            EXPECT_NE(message.find(file.string()), std::string::npos);
            EXPECT_NE(message.find(bad.path), std::string::npos);
        }
        // Every case reuses the same file name, so a file left behind would be found by a later
        // case that expects none.
        std::filesystem::remove(file);
    }

    testing_support::TempDir dir_;
};

TEST_F(LevelFilesTest, TheShippedLevelListHasATutorialThenTwentyLevelsThatAllLoad) {
    auto levels = content::LoadLevelList(testing_support::AssetsDir() / "levels" / content::kLevelListFile);
    // One tutorial and twenty levels make 21; more levels may be added without touching this test.
    ASSERT_GE(levels->Levels.size(), 21u);
    EXPECT_TRUE(levels->Levels[0].IsTutorial());
    for (size_t i = 0; i < levels->Levels.size(); ++i) {
        const Orv::Level& level = levels->Levels[i];
        SCOPED_TRACE(level.LoadLevelID);
        // Each level points back to the list that holds it.
        EXPECT_EQ(level.levelData, levels.get());
        EXPECT_NE(level.LoadLevelID.find("Level"), std::string::npos);
        if (i > 0) {
            EXPECT_FALSE(level.IsTutorial());
        }
        // The ID serves twice, as the file's name and as the name the file must state inside.
        auto layout = content::LoadLevelLayout(
            testing_support::AssetsDir() / "levels" / (level.LoadLevelID + ".json"), level.LoadLevelID);
        EXPECT_EQ(layout.name, level.LoadLevelID);
        // The tutorial ends at its finish, every other level in the end game.
        EXPECT_EQ(layout.endGame.has_value(), i > 0);
    }
}

TEST_F(LevelFilesTest, ABadLevelListNamesFilePlaceAndReason) {
    // Malformed text is placed by byte instead of by JSON path: the cut-off list is 13 bytes long,
    // so the parser gives up at byte 14, one past the end. The last row is well formed but holds
    // nothing except a tutorial, so the error names the whole array and not one entry.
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
    // The cut-off text is 19 bytes long, hence byte 20. A version too large for the integer type
    // gets its own reason and does not reach the version check. The last row is a valid name that
    // differs from the one passed to the loader.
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

// Whole level files broken the ways a designer breaks them, each from a good level.
TEST_F(LevelFilesTest, ABrokenLevelFailsItsLoadWithItsFilePlaceAndReason) {
    // The edits below search for exact pieces of this text, so its spacing and number format
    // matter as much as its values.
    const std::string good = testing_support::ShortLevel("Level1");
    const std::string bottle = R"({ "kind": "bottle", "percent": 0.4, "offset": [-1.2, 0] })";
    // An empty text stands for a file that does not exist. The others own their strings, because
    // they are built at run time.
    struct Case {
        const char* what;
        std::optional<std::string> text;
        std::string path, reason;
    };
    // The Replace calls run while this table is being built, before any file is loaded. The
    // indices in the paths count the edited level: a second bottle put right behind
    // $.trackObjects[3] becomes [4], and the error names the later one and refers back to the
    // earlier.
    const std::vector<Case> cases = {
        {"a missing file", std::nullopt, "$", "cannot be read"},
        {"bad JSON", good.substr(0, 120), "byte 121", "malformed JSON"},
        {"an item past the track's end",
         Replace(
             good, R"([{ "kind": "ground", "from": 0, "to": 1, "width": 8 }])",
             R"([{ "kind": "ground", "from": 0, "to": 1, "width": 8 }, { "kind": "jumpPad", "percent": 1.2 }])"),
         "$.items[1].percent", "outside 0 to 1"},
        {"a bottle past the track's end", Replace(good, R"("percent": 0.8 })", R"("percent": 1.05 })"),
         "$.trackObjects[6].percent", "outside 0 to 1"},
        {"money running past the track's end",
         Replace(good, R"("percent": 0.25, "offset": 1.2, "count": 6)",
                 R"("percent": 0.9, "offset": 1.2, "count": 50)"),
         "$.money[0].count", "runs past the end of the track"},
        {"two objects on one spot", Replace(good, bottle, bottle + ", " + bottle), "$.trackObjects[4]",
         "overlaps the bottle at $.trackObjects[3]"},
        {"a wall threshold the bottles cannot reach",
         Replace(good, R"("threshold": 1)", R"("threshold": 33)"), "$.trackObjects[5].walls[0].threshold",
         "out of the gun's reach"},
        {"a machine no bottle rides to",
         Replace(good, R"("side": "left", "percent": 0.6)", R"("side": "left", "percent": 0.35)"),
         "$.trackObjects[5].walls[0].threshold", "no bottle rides to this machine"},
        {"a wall tier the gun has no model for", Replace(good, R"("tier": 0)", R"("tier": 4)"),
         "$.trackObjects[5].walls[0].tier", "out of range [0, 3]"},
        {"no end game and no finish", Replace(good, R"("endGame": { "percent": 0.93 },)", ""), "$",
         "needs an \"endGame\" section"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The pointer stays valid because the string belongs to the table, which outlives the
        // loop.
        const std::filesystem::path file = Write("Level1.json", c.text ? c.text->c_str() : nullptr);
        try {
            content::LoadLevelLayout(file, "Level1");
            ADD_FAILURE() << "accepted";
        } catch (const content::DataError& e) {
            EXPECT_EQ(e.file(), file.string());
            EXPECT_EQ(e.path(), c.path);
            EXPECT_NE(e.reason().find(c.reason), std::string::npos) << e.reason();
        }
        std::filesystem::remove(file);
    }
    // The control case: the unedited level loads, so the rejections above come from the edits and
    // not from the text they share.
    EXPECT_NO_THROW(content::LoadLevelLayout(Write("Level1.json", good.c_str()), "Level1"))
        << "the good level";
}

}  // namespace
