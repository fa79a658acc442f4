// The "trackObjects" of a level file: what a good one reads as, and bad ones rejected with the place and
// the reason.
#include <gtest/gtest.h>

#include "content/LevelFile.h"
#include "content/LevelList.h"
#include "content/TrackLayoutReader.h"
#include "content/TrackObjectsReader.h"
#include "support/TestWorld.h"

namespace {

using content::GateStat;
using content::MachineSide;

// Straight along +z at x = 0 for its first 100 m (percent 0 to about 0.56), then bending away.
const std::string kTrack =
    R"("track": { "points": [[0, 0, 0], [0, 0, 25], [0, 0, 50], [0, 0, 75], [0, 0, 100], [0, 0, 125], [8, 0, 150], [20, 0, 175]] })";

// Puts the given objects behind the valid track and reads the document twice: first the layout,
// then the objects against it, because the rules about the straight need the track's shape. The
// text goes between the array's brackets, so several objects are joined with commas and an empty
// string gives an empty list.
content::TrackObjects Read(const std::string& objects) {
    const std::string text = "{" + kTrack + R"(, "trackObjects": [)" + objects + "]}";
    content::JsonDocument doc = content::JsonDocument::Parse(text, "Level9.json");
    return content::ReadTrackObjects(doc.root(), content::ReadTrackLayout(doc.root()));
}

// Bottles and machines are refused unless a lane runs beside them. Cases that need one put this
// first, which moves the object under test to index 1 or later.
const std::string kLane = R"({ "kind": "conveyor", "from": 0.1, "to": 0.5 })";
// Valid only together with a lane; alone it serves as the case for a machine without one. Its wall
// at 0.35 lies after the machine at 0.3, as the reader demands.
const std::string kMachine =
    R"({ "kind": "machine", "side": "right", "percent": 0.3, "walls": [{ "threshold": 4, "tier": 2, "percent": 0.35 }] })";

// Some values sit right beside what the error test refuses. The two gates share percent 0.1 but
// are 2.4 apart sideways, while 1.5 apart counts as an overlap. The last machine's walls share a
// percent and a threshold of 0, so thresholds may be equal but not fall; with width 2 at offsets
// -1 and 1 they span -2 to 0 and 0 to 2 and only touch.
TEST(TrackObjectsReaderTest, AGoodListReadsWithItsDefaults) {
    content::TrackObjects objects = Read(kLane + "," + kMachine + R"(,
        { "kind": "gate", "stat": "shootRange", "value": -7, "percent": 0.1, "offset": [-1.2, 0.5], "drift": "forward" },
        { "kind": "gate", "stat": "fireRate", "value": 3, "percent": 0.1, "offset": [1.2, 0] },
        { "kind": "bottle", "percent": 0.2, "drift": "left" },
        { "kind": "bottle", "percent": 0.37 },
        { "kind": "machine", "side": "left", "percent": 0.4,
          "walls": [{ "threshold": 0, "tier": 0, "percent": 0.45, "offset": -1, "width": 2 },
                    { "threshold": 0, "tier": 3, "percent": 0.45, "offset": 1, "width": 2 }] })");
    // The kinds are mixed in the file but land in separate lists, each in file order, so gates[1]
    // is the second gate and not the second object. The size is asserted first because the next
    // lines index the list.
    ASSERT_EQ(objects.gates.size(), 2u);
    EXPECT_EQ(objects.gates[0].stat, GateStat::ShootRange);
    EXPECT_EQ(objects.gates[0].value, -7);
    EXPECT_EQ(objects.gates[0].offset, engine::Vector2(-1.2f, 0.5f));
    EXPECT_EQ(objects.gates[0].drift, GateDirection::Forward);
    // This gate names no drift, and leaving it out means standing still.
    EXPECT_EQ(objects.gates[1].drift, GateDirection::Stay);
    ASSERT_EQ(objects.bottles.size(), 2u);
    // This bottle names no offset, which puts it on the track's centre line.
    EXPECT_EQ(objects.bottles[0].offset, engine::Vector2());
    EXPECT_EQ(objects.bottles[0].drift, ObstacleDirection::Left);
    ASSERT_EQ(objects.machines.size(), 2u);
    EXPECT_EQ(objects.machines[0].side, MachineSide::Right);
    ASSERT_EQ(objects.machines[0].walls.size(), 1u);
    EXPECT_EQ(objects.machines[0].walls[0].threshold, 4);
    EXPECT_EQ(objects.machines[0].walls[0].tier, 2);
    EXPECT_EQ(objects.machines[0].walls[0].width, 4.0f) << "across the track by default";
    EXPECT_EQ(objects.machines[1].walls[1].offset, 1.0f);
    ASSERT_EQ(objects.conveyors.size(), 1u);
    EXPECT_DOUBLE_EQ(objects.conveyors[0].to, 0.5);
    // A list without objects is valid and is not an error.
    EXPECT_TRUE(Read("").gates.empty());
}

TEST(TrackObjectsReaderTest, ErrorsNameThePlaceAndTheReason) {
    // The objects go into the array as they are; the reason is only a fragment of the message that
    // must come back.
    struct Case {
        std::string objects, path, reason;
    };
    // Stands in the middle of the track, as the earlier partner in the overlap cases.
    const std::string gate = R"({ "kind": "gate", "stat": "fireRate", "value": 5, "percent": 0.2 })";
    // An overlap is reported at the later object and names the earlier one. The bottle at 0.201 is
    // only about 0.2 m past the gate at 0.2 on this track of roughly 180 m. Machines at 0.3 and
    // 0.305 collide although they stand on opposite sides. The gate at 0.55 is refused with a
    // forward drift although its centre is still on the straight, which ends near 0.56. A gate off
    // the straight is reported at its percent, a conveyor at the whole object.
    for (
        const Case& c : std::vector<Case>{
            {R"({ "kind": "coin", "percent": 0.2 })", "$.trackObjects[0].kind",
             "unknown track object kind \"coin\""},
            {R"({ "kind": "gate", "stat": "speed", "value": 5, "percent": 0.2 })", "$.trackObjects[0].stat",
             "unknown gate stat \"speed\""},
            {R"({ "kind": "gate", "stat": "fireRate", "value": 100, "percent": 0.2 })",
             "$.trackObjects[0].value", "out of range [-99, 99]"},
            {R"({ "kind": "gate", "stat": "fireRate", "value": 5, "percent": 1.2 })",
             "$.trackObjects[0].percent", "outside 0 to 1"},
            {R"({ "kind": "gate", "stat": "fireRate", "value": 5, "percent": 0.2, "drift": "up" })",
             "$.trackObjects[0].drift", "unknown drift \"up\""},
            {R"({ "kind": "gate", "stat": "fireRate", "value": 5, "percent": 0.2, "offset": [3, 0] })",
             "$.trackObjects[0].offset[0]", "out of range"},
            {gate + "," +
                 R"({ "kind": "gate", "stat": "shootRange", "value": 1, "percent": 0.2, "offset": [1.5, 0] })",
             "$.trackObjects[1]", "overlaps the gate at $.trackObjects[0]"},
            {kLane + "," + gate + "," + R"({ "kind": "bottle", "percent": 0.201 })", "$.trackObjects[2]",
             "overlaps the gate at $.trackObjects[1]"},
            {R"({ "kind": "gate", "stat": "fireRate", "value": 5, "percent": 0.8 })",
             "$.trackObjects[0].percent", "straight along +z at x = 0"},
            {R"({ "kind": "gate", "stat": "fireRate", "value": 5, "percent": 0.55, "drift": "forward" })",
             "$.trackObjects[0].percent", "straight along +z"},
            {R"({ "kind": "bottle", "percent": 0.2 })", "$.trackObjects[0]",
             "no conveyor lane runs beside it"},
            {kLane + "," + R"({ "kind": "machine", "side": "up", "percent": 0.3, "walls": [] })",
             "$.trackObjects[1].side", "unknown machine side \"up\""},
            {kLane + "," + R"({ "kind": "machine", "side": "left", "percent": 0.3, "walls": [] })",
             "$.trackObjects[1].walls", "a machine needs at least one wall"},
            {kLane + "," +
                 R"({ "kind": "machine", "side": "left", "percent": 0.3, "walls": [{ "threshold": 1, "tier": 4, "percent": 0.35 }] })",
             "$.trackObjects[1].walls[0].tier", "out of range [0, 3]"},
            {kLane + "," +
                 R"({ "kind": "machine", "side": "left", "percent": 0.3, "walls": [{ "threshold": 1, "tier": 0, "percent": 0.25 }] })",
             "$.trackObjects[1].walls[0].percent", "after its machine"},
            {kLane + "," +
                 R"({ "kind": "machine", "side": "left", "percent": 0.3, "walls": [{ "threshold": 9, "tier": 0, "percent": 0.35 }, { "threshold": 3, "tier": 1, "percent": 0.4 }] })",
             "$.trackObjects[1].walls[1].threshold", "thresholds must rise: 3 after 9"},
            {kLane + "," + kMachine + "," +
                 R"({ "kind": "machine", "side": "left", "percent": 0.305, "walls": [{ "threshold": 1, "tier": 0, "percent": 0.45 }] })",
             "$.trackObjects[2]", "overlaps the machine at $.trackObjects[1]"},
            {kMachine, "$.trackObjects[0]", "no conveyor lane runs beside it"},
            {R"({ "kind": "conveyor", "from": 0.4, "to": 0.2 })", "$.trackObjects[0].to", "must lie after"},
            {kLane + "," + R"({ "kind": "conveyor", "from": 0.45, "to": 0.55 })", "$.trackObjects[1]",
             "overlaps the one at $.trackObjects[0]"},
            {R"({ "kind": "conveyor", "from": 0.5, "to": 0.9 })", "$.trackObjects[0]", "straight along +z"},
        }) {
        SCOPED_TRACE(c.objects);
        try {
            Read(c.objects);
            ADD_FAILURE() << "no error";
        } catch (const content::DataError& e) {
            EXPECT_EQ(e.file(), "Level9.json");
            EXPECT_EQ(e.path(), c.path);
            // A search, not a comparison, so a case can pin the bounds, as "[0, 3]" does, or leave
            // them open with a plain "out of range".
            EXPECT_NE(e.reason().find(c.reason), std::string::npos) << e.reason();
        }
    }
}

// Runs the real level files through the same reader, so a level that breaks one of its rules
// throws here, and one that lacks a kind of object fails under its own name.
TEST(TrackObjectsReaderTest, EveryShippedLevelHasGatesBottlesAMachineWithWallsAndAConveyor) {
    const auto list =
        content::LoadLevelList(testing_support::AssetsDir() / "levels" / content::kLevelListFile);
    for (const Orv::Level& entry : list->Levels) {
        // The ID in the list is also the file's name without its extension.
        const std::string& name = entry.LoadLevelID;
        SCOPED_TRACE(name);
        const content::LevelLayout level =
            content::LoadLevelLayout(testing_support::AssetsDir() / "levels" / (name + ".json"), name);
        const content::TrackObjects& objects = level.trackObjects;
        EXPECT_FALSE(objects.gates.empty());
        EXPECT_FALSE(objects.bottles.empty());
        EXPECT_FALSE(objects.conveyors.empty());
        // Fatal, unlike the checks above, because the next line takes the first machine; a failure
        // here ends the test before the levels that follow.
        ASSERT_FALSE(objects.machines.empty());
        EXPECT_FALSE(objects.machines[0].walls.empty());
    }
}

}  // namespace
