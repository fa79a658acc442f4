/*
 * Copies the data folder, then crowds one level's JSON by giving its gates and bottles up to times
 * - 1 extra copies each. A first pass over the track objects tells the Placer which places are
 * taken and which stretch is closed. A second pass searches for free places and registers each
 * copy at once, so later copies keep off earlier ones. Places are worked out in metres along the
 * spline and written back as a share of its length.
 */
#include "StressLevel.h"

#include <cmath>
#include <fstream>
#include <stdexcept>
#include <vector>

#include <nlohmann/json.hpp>

#include "content/LevelFile.h"
#include "content/TrackObjects.h"
#include "engine/spline/Spline.h"

namespace bench_game {

namespace {

using nlohmann::json;

constexpr double kMargin = 0.1;           // metres kept clear around every footprint
constexpr double kSearchStep = 0.5;       // metres between the places tried for a copy
constexpr double kSearchReach = 80.0;     // metres before and after the original
constexpr double kClearStart = 8.0;       // metres of track before the first copy
constexpr double kClearBeforeEnd = 12.0;  // metres of track kept clear before the end game
// Offsets across the track in the order they are tried, so the centre wins where it is free.
const double kGateLanes[] = {0.0, -1.9, 1.9};
const double kBottleLanes[] = {0.0, -1.0, 1.0, -2.0, 2.0};

struct Footprint {
    double x0, x1, d0, d1;
};

// Works in flat track coordinates, metres across and metres along. Find only looks: the caller
// must Add the place it takes, or the next search returns the same one.
class Placer {
  public:
    explicit Placer(const json& level) {
        std::vector<engine::Vector3> points;
        for (const json& p : level.at("track").at("points"))
            points.push_back({p[0].get<float>(), p[1].get<float>(), p[2].get<float>()});
        spline_.SetPoints(points);
        length_ = spline_.length();
        // The last metre a copy may reach. On a 200 m track with the end game at 0.9 that is 0.9 *
        // 200 - 12 = 168; without an end game it is 188.
        end_ = length_ - kClearBeforeEnd;
        if (level.contains("endGame"))
            end_ = level["endGame"].at("percent").get<double>() * length_ - kClearBeforeEnd;
    }

    double Distance(double percent) const { return percent * length_; }
    double Percent(double distance) const { return distance / length_; }

    void Add(Footprint f) { placed_.push_back(f); }
    // Spans every x, so no lane offers a way past a blocked stretch.
    void Block(double d0, double d1) { blocked_.push_back({-1e9, 1e9, d0, d1}); }

    // The nearest free place to (d, x) for a footprint of `width` by `depth`, searched outward along the
    // track and across `lanes`; false when there is none in reach.
    template <size_t N>
    bool Find(double d, double width, double depth, const double (&lanes)[N], double lo, double hi,
              double* outD, double* outX) const {
        // Starts at step 1, so the original's own distance is not tried, and goes up to 160 steps
        // each way, ahead before behind. The first fit wins: a side lane half a metre away beats
        // the centre a metre away.
        for (int step = 1; step * kSearchStep <= kSearchReach; ++step) {
            for (int sign : {1, -1}) {
                const double at = d + sign * step * kSearchStep;
                // The whole depth has to fit, not just the centre: a footprint 1 m deep may be
                // centred no earlier than 8.5 m.
                if (at - depth / 2 < std::max(lo, kClearStart) || at + depth / 2 > std::min(hi, end_))
                    continue;
                if (!Straight(at)) continue;
                for (double x : lanes) {
                    const Footprint f{x - width / 2, x + width / 2, at - depth / 2, at + depth / 2};
                    if (Clear(f)) {
                        *outD = at;
                        *outX = x;
                        return true;
                    }
                }
            }
        }
        return false;
    }

  private:
    // The flat footprints match the real layout only where the track's line runs along z near x =
    // 0 and y = 0, so other places are refused.
    bool Straight(double distance) const {
        const engine::SplineSample s = spline_.Evaluate(Percent(distance));
        return std::abs(s.position.x) < 0.03 && std::abs(s.position.y) < 0.03 && s.forward.z > 0.9995;
    }
    bool Clear(const Footprint& f) const {
        // Two footprints collide only when they come within kMargin on both axes: side by side
        // with a 0.05 m gap they do, with a 0.2 m gap they don't.
        auto overlaps = [&](const Footprint& o) {
            return f.x0 < o.x1 + kMargin && o.x0 - kMargin < f.x1 && f.d0 < o.d1 + kMargin &&
                   o.d0 - kMargin < f.d1;
        };
        for (const Footprint& o : placed_)
            if (overlaps(o)) return false;
        for (const Footprint& o : blocked_)
            if (overlaps(o)) return false;
        return true;
    }

