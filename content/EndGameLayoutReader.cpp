#include "content/EndGameLayoutReader.h"

#include <cmath>
#include <sstream>

#include "engine/spline/Spline.h"

namespace content {

namespace {

constexpr double kStraightTolerance = 0.01;  // metres off x = 0, and sideways share of the heading
constexpr float kStraightCheckStep = 0.25f;  // metres between checked points

std::string Text(double v) {
    std::ostringstream s;
    s << v;
    return s.str();
}

double Percent(const JsonValue& v) {
    const double x = v.Number();
    if (!(x >= 0.0 && x <= 1.0)) v.Fail("percent " + Text(x) + " is outside 0 to 1");
    return x;
}

// Something placed on the track, for the check that the end game comes after everything.
struct Placed {
    double percent;
    std::string what;
};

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
        if (!(std::fabs(x) <= kMoneyMaxOffset))
            offset.Fail("offset " + Text(x) + " is more than " + Text(kMoneyMaxOffset) + " m to the side");
        row.offset = static_cast<float>(x);
    }
    if (item.Has("count")) {
        JsonValue count = item.Field("count");
        row.count = count.Int();
        if (row.count < 1 || row.count > kMoneyRowMaxCount)
            count.Fail("count " + std::to_string(row.count) + " is outside 1 to " +
                       std::to_string(kMoneyRowMaxCount));
        const double length = kMoneyRowSpacing * (row.count - 1);
        if (spline.CalculateLength(row.percent, 1.0) + 1e-4 < length)
            count.Fail("a row of " + std::to_string(row.count) + " runs past the end of the track");
    }
    return row;
}

void CheckStraight(const JsonValue& where, const engine::Spline& spline, double from) {
    const float length = spline.CalculateLength(from, 1.0);
    const int steps = static_cast<int>(std::ceil(length / kStraightCheckStep));
    for (int i = 0; i <= steps; ++i) {
        const double percent =
            i == steps ? 1.0 : spline.Travel(from, kStraightCheckStep * static_cast<float>(i));
        const engine::SplineSample s = spline.Evaluate(percent);
        if (std::fabs(s.position.x) > kStraightTolerance || std::fabs(s.forward.x) > kStraightTolerance ||
            s.forward.z <= 0.0f)
            where.Fail("the end game must stand on straight track along +z at x = 0, but at percent " +
                       Text(percent) + " the track is at x = " + Text(s.position.x) + " heading (" +
                       Text(s.forward.x) + ", " + Text(s.forward.y) + ", " + Text(s.forward.z) + ")");
    }
}

}  // namespace

void ReadEndGameLayout(const JsonValue& root, LevelLayout& layout) {
    engine::Spline spline;
    spline.SetPoints(layout.track.points);

    if (root.Has("money"))
        for (const JsonValue& item : root.Field("money").Items())
            layout.money.push_back(ReadMoneyRow(item, spline));

    const bool hasFinish = !layout.track.finishes.empty();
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
    if (runOut < kEndGameMinRunOut - 1e-3 || runOut > kEndGameMaxRunOut + 1e-3)
        percentValue.Fail("the track runs on " + Text(runOut) + " m past the end-game start; it needs " +
                          Text(kEndGameMinRunOut) + " to " + Text(kEndGameMaxRunOut) + " m");
    CheckStraight(percentValue, spline, endGame.percent);
    for (const Placed& p : PlacedObjects(layout, spline))
        if (p.percent >= endGame.percent)
            percentValue.Fail("the end game at " + Text(endGame.percent) +
                              " must come after every other object, but " + p.what + " reaches " +
                              Text(p.percent));
    layout.endGame = endGame;
}

}  // namespace content
