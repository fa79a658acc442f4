#include "engine/physics/Broadphase.h"

#include <algorithm>
#include <limits>

namespace engine {

void AllPairsBroadphase::FindPairs(const BroadphaseInput& input, std::vector<std::pair<int, int>>& pairs) {
    const auto& boxes = input.boxes;
    const int n = static_cast<int>(boxes.size());
    for (int i = 0; i < n; ++i) {
        if (!boxes[static_cast<size_t>(i)].alive) continue;
        for (int j = i + 1; j < n; ++j) {
            const auto& a = boxes[static_cast<size_t>(i)];
            const auto& b = boxes[static_cast<size_t>(j)];
            if (!b.alive || (a.isStatic && b.isStatic)) continue;
            if (BoxesOverlap(a, b)) pairs.emplace_back(i, j);
        }
    }
}

void SweepBroadphase::FindPairs(const BroadphaseInput& input, std::vector<std::pair<int, int>>& pairs) {
    const auto& boxes = input.boxes;
    const int axis = axis_;
    auto entry = [&](size_t i) {
        return Entry{boxes[i].lo[axis], boxes[i].hi[axis], boxes[i].lo, boxes[i].hi, static_cast<int>(i)};
    };
    auto overlap = [](const Entry& a, const Entry& b) {
        return a.min.x <= b.max.x && a.max.x >= b.min.x && a.min.y <= b.max.y && a.max.y >= b.min.y &&
               a.min.z <= b.max.z && a.max.z >= b.min.z;
    };

    if (input.staticVersion != staticVersion_) {
        statics_.clear();
        for (size_t i = 0; i < boxes.size(); ++i)
            if (boxes[i].alive && boxes[i].isStatic) statics_.push_back(entry(i));
        std::sort(statics_.begin(), statics_.end(),
                  [](const Entry& a, const Entry& b) { return a.lo < b.lo; });
    }
    if (input.staticVersion != staticVersion_ || input.membershipVersion != membershipVersion_) {
        // Keep the surviving movers in their old order so the insertion sort below stays cheap.
        seen_.assign(boxes.size(), 0);
        std::vector<Entry> kept;
        kept.reserve(boxes.size());
        for (const Entry& e : movers_) {
            const auto i = static_cast<size_t>(e.slot);
            if (i < boxes.size() && boxes[i].alive && !boxes[i].isStatic && !seen_[i]) {
                seen_[i] = 1;
                kept.push_back(e);
            }
        }
        for (size_t i = 0; i < boxes.size(); ++i)
            if (boxes[i].alive && !boxes[i].isStatic && !seen_[i]) kept.push_back(entry(i));
        movers_.swap(kept);
        staticVersion_ = input.staticVersion;
        membershipVersion_ = input.membershipVersion;
    }

    for (Entry& e : movers_) e = entry(static_cast<size_t>(e.slot));
    for (size_t i = 1; i < movers_.size(); ++i) {
        Entry v = movers_[i];
        size_t j = i;
        while (j > 0 && movers_[j - 1].lo > v.lo) {
            movers_[j] = movers_[j - 1];
            --j;
        }
        movers_[j] = v;
    }

    activeStatics_.clear();
    activeMovers_.clear();
    // Each list remembers the lowest end it holds, so most purges are a single comparison.
    float staticsEnd = std::numeric_limits<float>::infinity(), moversEnd = staticsEnd;
    auto purge = [](std::vector<Entry>& active, float& lowestEnd, float at) {
        if (!(lowestEnd < at)) return;
        lowestEnd = std::numeric_limits<float>::infinity();
        for (size_t k = 0; k < active.size();) {
            if (active[k].hi < at) {
                active[k] = active.back();
                active.pop_back();
            } else {
                lowestEnd = std::min(lowestEnd, active[k].hi);
                ++k;
            }
        }
    };
    auto push = [](std::vector<Entry>& active, float& lowestEnd, const Entry& e) {
        active.push_back(e);
        lowestEnd = std::min(lowestEnd, e.hi);
    };
    size_t si = 0, mi = 0;
    // Statics after the last mover still matter while some mover reaches them.
    while (mi < movers_.size() || (si < statics_.size() && !activeMovers_.empty())) {
        bool takeStatic = si < statics_.size() && (mi == movers_.size() || statics_[si].lo <= movers_[mi].lo);
        if (takeStatic) {
            const Entry s = statics_[si++];
            purge(activeMovers_, moversEnd, s.lo);
            for (const Entry& m : activeMovers_)
                if (overlap(s, m)) pairs.emplace_back(s.slot, m.slot);
            push(activeStatics_, staticsEnd, s);
        } else {
            const Entry m = movers_[mi++];
            purge(activeMovers_, moversEnd, m.lo);
            purge(activeStatics_, staticsEnd, m.lo);
            for (const Entry& s : activeStatics_)
                if (overlap(m, s)) pairs.emplace_back(s.slot, m.slot);
            for (const Entry& o : activeMovers_)
                if (overlap(m, o)) pairs.emplace_back(o.slot, m.slot);
            push(activeMovers_, moversEnd, m);
        }
    }
}

}  // namespace engine
