// The level designer's tools on level folders of their own: the check reads every file and names each bad
// one's place and reason; the map draws each thing where its file puts it.
#include <gtest/gtest.h>

#include <cmath>

#include "content/JsonReader.h"
#include "content/LevelFile.h"
#include "support/LevelFolder.h"
#include "tools/LevelCheck.h"
#include "tools/LevelMap.h"
#include "tools/MapPalette.h"

namespace {

using testing_support::LevelFolder;
using testing_support::ShortLevel;
namespace palette = tools::map_palette;

// Changes the first occurrence only. If `from` is missing, find gives npos and replace throws
// std::out_of_range, so a test cannot go on with unchanged text.
std::string Replace(std::string text, const std::string& from, const std::string& to) {
    text.replace(text.find(from), from.size(), to);
    return text;
}

// Allows less than 0.02 per channel, about five steps of an 8-bit colour, and ignores alpha.
bool Near(engine::Color a, engine::Color b) {
    return std::fabs(a.r - b.r) < 0.02f && std::fabs(a.g - b.g) < 0.02f && std::fabs(a.b - b.b) < 0.02f;
}

TEST(LevelCheckTest, EveryFileIsReadAndEachBadOneNamedWithItsPlaceAndReason) {
    // Levels 1 and 4 are good; Level2 is listed without a file, and Level3 asks for 40 hits where
    // 32 is the most its two earlier bottles can take. The good level after the bad ones shows
    // that the check carries on to the end.
    const LevelFolder folder(
        {{"Level1", ShortLevel("Level1")},
         {"Level2", std::nullopt},
         {"Level3", Replace(ShortLevel("Level3"), R"("threshold": 1)", R"("threshold": 40)")},
         {"Level4", ShortLevel("Level4")}});
    const tools::LevelCheck check = tools::CheckLevels(folder.levels());
    EXPECT_EQ(check.files, 5) << "the list and its four levels";
    ASSERT_EQ(check.problems.size(), 2u);
    EXPECT_EQ(check.problems[0].file, (folder.levels() / "Level2.json").string());
    EXPECT_EQ(check.problems[0].place, "$");
    EXPECT_NE(check.problems[0].reason.find("cannot be read"), std::string::npos);
    EXPECT_EQ(check.problems[1].Text(),
              (folder.levels() / "Level3.json").string() +
                  ": at $.trackObjects[5].walls[0].threshold: threshold 40 is out of the gun's reach: the 2 "
                  "bottle(s) before this machine take at most 32 hits, even from the best gun");
}

TEST(LevelCheckTest, ABadListStopsTheCheckAtTheList) {
    LevelFolder folder;
    // A folder made without levels has no levels subfolder, and Write does not create one.
    std::filesystem::create_directories(folder.levels());
    folder.Write("levels/levels.json", R"({ "levels": [{ "scene": "Intro" }] })");
    const tools::LevelCheck check = tools::CheckLevels(folder.levels());
    // Only the list is counted. Intro.json does not exist either, yet it adds no second problem,
    // so the check ended before looking for level files.
    EXPECT_EQ(check.files, 1);
    ASSERT_EQ(check.problems.size(), 1u);
    EXPECT_EQ(check.problems[0].place, "$.levels[0].scene");
}

TEST(LevelMapTest, EachThingIsDrawnWhereItsFilePutsItInItsColour) {
    const content::LevelLayout layout =
        content::ReadLevelLayout(content::JsonDocument::Parse(ShortLevel("Level1"), "Level1.json"), "Level1");
    const tools::LevelMap map(layout);
    // Reads the one pixel under a track position, with the fraction of the pixel cut off.
    auto colourAt = [&](double percent, float across) {
        const engine::Vector2 p = map.PixelAt(percent, across);
        return map.canvas().Pixel(static_cast<int>(p.x), static_cast<int>(p.y));
    };
    struct Spot {
        const char* what;
        double percent;
        float across;  // clear of the labels drawn on things
        engine::Color colour;
    };
    // Positions follow from ShortLevel: the gates sit at -1.2 and 1.2 and are sampled 0.7 further
    // out, at -1.9 and 1.9. The ground is 8 wide, so it ends at 4 and 4.5 is already grass.
    const Spot spots[] = {
        {"the +10 gate", 0.15, -1.2f - 0.7f, palette::kGood},
        {"the -10 gate", 0.15, 1.2f + 0.7f, palette::kBad},
        {"a bottle", 0.4, -1.2f + 0.3f, palette::kBottle},
        {"the tier 0 wall", 0.65, -1.0f, palette::kTiers[0]},
        {"the first pickup", 0.25, 1.2f, palette::kMoney},
        {"the conveyor", 0.35, -2.15f, palette::kLane},
        {"bare track", 0.1, 1.0f, palette::kGround},
        {"beside the ground", 0.5, 4.5f, palette::kGrass},
    };
    for (const Spot& s : spots) EXPECT_TRUE(Near(colourAt(s.percent, s.across), s.colour)) << s.what;
    EXPECT_LT(map.PixelAt(0.9).y, map.PixelAt(0.1).y) << "the track runs up the picture";
}

}  // namespace