    engine::Spline spline_;
    double length_ = 0.0;
    double end_ = 0.0;
    std::vector<Footprint> placed_;
    std::vector<Footprint> blocked_;
};

double OffsetX(const json& item) {
    return item.contains("offset") ? item["offset"][0].get<double>() : 0.0;
}

}  // namespace

StressCounts WriteStressAssets(const std::filesystem::path& assets, const std::string& scene, int times,
                               const std::filesystem::path& folder) {
    // Emptying first keeps files of an earlier run out of the copy. `assets` must lie outside
    // `folder`, or it is deleted before it can be copied.
    std::filesystem::remove_all(folder);
    std::filesystem::create_directories(folder);
    std::filesystem::copy(assets, folder, std::filesystem::copy_options::recursive);
    const std::filesystem::path file = folder / "levels" / (scene + ".json");
    json level = json::parse(std::ifstream(file));
    Placer placer(level);
    json& objects = level.at("trackObjects");

    std::vector<std::pair<double, double>> lanes;  // conveyor lanes, by distance
    // The pass over the originals has to finish before any copy is placed, or a copy could land on
    // an original listed later.
    for (const json& item : objects) {
        const std::string kind = item.at("kind");
        const double d = placer.Distance(item.value("percent", 0.0));
        const double x = OffsetX(item);
        if (kind == "gate") {
            placer.Add({x - content::kGateWidth / 2, x + content::kGateWidth / 2, d - content::kGateDepth / 2,
                        d + content::kGateDepth / 2});
        } else if (kind == "bottle") {
            placer.Add({x - content::kBottleWidth / 2, x + content::kBottleWidth / 2,
                        d - content::kBottleWidth / 2, d + content::kBottleWidth / 2});
        } else if (kind == "conveyor") {
            lanes.emplace_back(placer.Distance(item.at("from")), placer.Distance(item.at("to")));
        } else if (kind == "machine") {
            // The machine and its walls stay as they are: nothing new between the machine and its last wall.
            double last = d;
            // With the machine at 50 m and walls at 55 and 60, the block ends at 61; without walls
            // it ends at 51.
            for (const json& w : item.at("walls")) last = std::max(last, placer.Distance(w.at("percent")));
            placer.Block(d - content::kMachineLength, last + 1.0);
        }
    }

    StressCounts counts;
    json crowded = json::array();
    for (const json& item : objects) {
        // Collected in a separate array, because growing `objects` inside its own loop would
        // invalidate the iteration.
        crowded.push_back(item);
        const std::string kind = item.at("kind");
        const bool gate = kind == "gate";
        if (!gate && kind != "bottle") continue;
        ++(gate ? counts.gates : counts.bottles);
        const double d = placer.Distance(item.at("percent"));
        // A bottle standing on a conveyor's stretch keeps its copies within that stretch, the last
        // listed if several match. Otherwise these limits are wide open and Find's own bounds
        // decide.
        double lo = 0.0, hi = 1e9;
        if (!gate)
            for (auto [from, to] : lanes)
                if (d >= from && d <= to) lo = from, hi = to;
        const double width = gate ? content::kGateWidth : content::kBottleWidth;
        const double depth = gate ? content::kGateDepth : content::kBottleWidth;
        for (int copy = 1; copy < times; ++copy) {
            double at = 0.0, x = 0.0;
            const bool found = gate ? placer.Find(d, width, depth, kGateLanes, lo, hi, &at, &x)
                                    : placer.Find(d, width, depth, kBottleLanes, lo, hi, &at, &x);
            // A copy with no free place is dropped, so the counts can come out below `times` per
            // original.
            if (!found) continue;
            placer.Add({x - width / 2, x + width / 2, at - depth / 2, at + depth / 2});
            json extra = item;
            // The copy loses "drift" and gets its own percent and sideways offset; the offset's
            // second number is kept from the original.
            extra.erase("drift");
            extra["percent"] = placer.Percent(at);
            extra["offset"] = {x, item.contains("offset") ? item["offset"][1].get<double>() : 0.0};
            crowded.push_back(extra);
            ++(gate ? counts.gates : counts.bottles);
        }
    }
    // `objects` refers into `level`, so this assignment is what puts the copies into the dump
    // below.
    objects = crowded;
    // The temporary stream closes at the end of this statement, so the file is complete before the
    // reader opens it.
    std::ofstream(file) << level.dump(1);
    content::LoadLevelLayout(file, scene);  // throws, naming the place, when the reader refuses it
    return counts;
}

}  // namespace bench_game
