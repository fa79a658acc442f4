#include "bot/LanePlanner.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "bot/PlayValues.h"

namespace bot {

namespace {

struct Row {
    double along = 0.0;
    float time = 0.0f;  // seconds until the gun gets there
    std::vector<const Thing*> things;
};

// A stretch of the track's width in which the gun would touch the same things, its muzzle facing the
// same one; the gun's centre may stand anywhere in [lo, hi].
struct Option {
    float lo = 0.0f, hi = 0.0f;
    std::vector<const Thing*> touched;
    const Thing* faced = nullptr;
};

struct Node {
    float score = -std::numeric_limits<float>::infinity();
    float x = 0.0f;
    float arrive = 0.0f;  // when the gun reaches x, having passed the row before
    int back = -1;        // the option of the row before; -1: the gun where it is now
    const Thing* faced = nullptr;
    bool valid() const { return score > -std::numeric_limits<float>::infinity(); }
};

bool Inside(float x, const Thing& t) {
    return x > t.x0 && x < t.x1;
}

std::vector<Row> Rows(const Sight& sight, const PlannerTuning& tuning, float speed) {
    std::vector<Row> rows;
    for (const Thing& thing : sight.ahead) {
        // Until the gun is past a thing, stepping sideways into it still touches it.
        const double reach = thing.halfDepth + sight.gun.halfDepth;
        const double gap = thing.along - sight.gun.along - reach;
        if (gap <= -2.0 * reach || gap > tuning.horizon) continue;
        // A thing ahead is reached when the gun meets it; one the gun already runs alongside can still be
        // stepped into until the gun is past it.
        const double until = gap > 0.0 ? gap : gap + 2.0 * reach;
        if (rows.empty() || thing.along - rows.back().along > tuning.rowDepth)
            rows.push_back({thing.along, static_cast<float>(until) / speed, {}});
        rows.back().things.push_back(&thing);
    }
    return rows;
}

std::vector<Option> Options(const Row& row, const GunSight& gun, const PlannerTuning& tuning) {
    const float hw = gun.halfWidth, edge = gun.maxX;
    std::vector<float> cuts{-edge, edge};
    for (const Thing* t : row.things) {
        cuts.push_back(t->x0 - hw);
        cuts.push_back(t->x1 + hw);
        if (t->Shootable()) {
            cuts.push_back(t->x0);
            cuts.push_back(t->x1);
        }
    }
    for (float& c : cuts) c = std::clamp(c, -edge, edge);
    std::sort(cuts.begin(), cuts.end());
    std::vector<Option> options;
    for (size_t i = 0; i + 1 < cuts.size(); ++i) {
        const float a = cuts[i], b = cuts[i + 1];
        if (b - a < 0.01f) continue;
        const float mid = 0.5f * (a + b);
        Option o;
        for (const Thing* t : row.things) {
            if (t->x0 < mid + hw && t->x1 > mid - hw) o.touched.push_back(t);
            if (!o.faced && t->Shootable() && Inside(mid, *t)) o.faced = t;
        }
        // The gun may rest against the track's edge; inside the track it keeps clear of the cuts.
        const float margin = std::min(tuning.margin, 0.5f * (b - a));
        o.lo = a <= -edge ? a : a + margin;
        o.hi = b >= edge ? b : b - margin;
        options.push_back(std::move(o));
    }
    return options;
}

class Programme {
  public:
    Programme(const Sight& sight, const PlannerTuning& tuning)
        : gun_(sight.gun), tuning_(tuning), values_(gun_), speed_(std::max(gun_.speed, 0.5f)) {
        rows_ = Rows(sight, tuning, speed_);
        for (const Row& row : rows_) options_.push_back(Options(row, gun_, tuning));
    }

    Plan Solve() {
        if (rows_.empty()) return {};
        nodes_.resize(rows_.size());
        for (size_t r = 0; r < rows_.size(); ++r) {
            nodes_[r].assign(options_[r].size(), Node{});
            for (size_t o = 0; o < options_[r].size(); ++o) {
                if (r == 0) {
                    Try(r, o, -1);
                } else {
                    for (size_t p = 0; p < nodes_[r - 1].size(); ++p)
                        if (nodes_[r - 1][p].valid()) Try(r, o, static_cast<int>(p));
                }
            }
        }
        const std::vector<Node>& last = nodes_.back();
        int best = -1;
        for (size_t o = 0; o < last.size(); ++o)
            if (last[o].valid() && (best < 0 || last[o].score > last[static_cast<size_t>(best)].score))
                best = static_cast<int>(o);
        if (best < 0) return {};
        Plan plan;
        plan.worth = last[static_cast<size_t>(best)].score;
        plan.anything = true;
        for (size_t r = rows_.size(); r-- > 0;) {
            const Node& n = nodes_[r][static_cast<size_t>(best)];
            plan.targetX = n.x;
            best = n.back;
        }
        return plan;
    }

