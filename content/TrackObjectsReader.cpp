/*
 * Turns the level file's track objects into placement lists and stops at the first entry that
 * breaks a rule. Each entry goes to the reader for its kind, which tests the fields against their
 * ranges and against the track through one shared Checker. Gates, bottles and walls leave a
 * footprint there, so later entries can be compared with them. Rules that depend on the whole
 * list, namely a lane beside each bottle and machine and thresholds within reach, run after the
 * loop, since entries may come in any order.
 */
#include "content/TrackObjectsReader.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <string>

#include "content/LevelRules.h"
#include "engine/spline/Spline.h"
#include "gun/ProjectileParts.h"
#include "gun/StatFireRate.h"
#include "gun/StatShootRange.h"

namespace content {

namespace {

constexpr float kMaxOffsetX = 2.0f;
constexpr float kMaxOffsetY = 3.0f;
constexpr float kMaxWallWidth = 6.0f;

// Both ends are allowed: with lo 0 and hi 3, a 3 passes and a 4 fails.
int IntIn(const JsonValue& v, int lo, int hi) {
    const int x = v.Int();
    if (x < lo || x > hi)
        v.Fail("value " + std::to_string(x) + " is out of range [" + std::to_string(lo) + ", " +
               std::to_string(hi) + "]");
    return x;
}

// A missing offset gives the default vector. When present it must hold exactly two numbers: x may
// go either way from the track's line, y only up from 0.
engine::Vector2 Offset(const JsonValue& item) {
    if (!item.Has("offset")) return {};
    JsonValue offset = item.Field("offset");
    std::vector<JsonValue> c = offset.Items();
    if (c.size() != 2) offset.Fail("expected 2 numbers, found " + std::to_string(c.size()));
    return {FloatIn(c[0], -kMaxOffsetX, kMaxOffsetX), FloatIn(c[1], 0.0, kMaxOffsetY)};
}

// Gates and bottles number their drifts alike.
constexpr int kStay = static_cast<int>(GateDirection::Stay);
constexpr int kForward = static_cast<int>(GateDirection::Forward);
constexpr int kBackward = static_cast<int>(GateDirection::Backward);
// The shared int from Drift is cast to either enum and compared with these constants in
// CheckDriftSpan, so renumbering forward or backward in just one enum has to stop the build.
static_assert(kForward == static_cast<int>(ObstacleDirection::Forward) &&
              kBackward == static_cast<int>(ObstacleDirection::Backward));

int Drift(const JsonValue& item) {
    if (!item.Has("drift")) return kStay;
    return Choice<int>(item.Field("drift"), "drift",
                       {{"stay", kStay},
                        {"left", static_cast<int>(GateDirection::Left)},
                        {"right", static_cast<int>(GateDirection::Right)},
                        {"forward", kForward},
                        {"backward", kBackward}});
}

// Something that stands on the track, for the overlap rule: x across, distance along.
struct Footprint {
    // Kept so that a clash found later can name the path of this entry as well as its own.
    JsonValue at;
    std::string what;
    // Edges across the track (x0 to x1) and along it (d0 to d1), each pair in rising order, as
    // Overlap relies on it.
    double x0, x1, d0, d1;
};

bool Overlap(double a0, double a1, double b0, double b1) {
    return a0 < b1 && b0 < a1;
}

// Holds the track as a spline, plus the footprints accepted so far. One instance must serve a
// whole level, or objects read by different calls would not be compared.
class Checker {
  public:
    explicit Checker(const TrackLayout& track) { spline_.SetPoints(track.points); }

    double Distance(double percent) const { return percent * spline_.length(); }
    // The inverse of Distance, clamped so that a stretch reaching past either end of the track
    // stops there: on a 50 m track, 60 m gives 1. A track of no length gives 0 instead of dividing
    // by zero.
    double PercentOf(double distance) const {
        return spline_.length() > 0 ? std::clamp(distance / spline_.length(), 0.0, 1.0) : 0.0;
    }

    void Straight(const JsonValue& at, double from, double to) const {
        RequireStraightAlongZ(at, spline_, from, to, "track objects");
    }

