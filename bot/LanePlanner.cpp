/*
 * Picks the gun's sideways target by dynamic programming over the things ahead. Things at about
 * the same distance form a row, each row's width is cut into stretches where the gun touches and
 * faces the same things, and Solve links row to row, keeping the best-scoring way into each
 * stretch. The plan is the first move of the best path through all rows. The working lists belong
 * to LanePlanner and are only borrowed, so a planner that is kept reuses their memory.
 */
#include "bot/LanePlanner.h"

#include <algorithm>
#include <cmath>

#include "bot/PlayValues.h"

namespace bot {

namespace {

bool Inside(float x, const Thing& t) {
    return x > t.x0 && x < t.x1;
}

}  // namespace

// One planning run: the constructor builds rows and options, then Solve scores them. The lists
// hold pointers into sight.ahead, which must stay unchanged until Solve returns.
class LanePlanner::Programme {
  public:
    Programme(const Sight& sight, const PlannerTuning& tuning, LanePlanner& buffers)
        : gun_(sight.gun),
          tuning_(tuning),
          values_(gun_),
          speed_(std::max(gun_.speed, 0.5f)),
          rows_(buffers.rows_),
          rowThings_(buffers.rowThings_),
          options_(buffers.options_),
          touched_(buffers.touched_),
          nodes_(buffers.nodes_),
          cuts_(buffers.cuts_) {
        rows_.clear();
        rowThings_.clear();
        options_.clear();
        touched_.clear();
        Rows(sight);
        for (Row& row : rows_) Options(row);
    }

    Plan Solve() {
        if (rows_.empty()) return {};
        // assign() sizes a new block exactly; room for as many nodes as the options have room for lets the
        // nodes grow only when the options do.
        nodes_.reserve(options_.capacity());
        nodes_.assign(options_.size(), Node{});
        for (size_t r = 0; r < rows_.size(); ++r) {
            // Each option keeps only its best predecessor, so the work grows with pairs of
            // neighbouring options, not with whole paths.
            for (size_t o = rows_[r].firstOption; o < rows_[r].endOption; ++o) {
                if (r == 0) {
                    Try(r, o, -1);
                } else {
                    for (size_t p = rows_[r - 1].firstOption; p < rows_[r - 1].endOption; ++p)
                        if (nodes_[p].valid()) Try(r, o, static_cast<int>(p));
                }
            }
        }
        const Row& last = rows_.back();
        int best = -1;
        for (size_t o = last.firstOption; o < last.endOption; ++o)
            if (nodes_[o].valid() && (best < 0 || nodes_[o].score > nodes_[static_cast<size_t>(best)].score))
                best = static_cast<int>(o);
        // Only paths that get through to the last row count; when none does, a default plan is
        // returned.
        if (best < 0) return {};
        Plan plan;
        plan.worth = nodes_[static_cast<size_t>(best)].score;
        plan.anything = true;
        // Follows the back links from the last row to the first. targetX is overwritten on the way
        // and ends as the first row's x, the place to head for now.
        for (size_t r = rows_.size(); r-- > 0;) {
            const Node& n = nodes_[static_cast<size_t>(best)];
            plan.targetX = n.x;
            best = n.back;
        }
        return plan;
    }

  private:
    void Rows(const Sight& sight) {
        for (const Thing& thing : sight.ahead) {
            // Until the gun is past a thing, stepping sideways into it still touches it.
            const double reach = thing.halfDepth + sight.gun.halfDepth;
            // With a thing's half depth 0.5 and the gun's 0.3, reach is 0.8: a thing 5 m ahead has
            // a gap of 4.2, one level with the gun -0.8, and at -1.6 the gun is past it.
            const double gap = thing.along - sight.gun.along - reach;
            if (gap <= -2.0 * reach || gap > tuning_.horizon) continue;
            // A thing ahead is reached when the gun meets it; one the gun already runs alongside can still
            // be stepped into until the gun is past it.
            const double until = gap > 0.0 ? gap : gap + 2.0 * reach;
            // Measured from the row's first thing: with a rowDepth of 1, things at 10, 10.8 and
            // 11.2 make two rows, the last alone. This relies on sight.ahead running from near to
            // far.
            if (rows_.empty() || thing.along - rows_.back().along > tuning_.rowDepth) {
                Row row;
                row.along = thing.along;
                row.time = static_cast<float>(until) / speed_;
                row.firstThing = rowThings_.size();
                rows_.push_back(row);
            }
            rowThings_.push_back(&thing);
            rows_.back().endThing = rowThings_.size();
        }
    }

