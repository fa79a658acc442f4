/*
 * Feeds small JSON texts to the track layout reader and checks both outcomes: a good level becomes
 * a filled layout, a bad one throws a DataError. Both tests go through Read, which parses the text
 * under a fixed file name and returns the layout or lets the exception pass. The error test
 * compares file name, JSON path and part of the reason, so changed paths or wording in the reader
 * show up here.
 */
#include <gtest/gtest.h>

#include <filesystem>

#include "content/JsonReader.h"
#include "content/TrackLayoutReader.h"
#include "support/TestWorld.h"

namespace {

// The parsed document is a temporary that ends with this statement, so callers look at the layout
// after its source is gone.
content::TrackLayout Read(const std::string& text) {
    return content::ReadTrackLayout(content::JsonDocument::Parse(text, "Level9.json").root());
}

TEST(TrackLayoutTest, ReadsTheTrackItsItemsAndItsTuning) {
    // One items array feeds four lists, split by kind: ground and platform both become pieces, in
    // file order, while slide area, jump pad and finish go to lists of their own. Five items thus
    // give sizes 2, 1, 1 and 1.
    content::TrackLayout layout = Read(R"({
        "track": { "points": [[0, 0, 0], [0, 0, 10], [5, 0, 20]], "start": 0.1 },
        "movement": { "slideSpeed": 9.5 },
        "clamp": { "movementWidth": 5, "minRotateAngle": -20 },
        "items": [
            { "kind": "ground", "from": 0, "to": 1, "width": 7 },
            { "kind": "platform", "from": 0.4, "to": 0.6, "height": 0.5 },
            { "kind": "slideArea", "from": 0.2, "to": 0.3 },
            { "kind": "jumpPad", "percent": 0.5, "offset": [1, 0.5], "force": 650, "size": [2, 0.4, 1] },
            { "kind": "finish", "percent": 0.9 }
        ]
    })");
    ASSERT_EQ(layout.points.size(), 3u);
    EXPECT_EQ(layout.points[2], engine::Vector3(5, 0, 20));
    EXPECT_DOUBLE_EQ(layout.start, 0.1);
    // Fields left out keep the data assets' defaults.
    EXPECT_EQ(layout.movement.DefaultSpeed, 6.0f);
    EXPECT_EQ(layout.movement.SlideSpeed, 9.5f);
    EXPECT_EQ(layout.movement.SpeedBlendDuration, 1.0f);
    EXPECT_EQ(layout.clamp.MovementWidth, 5.0f);
    EXPECT_EQ(layout.clamp.MinRotateAngle, -20.0f);
    EXPECT_EQ(layout.clamp.MaxRotateAngle, 30.0f);
    EXPECT_EQ(layout.clamp.Sensitivity, 2.5f);
    ASSERT_EQ(layout.pieces.size(), 2u);
    EXPECT_EQ(layout.pieces[0].kind, content::TrackPiece::Kind::Ground);
    EXPECT_EQ(layout.pieces[0].width, 7.0f);
    EXPECT_EQ(layout.pieces[1].kind, content::TrackPiece::Kind::Platform);
    EXPECT_EQ(layout.pieces[1].height, 0.5f);
    ASSERT_EQ(layout.slideAreas.size(), 1u);
    EXPECT_DOUBLE_EQ(layout.slideAreas[0].to, 0.3);
    ASSERT_EQ(layout.jumpPads.size(), 1u);
    EXPECT_EQ(layout.jumpPads[0].force, 650.0f);
    EXPECT_EQ(layout.jumpPads[0].offset, engine::Vector2(1, 0.5f));
    EXPECT_EQ(layout.jumpPads[0].size, engine::Vector3(2, 0.4f, 1));
    EXPECT_EQ(layout.finishes, std::vector<double>{0.9});
}

TEST(TrackLayoutTest, ErrorsNameThePlaceAndTheReason) {
    // A valid track without outer braces, so a case can append one faulty section and the track
    // itself cannot cause the error.
    const std::string track = R"("track": { "points": [[0, 0, 0], [0, 0, 10]] })";
    struct Case {
        std::string text, path, reason;
    };
    // A missing field is reported at the object that lacks it, so a track without points gives
    // $.track, while a bad value is reported at the value itself. When two values conflict the
    // later one is named: points[1] for two equal points, and "to" for from 0.5 and to 0.2.
    for (const Case& c : std::vector<Case>{
             {R"({})", "$", "missing field \"track\""},
             {R"({"track": {}})", "$.track", "missing field \"points\""},
             {R"({"track": { "points": [[0, 0, 0]] }})", "$.track.points", "at least two points"},
             {R"({"track": { "points": [[0, 0, 0], [0, 0]] }})", "$.track.points[1]", "expected 3 numbers"},
             {R"({"track": { "points": [[0, 0, 0], [0, 0, 0]] }})", "$.track.points[1]", "repeats"},
             {R"({"track": { "points": [[0, 0, 0], [0, 0, 5]], "start": 1.5 }})", "$.track.start",
              "outside 0 to 1"},
             {"{" + track + R"(, "items": [{ "kind": "gate" }]})", "$.items[0].kind",
              "unknown item kind \"gate\""},
             {"{" + track + R"(, "items": [{ "kind": "finish", "percent": -0.1 }]})", "$.items[0].percent",
              "outside 0 to 1"},
             {"{" + track + R"(, "items": [{ "kind": "slideArea", "from": 0.5, "to": 0.2 }]})",
              "$.items[0].to", "must lie after"},
             {"{" + track + R"(, "items": [{ "kind": "jumpPad", "percent": 0.5, "force": 0 }]})",
              "$.items[0].force", "out of range"},
             {"{" + track + R"(, "items": [{ "kind": "ground", "from": 0, "to": 1, "width": -2 }]})",
              "$.items[0].width", "out of range"},
             {"{" + track + R"(, "movement": { "defaultSpeed": 500 }})", "$.movement.defaultSpeed",
              "out of range"},
             {"{" + track + R"(, "clamp": { "maxRotateAngle": -5 }})", "$.clamp.maxRotateAngle",
              "out of range"},
             {"{" + track + R"(, "items": [{ "kind": "finish" }]})", "$.items[0]",
              "missing field \"percent\""},
         }) {
        SCOPED_TRACE(c.text);
        try {
            Read(c.text);
            // Non-fatal, so the remaining cases still run. An exception of another type is not
            // caught here and ends the test as failed.
            ADD_FAILURE() << "no error";
        } catch (const content::DataError& e) {
            EXPECT_EQ(e.file(), "Level9.json");
            EXPECT_EQ(e.path(), c.path);
            EXPECT_NE(e.reason().find(c.reason), std::string::npos) << e.reason();
        }
    }
}

}  // namespace
