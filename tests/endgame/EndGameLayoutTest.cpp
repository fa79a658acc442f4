// A level file's "endGame" section and money rows: what is read, and every way they can be wrong.
#include <gtest/gtest.h>

#include "content/EndGameLayoutReader.h"
#include "content/TrackLayoutReader.h"

namespace {

using content::JsonDocument;
using content::LevelLayout;

// A track of 100 m along +z, so a percent reads directly as metres: 0.96 lies at 96 m and leaves 4
// m to run, inside the permitted 3 to 10.
constexpr const char* kStraight = R"("track": { "points": [[0, 0, 0], [0, 0, 50], [0, 0, 100]] })";

// Parses a fragment as the body of a level object. The track must be in the layout before the end
// game is read, because positions, headings and remaining length are measured on it. The file name
// is the one the error cases expect back. Errors are thrown as content::DataError and pass through
// to the caller.
LevelLayout Read(const std::string& body) {
    JsonDocument doc = JsonDocument::Parse("{" + body + "}", "Level9.json");
    LevelLayout layout;
    layout.track = content::ReadTrackLayout(doc.root());
    content::ReadEndGameLayout(doc.root(), layout);
    return layout;
}

TEST(EndGameLayoutTest, ReadsTheEndGameAndTheMoneyRows) {
    LevelLayout layout = Read(std::string(kStraight) + R"(,
        "money": [ { "percent": 0.2 }, { "percent": 0.5, "offset": -1.5, "count": 6 } ],
        "endGame": { "percent": 0.96 })");
    ASSERT_TRUE(layout.endGame);
    EXPECT_DOUBLE_EQ(layout.endGame->percent, 0.96);
    ASSERT_EQ(layout.money.size(), 2u);
    EXPECT_DOUBLE_EQ(layout.money[0].percent, 0.2);
    // The first row gives nothing but its percent, so these two values are the defaults: on the
    // centre line, one piece.
    EXPECT_EQ(layout.money[0].offset, 0.0f);
    EXPECT_EQ(layout.money[0].count, 1);
    EXPECT_EQ(layout.money[1].offset, -1.5f);
    EXPECT_EQ(layout.money[1].count, 6);

    // A level that ends at a finish has no end game, wherever its track runs.
    layout = Read(R"("track": { "points": [[0, 0, 0], [0, 0, 50], [20, 0, 90]] },
                     "items": [ { "kind": "finish", "percent": 0.9 } ])");
    EXPECT_FALSE(layout.endGame);
}

TEST(EndGameLayoutTest, ErrorsNameThePlaceAndTheReason) {
    const std::string straight = kStraight;
    // The body is a level fragment, the path must match the error's path exactly, and the reason
    // need only occur somewhere in the message.
    struct Case {
        std::string body, path, reason;
    };
    // Cases about other rules keep the end game at 0.96, which passes the length check, so they
    // fail for their own reason. Rows are judged by their last piece: one starting at 95.5 m is
    // still refused, because its second piece lies beyond 96 m. Several money cases have neither a
    // finish nor an end game, yet expect the money error, so rows must be checked before the
    // missing section is reported.
    for (
        const Case& c : std::vector<Case>{
            {straight, "$", "a level without a finish needs an \"endGame\" section"},
            {straight +
                 R"(, "items": [{ "kind": "finish", "percent": 0.9 }], "endGame": { "percent": 0.96 })",
             "$.endGame", "at its finish or in the end game, not both"},
            {straight + R"(, "endGame": {})", "$.endGame", "missing field \"percent\""},
            {straight + R"(, "endGame": { "percent": 1.2 })", "$.endGame.percent", "outside 0 to 1"},
            {straight + R"(, "endGame": { "percent": 0.99 })", "$.endGame.percent",
             "runs on 1 m past the end-game start; it needs 3 to 10 m"},
            {straight + R"(, "endGame": { "percent": 0.5 })", "$.endGame.percent", "runs on 50 m"},
            {R"("track": { "points": [[0, 0, 0], [0, 0, 90], [3, 0, 100]] }, "endGame": { "percent": 0.96 })",
             "$.endGame.percent", "straight along +z at x = 0"},
            {R"("track": { "points": [[3, 0, 0], [3, 0, 100]] }, "endGame": { "percent": 0.96 })",
             "$.endGame.percent", "is at (3, 0, 96)"},
            {R"("track": { "points": [[0, 0, 100], [0, 0, 0]] }, "endGame": { "percent": 0.96 })",
             "$.endGame.percent", "heading (0, 0, -1)"},
            {straight +
                 R"(, "items": [{ "kind": "jumpPad", "percent": 0.97 }], "endGame": { "percent": 0.96 })",
             "$.endGame.percent", "must come after every other object, but a jump pad reaches 0.97"},
            {straight +
                 R"(, "items": [{ "kind": "slideArea", "from": 0.9, "to": 0.98 }], "endGame": { "percent": 0.96 })",
             "$.endGame.percent", "but a slide area reaches 0.98"},
            {straight + R"(, "money": [{ "percent": 0.955, "count": 2 }], "endGame": { "percent": 0.96 })",
             "$.endGame.percent", "but a money row reaches"},
            {straight + R"(, "money": [{ "percent": -0.1 }])", "$.money[0].percent", "outside 0 to 1"},
            {straight + R"(, "money": [{ "percent": 0.5, "count": 0 }])", "$.money[0].count",
             "outside 1 to 50"},
            {straight + R"(, "money": [{ "percent": 0.5, "count": 51 }])", "$.money[0].count",
             "outside 1 to 50"},
            {straight + R"(, "money": [{ "percent": 0.5, "count": 2.5 }])", "$.money[0].count", "integer"},
            {straight + R"(, "money": [{ "percent": 0.5, "offset": 4.5 }])", "$.money[0].offset",
             "more than 4 m to the side"},
            {straight + R"(, "money": [{ "percent": 0.99, "count": 3 }])", "$.money[0].count",
             "a row of 3 runs past the end of the track"},
        }) {
        // All cases share the same assertions, so the fragment is attached to any failure to show
        // which one it was.
        SCOPED_TRACE(c.body);
        try {
            Read(c.body);
            // Reached only when nothing was thrown. It records a failure without leaving the loop,
            // so the remaining cases still run; an exception of another type is not caught here
            // and ends the test.
            ADD_FAILURE() << "accepted";
        } catch (const content::DataError& e) {
            EXPECT_EQ(e.file(), "Level9.json");
            EXPECT_EQ(e.path(), c.path);
            // Prints the full message on a mismatch, since the comparison alone would show only a
            // position.
            EXPECT_NE(e.reason().find(c.reason), std::string::npos) << e.reason();
        }
    }
}

}  // namespace