    void Options(Row& row) {
        const float hw = gun_.halfWidth, edge = gun_.maxX;
        cuts_.clear();
        cuts_.push_back(-edge);
        cuts_.push_back(edge);
        for (size_t i = row.firstThing; i < row.endThing; ++i) {
            const Thing* t = rowThings_[i];
            // Contact changes where the gun's side meets a thing, facing where its centre does.
            // For a shootable thing from 1 to 2 and a half width of 0.3 the cuts are 0.7, 1, 2 and
            // 2.3: between 0.7 and 1 the gun touches it without facing it.
            cuts_.push_back(t->x0 - hw);
            cuts_.push_back(t->x1 + hw);
            if (t->Shootable()) {
                cuts_.push_back(t->x0);
                cuts_.push_back(t->x1);
            }
        }
        // Cuts beyond the track fold onto its edge; the empty stretches this leaves are skipped
        // below.
        for (float& c : cuts_) c = std::clamp(c, -edge, edge);
        std::sort(cuts_.begin(), cuts_.end());
        row.firstOption = options_.size();
        for (size_t i = 0; i + 1 < cuts_.size(); ++i) {
            const float a = cuts_[i], b = cuts_[i + 1];
            if (b - a < 0.01f) continue;
            // No cut lies inside a stretch, so its middle speaks for all of it.
            const float mid = 0.5f * (a + b);
            Option o;
            o.firstTouched = touched_.size();
            for (size_t k = row.firstThing; k < row.endThing; ++k) {
                const Thing* t = rowThings_[k];
                if (t->x0 < mid + hw && t->x1 > mid - hw) touched_.push_back(t);
                // The first match in the row's order is the one that takes the shots.
                if (!o.faced && t->Shootable() && Inside(mid, *t)) o.faced = t;
            }
            o.endTouched = touched_.size();
            // The gun may rest against the track's edge; inside the track it keeps clear of the cuts.
            const float margin = std::min(tuning_.margin, 0.5f * (b - a));
            // The margin is capped at half the width so lo cannot pass hi: a stretch 0.1 wide with
            // a margin of 0.2 shrinks to its middle.
            o.lo = a <= -edge ? a : a + margin;
            o.hi = b >= edge ? b : b - margin;
            options_.push_back(o);
        }
        row.endOption = options_.size();
    }

    float RowTime(size_t r) const { return rows_[r].time; }

    // A p of -1 means the path starts here, from the gun's present x at time 0.
    void Try(size_t r, size_t o, int p) {
        const Option& option = options_[o];
        const float fromX = p < 0 ? gun_.x : nodes_[static_cast<size_t>(p)].x;
        const float fromTime = p < 0 ? 0.0f : RowTime(r - 1);
        const float fromScore = p < 0 ? 0.0f : nodes_[static_cast<size_t>(p)].score;
        // The sideways distance possible between the two rows: at 4 m/s, with rows at 1.0 and 1.5
        // s, it is 2 m.
        const float reach = tuning_.steerSpeed * (RowTime(r) - fromTime);
        const float lo = std::max(option.lo, fromX - reach), hi = std::min(option.hi, fromX + reach);
        if (lo > hi + 1e-4f) return;
        Node n;
        // Moves no further than the option demands. The slack above lets lo exceed hi by a hair,
        // and clamp needs ordered bounds, hence the inner max.
        n.x = std::clamp(fromX, lo, std::max(lo, hi));
        // Assumes the gun moves over at once and then waits there for the row.
        n.arrive = fromTime + std::fabs(n.x - fromX) / tuning_.steerSpeed;
        n.back = p;
        n.faced = option.faced;
        const float worth = Worth(option, option.faced ? Hits(r, n, *option.faced) : 0.0f);
        n.score = fromScore + worth - tuning_.movePenalty * std::fabs(n.x - fromX);
        Node& slot = nodes_[o];
        if (n.score > slot.score) slot = n;
    }

    // Since when the muzzle has faced `thing` with nothing in between, walking back along the path.
    float LinedUpSince(size_t r, const Node& n, const Thing& thing) const {
        float since = n.arrive;
        int p = n.back;
        // Looks back at most lookBack rows, which bounds the cost, as this runs for every step
        // tried towards a faced thing.
        for (size_t q = r, steps = 0; steps < static_cast<size_t>(tuning_.lookBack); ++steps) {
            if (p < 0) {
                if (Inside(gun_.x, thing)) since = 0.0f;
                break;
            }
            const Node& before = nodes_[static_cast<size_t>(p)];
            // The place before was out of line, so the facing began on arrival at the later one.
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
        // How long before the row its thing comes within range. With noodleSpeed 20, range 0.5 and
        // speed 5 that is 2 s; for a row at 3 s, lined up since 0.4, firing counts from 1.0, and
        // an interval of 0.25 gives 8 hits.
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
        for (size_t i = option.firstTouched; i < option.endTouched; ++i) {
            const Thing* t = touched_[i];
            const float hits = t == option.faced ? hitsOnFaced : 0.0f;
            switch (t->kind) {
                case Thing::Kind::Gate:
                    // Hits on the faced gate raise its value before it is applied: -3 with 5 hits
                    // counts as 2.
                    stats = PlayValues::AfterGate(stats, t->fireRate, static_cast<float>(t->value) + hits);
                    statsChanged = true;
                    break;
                case Thing::Kind::Bottle:
                    worth += values_.BottleWorth(static_cast<float>(t->value) + hits);
                    break;
                case Thing::Kind::Wall:
                    // A closed wall adds nothing and leaves the tier alone.
                    if (!t->open) break;
                    stats = PlayValues::AfterTier(stats, tier, t->tier + 1);
                    // Carried on so that a second wall touched in the row is measured from the
                    // tier the first one left.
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

    // values_ and speed_ are initialised from gun_, so gun_ has to stay declared before them.
    const GunSight& gun_;
    const PlannerTuning& tuning_;
    PlayValues values_;
    // Held to at least 0.5, so dividing by it gives finite times even when the gun stands still.
    float speed_;
    std::vector<Row>& rows_;
    std::vector<const Thing*>& rowThings_;
    std::vector<Option>& options_;
    std::vector<const Thing*>& touched_;
    std::vector<Node>& nodes_;
    std::vector<float>& cuts_;
};

Plan LanePlanner::PlanLanes(const Sight& sight, const PlannerTuning& tuning) {
    return Programme(sight, tuning, *this).Solve();
}

// Builds its lists afresh for each call; a caller that plans repeatedly does better to keep a
// LanePlanner, as Bot does.
Plan PlanLanes(const Sight& sight, const PlannerTuning& tuning) {
    return LanePlanner().PlanLanes(sight, tuning);
}

}  // namespace bot