    // Two objects clash only when they overlap both across and along the track. The later entry is
    // the one reported, and a footprint is stored only after passing against all the earlier ones.
    void Place(Footprint f) {
        for (const Footprint& other : placed_)
            if (Overlap(f.x0, f.x1, other.x0, other.x1) && Overlap(f.d0, f.d1, other.d0, other.d1))
                f.at.Fail("this " + f.what + " overlaps the " + other.what + " at " + other.at.path());
        placed_.push_back(std::move(f));
    }

  private:
    engine::Spline spline_;
    std::vector<Footprint> placed_;
};

// Drift forward or backward moves an object along the track: that stretch must be straight too.
void CheckDriftSpan(const Checker& checker, const JsonValue& at, double percent, int drift,
                    double lengthwise) {
    // The shift is applied in metres and turned back into a percent: on a 100 m track, an object
    // at 0.5 that drifts 2 m forward is checked from 0.5 to 0.52, and backward from 0.48 to 0.5.
    // With any other drift both ends equal percent, so just that point is checked.
    const double d = checker.Distance(percent);
    const double from = drift == kBackward ? checker.PercentOf(d - lengthwise) : percent;
    const double to = drift == kForward ? checker.PercentOf(d + lengthwise) : percent;
    checker.Straight(at, from, to);
}

GatePlacement ReadGate(const JsonValue& item, Checker& checker) {
    GatePlacement gate;
    gate.stat = Choice<GateStat>(item.Field("stat"), "gate stat",
                                 {{"fireRate", GateStat::FireRate}, {"shootRange", GateStat::ShootRange}});
    gate.value = IntIn(item.Field("value"), -kMaxGateValue, kMaxGateValue);
    gate.percent = Percent(item.Field("percent"));
    gate.offset = Offset(item);
    const int drift = Drift(item);
    gate.drift = static_cast<GateDirection>(drift);
    CheckDriftSpan(checker, item.Field("percent"), gate.percent, drift, GateTween::LENGTHWISE_DISTANCE);
    const double d = checker.Distance(gate.percent);
    // The footprint is centred on the offset across and on the distance along: a gate 2 wide at
    // offset x 1 would cover x from 0 to 2. The height offset plays no part.
    checker.Place({item, "gate", gate.offset.x - kGateWidth / 2, gate.offset.x + kGateWidth / 2,
                   d - kGateDepth / 2, d + kGateDepth / 2});
    return gate;
}

BottlePlacement ReadBottle(const JsonValue& item, Checker& checker) {
    BottlePlacement bottle;
    bottle.percent = Percent(item.Field("percent"));
    bottle.offset = Offset(item);
    const int drift = Drift(item);
    bottle.drift = static_cast<ObstacleDirection>(drift);
    CheckDriftSpan(checker, item.Field("percent"), bottle.percent, drift,
                   NoodleObstacleIdle::LENGTHWISE_DISTANCE);
    const double d = checker.Distance(bottle.percent);
    // The width serves for both directions, so a bottle's footprint is a square.
    checker.Place({item, "bottle", bottle.offset.x - kBottleWidth / 2, bottle.offset.x + kBottleWidth / 2,
                   d - kBottleWidth / 2, d + kBottleWidth / 2});
    return bottle;
}

MachinePlacement ReadMachine(const JsonValue& item, Checker& checker) {
    MachinePlacement machine;
    machine.side = Choice<MachineSide>(item.Field("side"), "machine side",
                                       {{"left", MachineSide::Left}, {"right", MachineSide::Right}});
    JsonValue percent = item.Field("percent");
    machine.percent = Percent(percent);
    const double d = checker.Distance(machine.percent);
    // The machine is centred on its percent, so the track must be straight for half its length on
    // either side.
    checker.Straight(percent, checker.PercentOf(d - kMachineLength / 2),
                     checker.PercentOf(d + kMachineLength / 2));

    JsonValue walls = item.Field("walls");
    for (const JsonValue& w : walls.Items()) {
        WallPlacement wall;
        JsonValue threshold = w.Field("threshold");
        wall.threshold = IntIn(threshold, 0, kMaxThreshold);
        // Compares with the wall accepted just before, so the file must list walls by threshold:
        // 5, 5, 8 passes and 5, 4 fails. The first wall has nothing to compare with, and the empty
        // test keeps back() from being called on an empty list.
        if (!machine.walls.empty() && wall.threshold < machine.walls.back().threshold)
            threshold.Fail("thresholds must rise: " + std::to_string(wall.threshold) + " after " +
                           std::to_string(machine.walls.back().threshold));
        wall.tier = IntIn(w.Field("tier"), 0, kMaxWallTier);
        JsonValue wallPercent = w.Field("percent");
        wall.percent = Percent(wallPercent);
        // A wall at the machine's own percent is refused too.
        if (wall.percent <= machine.percent)
            wallPercent.Fail("a wall must stand after its machine (at percent " +
                             NumberText(machine.percent) + ")");
        // Equal ends check only the point where the wall stands.
        checker.Straight(wallPercent, wall.percent, wall.percent);
        // Without these fields the wall keeps the defaults of WallPlacement.
        if (w.Has("offset")) wall.offset = FloatIn(w.Field("offset"), -kMaxOffsetX, kMaxOffsetX);
        if (w.Has("width")) wall.width = FloatIn(w.Field("width"), 0.0, kMaxWallWidth, true);
        const double wd = checker.Distance(wall.percent);
        // Walls share the footprint list with gates and bottles, so a wall may clash with those or
        // with a wall of another machine.
        checker.Place({w, "wall", wall.offset - wall.width / 2, wall.offset + wall.width / 2,
                       wd - kWallDepth / 2, wd + kWallDepth / 2});
        machine.walls.push_back(wall);
    }
    if (machine.walls.empty()) walls.Fail("a machine needs at least one wall");
    return machine;
}

// Lanes leave no footprint, so other objects may stand within their stretch. Overlap between lanes
// is checked by the caller.
ConveyorLane ReadConveyor(const JsonValue& item, const Checker& checker) {
    ConveyorLane lane;
    lane.from = Percent(item.Field("from"));
    JsonValue to = item.Field("to");
    lane.to = Percent(to);
    if (lane.to <= lane.from)
        to.Fail("\"to\" (" + NumberText(lane.to) + ") must lie after \"from\" (" + NumberText(lane.from) +
                ")");
    checker.Straight(item, lane.from, lane.to);
    return lane;
}

// Both ends of a lane count as beside it.
bool BesideALane(const std::vector<ConveyorLane>& lanes, double percent) {
    for (const ConveyorLane& lane : lanes)
        if (percent >= lane.from && percent <= lane.to) return true;
    return false;
}

// The most hits a bottle can take before the gun reaches it: the best gun there is (the longest flight,
// the shortest pause) fires at it from as far as its noodles fly, while the runner closes in at its
// slowest speed.
int MostHitsPerBottle(const TrackLayout& track) {
    // The slower of the two speeds gives the longest approach, hence the most shots.
    const double speed = std::min(track.movement.DefaultSpeed, track.movement.SlideSpeed);
    // A speed that is zero, negative or not a number would make the division below meaningless, so
    // the limit becomes 2097151 hits per bottle, too high to refuse a threshold in practice.
    if (!(speed > 0.0)) return std::numeric_limits<int>::max() / 1024;
    // Reach over speed is the time of the approach, and dividing by the pause gives the number of
    // pauses. One is added for the shot that opens the first pause: 30 m at 5 m/s with a 0.2 s
    // pause is 30 pauses, so 31 hits.
    const double reach = ProjectileFire::FORCE_POWER * StatShootRange::MAX_VALUE;  // metres
    // The slack keeps a whole number of pauses from rounding down in single precision.
    return static_cast<int>(std::floor(reach / speed / StatFireRate::MIN_VALUE + 1e-6)) + 1;
}

// A wall opens when a delivery brings its machine's score to the threshold, and every bumped bottle rides
// the lane to the first machine ahead of it: a threshold above what the bottles before a machine can hold,
// or a machine no bottle rides to, is a wall the gun never passes.
void CheckWallsCanOpen(const TrackObjects& objects, const TrackLayout& track,
                       const std::vector<JsonValue>& machineItems) {
    // Sorts indices instead of the machines, because machineItems is matched to objects.machines
    // by position and must stay in step.
    std::vector<size_t> order(objects.machines.size());
    for (size_t i = 0; i < order.size(); ++i) order[i] = i;
    std::sort(order.begin(), order.end(),
              [&](size_t a, size_t b) { return objects.machines[a].percent < objects.machines[b].percent; });
    const int perBottle = MostHitsPerBottle(track);
    // Below any percent on the track, so a bottle at 0 still counts for the first machine.
    double previous = -1.0;
    for (size_t i : order) {
        const MachinePlacement& machine = objects.machines[i];
        int bottles = 0;
        // Counts the bottles strictly between the previous machine and this one. With machines at
        // 0.4 and 0.8 and bottles at 0.1, 0.3 and 0.6, the first machine gets 2 and the second
        // gets 1; at 10 hits each, their thresholds may go up to 20 and 10.
        for (const BottlePlacement& bottle : objects.bottles)
            bottles += bottle.percent > previous && bottle.percent < machine.percent;
        previous = machine.percent;
        // Widened before multiplying, since the fallback of MostHitsPerBottle would overflow an
        // int from 1025 bottles on.
        const long long most = static_cast<long long>(bottles) * perBottle;
        const std::vector<JsonValue> walls = machineItems[i].Field("walls").Items();
        for (size_t j = 0; j < machine.walls.size(); ++j) {
            JsonValue threshold = walls[j].Field("threshold");
            if (bottles == 0) threshold.Fail("no bottle rides to this machine, so its walls never open");
            if (machine.walls[j].threshold > most)
                threshold.Fail("threshold " + std::to_string(machine.walls[j].threshold) +
                               " is out of the gun's reach: the " + std::to_string(bottles) +
                               " bottle(s) before this machine take at most " + std::to_string(most) +
                               " hits, even from the best gun");
        }
    }
}

}  // namespace

TrackObjects ReadTrackObjects(const JsonValue& root, const TrackLayout& track) {
    TrackObjects objects;
    // A level without the key gets empty lists, and none of the checks run.
    if (!root.Has("trackObjects")) return objects;
    Checker checker(track);
    std::vector<JsonValue> needLanes;  // bottles and machines, checked once every lane is read
    // Source entries kept at the same index as objects.machines and objects.conveyors, for error
    // paths and for CheckWallsCanOpen. Each pair must be pushed together.
    std::vector<JsonValue> machines, lanes;
    for (const JsonValue& item : root.Field("trackObjects").Items()) {
        JsonValue kindValue = item.Field("kind");
        const std::string kind = kindValue.String();
        if (kind == "gate") {
            objects.gates.push_back(ReadGate(item, checker));
        } else if (kind == "bottle") {
            objects.bottles.push_back(ReadBottle(item, checker));
            needLanes.push_back(item);
        } else if (kind == "machine") {
            const MachinePlacement machine = ReadMachine(item, checker);
            // Compares centre distances along the track whatever the side, so machines facing each
            // other across the track also clash.
            for (size_t i = 0; i < objects.machines.size(); ++i)
                if (std::abs(checker.Distance(objects.machines[i].percent) -
                             checker.Distance(machine.percent)) < kMachineLength)
                    item.Fail("this machine overlaps the machine at " + machines[i].path());
            objects.machines.push_back(machine);
            machines.push_back(item);
            needLanes.push_back(item);
        } else if (kind == "conveyor") {
            const ConveyorLane lane = ReadConveyor(item, checker);
            // Lanes may meet end to end: 0.2 to 0.5 and 0.5 to 0.8 are accepted.
            for (size_t i = 0; i < objects.conveyors.size(); ++i)
                if (Overlap(lane.from, lane.to, objects.conveyors[i].from, objects.conveyors[i].to))
                    item.Fail("this conveyor lane overlaps the one at " + lanes[i].path());
            objects.conveyors.push_back(lane);
            lanes.push_back(item);
        } else {
            kindValue.Fail("unknown track object kind \"" + kind + "\"");
        }
    }
    for (const JsonValue& item : needLanes)
        if (!BesideALane(objects.conveyors, item.Field("percent").Number()))
            item.Fail("no conveyor lane runs beside it");
    CheckWallsCanOpen(objects, track, machines);
    return objects;
}

}  // namespace content
