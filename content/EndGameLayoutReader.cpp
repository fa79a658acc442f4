/*
 * Reads the "money" and "endGame" sections into the layout and checks them against the track. A
 * spline is rebuilt from the track's points to turn percents into metres. The track and its
 * objects must already be in the layout, since the finishes, the points and the placed objects are
 * all taken from it. Money rows are read first because the end game is then compared with them as
 * well.
 */
#include "content/EndGameLayoutReader.h"

#include <cmath>

#include "content/LevelRules.h"
#include "engine/spline/Spline.h"

namespace content {

namespace {

// Something placed on the track, for the check that the end game comes after everything.
struct Placed {
    // The furthest point the object reaches, not where it begins.
    double percent;
    std::string what;
};

// Objects with a length count by their far end: a slide area by its `to`, a money row by its last
// pickup. A row of 4 has three gaps, so it reaches 2 m past its percent.
std::vector<Placed> PlacedObjects(const LevelLayout& layout, const engine::Spline& spline) {
    std::vector<Placed> placed;
    for (const JumpPad& pad : layout.track.jumpPads) placed.push_back({pad.percent, "a jump pad"});
    for (const SlideArea& area : layout.track.slideAreas) placed.push_back({area.to, "a slide area"});
    // Conveyor lanes are not counted: they must run on to the end-game start, where platforms stop.
    for (const GatePlacement& gate : layout.trackObjects.gates) placed.push_back({gate.percent, "a gate"});
    for (const BottlePlacement& bottle : layout.trackObjects.bottles)
        placed.push_back({bottle.percent, "a bottle"});
    for (const MachinePlacement& machine : layout.trackObjects.machines) {
        placed.push_back({machine.percent, "a machine"});
        for (const WallPlacement& wall : machine.walls) placed.push_back({wall.percent, "a machine wall"});
    }
    for (const MoneyRow& row : layout.money)
        placed.push_back({spline.Travel(row.percent, kMoneyRowSpacing * static_cast<float>(row.count - 1)),
                          "a money row"});
    return placed;
}

MoneyRow ReadMoneyRow(const JsonValue& item, const engine::Spline& spline) {
    MoneyRow row;
    row.percent = Percent(item.Field("percent"));
    if (item.Has("offset")) {
        JsonValue offset = item.Field("offset");
        const double x = offset.Number();
        // Written as a negated <= so that a NaN, which fails every comparison, is refused too.
        if (!(std::fabs(x) <= kMoneyMaxOffset))
            offset.Fail("offset " + NumberText(x) + " is more than " + NumberText(kMoneyMaxOffset) +
                        " m to the side");
        row.offset = static_cast<float>(x);
    }
    // Without a count the row keeps its default of one pickup, which has no length to check.
    if (item.Has("count")) {
        JsonValue count = item.Field("count");
        row.count = count.Int();
        if (row.count < 1 || row.count > kMoneyRowMaxCount)
            count.Fail("count " + std::to_string(row.count) + " is outside 1 to " +
                       std::to_string(kMoneyRowMaxCount));
        // A row of n has n - 1 gaps: 4 pickups take 2 m. The small allowance keeps rounding from
        // refusing a row that ends exactly at the track's end.
        const double length = kMoneyRowSpacing * (row.count - 1);
        if (spline.CalculateLength(row.percent, 1.0) + 1e-4 < length)
            count.Fail("a row of " + std::to_string(row.count) + " runs past the end of the track");
    }
    return row;
}

}  // namespace

void ReadEndGameLayout(const JsonValue& root, LevelLayout& layout) {
    engine::Spline spline;
    spline.SetPoints(layout.track.points);

    if (root.Has("money"))
        for (const JsonValue& item : root.Field("money").Items())
            layout.money.push_back(ReadMoneyRow(item, spline));

    const bool hasFinish = !layout.track.finishes.empty();
    // A level with a finish leaves layout.endGame empty, and BuildEndGame then stops after the
    // money.
    if (!root.Has("endGame")) {
        if (!hasFinish) root.Fail("a level without a finish needs an \"endGame\" section");
        return;
    }
    JsonValue section = root.Field("endGame");
    if (hasFinish) section.Fail("a level ends at its finish or in the end game, not both");
    JsonValue percentValue = section.Field("percent");
    EndGameLayout endGame;
    endGame.percent = Percent(percentValue);

    const double runOut = spline.CalculateLength(endGame.percent, 1.0);
    // The millimetre of slack lets a run-out of exactly 3 or 10 m pass despite rounding in the
    // measured length.
    if (runOut < kEndGameMinRunOut - 1e-3 || runOut > kEndGameMaxRunOut + 1e-3)
        percentValue.Fail("the track runs on " + NumberText(runOut) +
                          " m past the end-game start; it needs " + NumberText(kEndGameMinRunOut) + " to " +
                          NumberText(kEndGameMaxRunOut) + " m");
    RequireStraightAlongZ(percentValue, spline, endGame.percent, 1.0, "the end game and its run-out");
    // An object at the very same percent as the end game is refused as well. The message names the
    // first one found in the order PlacedObjects lists them, which need not be the furthest.
    for (const Placed& p : PlacedObjects(layout, spline))
        if (p.percent >= endGame.percent)
            percentValue.Fail("the end game at " + NumberText(endGame.percent) +
                              " must come after every other object, but " + p.what + " reaches " +
                              NumberText(p.percent));
    layout.endGame = endGame;
}

}  // namespace content