  private:
    float RowTime(size_t r) const { return rows_[r].time; }

    void Try(size_t r, size_t o, int p) {
        const Option& option = options_[r][o];
        const float fromX = p < 0 ? gun_.x : nodes_[r - 1][static_cast<size_t>(p)].x;
        const float fromTime = p < 0 ? 0.0f : RowTime(r - 1);
        const float fromScore = p < 0 ? 0.0f : nodes_[r - 1][static_cast<size_t>(p)].score;
        const float reach = tuning_.steerSpeed * (RowTime(r) - fromTime);
        const float lo = std::max(option.lo, fromX - reach), hi = std::min(option.hi, fromX + reach);
        if (lo > hi + 1e-4f) return;
        Node n;
        n.x = std::clamp(fromX, lo, std::max(lo, hi));
        n.arrive = fromTime + std::fabs(n.x - fromX) / tuning_.steerSpeed;
        n.back = p;
        n.faced = option.faced;
        const float worth = Worth(option, option.faced ? Hits(r, n, *option.faced) : 0.0f);
        n.score = fromScore + worth - tuning_.movePenalty * std::fabs(n.x - fromX);
        Node& slot = nodes_[r][o];
        if (n.score > slot.score) slot = n;
    }

    // Since when the muzzle has faced `thing` with nothing in between, walking back along the path.
    float LinedUpSince(size_t r, const Node& n, const Thing& thing) const {
        float since = n.arrive;
        int p = n.back;
        for (size_t q = r, steps = 0; steps < static_cast<size_t>(tuning_.lookBack); ++steps) {
            if (p < 0) {
                if (Inside(gun_.x, thing)) since = 0.0f;
                break;
            }
            const Node& before = nodes_[q - 1][static_cast<size_t>(p)];
            if (!Inside(before.x, thing)) break;
            if (before.faced) return RowTime(q - 1);  // its own thing took the noodles until then
            since = before.arrive;
            p = before.back;
            --q;
        }
        return since;
    }

    float Hits(size_t r, const Node& n, const Thing& thing) const {
        if (!gun_.stillShooting) return 0.0f;
        const float reachTime = gun_.noodleSpeed * gun_.range / speed_;
        const float start = std::max(LinedUpSince(r, n, thing), RowTime(r) - reachTime);
        return std::max(0.0f, RowTime(r) - start) / std::max(gun_.fireInterval, 0.05f);
    }

    // Gates and walls touched together change the stats one after the other, so their worth is that of
    // the stats they leave; bottles, money and the head add up.
    float Worth(const Option& option, float hitsOnFaced) const {
        GunStats stats = values_.Now();
        int tier = gun_.tier;
        bool statsChanged = false;
        float worth = 0.0f;
        for (const Thing* t : option.touched) {
            const float hits = t == option.faced ? hitsOnFaced : 0.0f;
            switch (t->kind) {
                case Thing::Kind::Gate:
                    stats = PlayValues::AfterGate(stats, t->fireRate, static_cast<float>(t->value) + hits);
                    statsChanged = true;
                    break;
                case Thing::Kind::Bottle:
                    worth += values_.BottleWorth(static_cast<float>(t->value) + hits);
                    break;
                case Thing::Kind::Wall:
                    if (!t->open) break;
                    stats = PlayValues::AfterTier(stats, tier, t->tier + 1);
                    tier = t->tier + 1;
                    statsChanged = true;
                    break;
                case Thing::Kind::Money:
                    worth += PlayValues::kMoneyWorth;
                    break;
                case Thing::Kind::Head:
                    worth += values_.HeadWorth();
                    break;
            }
        }
        return statsChanged ? worth + values_.StatsWorth(stats) : worth;
    }

    const GunSight& gun_;
    const PlannerTuning& tuning_;
    PlayValues values_;
    float speed_;
    std::vector<Row> rows_;
    std::vector<std::vector<Option>> options_;
    std::vector<std::vector<Node>> nodes_;
};

}  // namespace

Plan PlanLanes(const Sight& sight, const PlannerTuning& tuning) {
    return Programme(sight, tuning).Solve();
}

}  // namespace bot
