/*
 * Fills the layout's look from the optional "look" section of a level file. ReadLevelLook
 * overwrites only what the section names, so the defaults in LevelLook stand for the rest. Each
 * scenery row passes through ReadRow, which checks its ranges, and then MostProps, whose worst
 * case is added to a running total for the level. That total needs the track's length, so the
 * layout's track points have to be filled in before this runs. A bad value ends the read through
 * Fail on the JSON value at fault.
 */
#include "content/LevelLookReader.h"

#include <algorithm>
#include <utility>

#include "content/LevelRules.h"
#include "engine/spline/Spline.h"

namespace content {

namespace {

// Gives -1 for a character that is no hex digit, which Colour takes as the sign of a malformed
// string.
int HexDigit(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

// Needs exactly seven characters, '#' and six digits in either case. Each digit moves the earlier
// ones up four bits: for "#8CCB7E" the total goes 8, then 8 * 16 + 12 = 0x8C, and ends as
// 0x8CCB7E.
engine::Color Colour(const JsonValue& v) {
    const std::string text = v.String();
    unsigned rgb = 0;
    bool ok = text.size() == 7 && text[0] == '#';
    for (size_t i = 1; ok && i < text.size(); ++i) {
        const int digit = HexDigit(text[i]);
        ok = digit >= 0;
        // A bad digit is -1, which would become a huge number as unsigned; it counts as 0 here,
        // and the loop then stops because ok is false.
        rgb = rgb * 16 + static_cast<unsigned>(std::max(digit, 0));
    }
    if (!ok) v.Fail("colour \"" + text + "\" is not of the form \"#RRGGBB\"");
    return engine::Color::Hex(rgb);
}

SceneryRow ReadRow(const JsonValue& item) {
    SceneryRow row;
    row.kind = Choice<SceneryKind>(item.Field("kind"), "scenery kind",
                                   {{"tree", SceneryKind::Tree},
                                    {"pine", SceneryKind::Pine},
                                    {"palm", SceneryKind::Palm},
                                    {"bush", SceneryKind::Bush},
                                    {"rock", SceneryKind::Rock},
                                    {"cactus", SceneryKind::Cactus},
                                    {"mushroom", SceneryKind::Mushroom},
                                    {"bamboo", SceneryKind::Bamboo},
                                    {"bowl", SceneryKind::Bowl},
                                    {"lantern", SceneryKind::Lantern},
                                    {"flag", SceneryKind::Flag}});
    if (item.Has("color")) row.color = Colour(item.Field("color"));
    // The lower limit also keeps the division by row.every in MostProps away from zero.
    row.every = FloatIn(item.Field("every"), kSceneryMinEvery, kSceneryMaxEvery);
    row.near = FloatIn(item.Field("near"), kSceneryMinNear, kSceneryMaxFar);
    JsonValue far = item.Field("far");
    row.far = FloatIn(far, kSceneryMinNear, kSceneryMaxFar);
    // Equal distances are allowed and put the whole row at one distance: 9 and 9 pass, "near" 9
    // with "far" 8 fails.
    if (row.far < row.near)
        far.Fail("\"far\" (" + NumberText(row.far) + ") is nearer than \"near\" (" + NumberText(row.near) +
                 ")");
    if (item.Has("size")) {
        JsonValue size = item.Field("size");
        const std::vector<JsonValue> range = size.Items();
        if (range.size() != 2) size.Fail("expected 2 numbers, found " + std::to_string(range.size()));
        row.sizeMin = FloatIn(range[0], kSceneryMinSize, kSceneryMaxSize);
        row.sizeMax = FloatIn(range[1], kSceneryMinSize, kSceneryMaxSize);
        // Equal sizes pass, so [1, 1] gives props of one size. The failure is put on the second
        // number, not on the pair.
        if (row.sizeMax < row.sizeMin) range[1].Fail("the largest size is below the smallest");
    }
    if (item.Has("side"))
        row.side = Choice<ScenerySide>(
            item.Field("side"), "side",
            {{"both", ScenerySide::Both}, {"left", ScenerySide::Left}, {"right", ScenerySide::Right}});
    if (item.Has("from")) row.from = Percent(item.Field("from"));
    // "from" has to be read before this, because "to" is compared with it, or with 0 when the row
    // has none. Equal values fail as well, since they would leave no stretch of track.
    if (item.Has("to")) {
        JsonValue to = item.Field("to");
        row.to = Percent(to);
        if (row.to <= row.from)
            to.Fail("\"to\" (" + NumberText(row.to) + ") must lie after \"from\" (" + NumberText(row.from) +
                    ")");
    }
    return row;
}

// As many props as a row can place along `length` metres of track.
int MostProps(const SceneryRow& row, double length) {
    const int sides = row.side == ScenerySide::Both ? 2 : 1;
    // The cast drops the fraction and the + 1 makes up for it, so the count does not fall short.
    // On 100 metres of track with "every" 9 over the whole length, 100 / 9 gives 11, so 12 a side
    // and 24 for both sides.
    return sides * (static_cast<int>(length * (row.to - row.from) / row.every) + 1);
}

}  // namespace

void ReadLevelLook(const JsonValue& root, LevelLayout& layout) {
    if (!root.Has("look")) return;
    JsonValue section = root.Field("look");
    LevelLook& look = layout.look;
    if (section.Has("sky")) look.sky = Colour(section.Field("sky"));
    if (section.Has("ground")) look.ground = Colour(section.Field("ground"));
    if (section.Has("sun")) look.sun = Colour(section.Field("sun"));
    if (section.Has("track")) {
        JsonValue track = section.Field("track");
        const std::vector<JsonValue> colours = track.Items();
        if (colours.size() != 2) track.Fail("expected 2 colours, found " + std::to_string(colours.size()));
        look.track = Colour(colours[0]);
        look.trackEdge = Colour(colours[1]);
    }
    if (!section.Has("scenery")) return;
    JsonValue scenery = section.Field("scenery");
    // The same kind of spline the track is checked against, built only when there is scenery to
    // measure.
    engine::Spline spline;
    spline.SetPoints(layout.track.points);
    int props = 0;
    for (const JsonValue& item : scenery.Items()) {
        look.scenery.push_back(ReadRow(item));
        props += MostProps(look.scenery.back(), spline.length());
        // Tested after each row, so the error names the row that crosses the limit. Rows of up to
        // 500 and 300 props just fit; one more row fails, since MostProps is at least 1.
        if (props > kSceneryMaxProps)
            item.Fail("the scenery would place up to " + std::to_string(props) +
                      " props; a level takes at most " + std::to_string(kSceneryMaxProps));
    }
}

}  // namespace content
