#include "engine/physics/Broadphase.h"

#include <algorithm>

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
    auto lo = [&](int i) { return boxes[static_cast<size_t>(i)].lo[axis]; };
    auto hi = [&](int i) { return boxes[static_cast<size_t>(i)].hi[axis]; };

    if (input.staticVersion != staticVersion_ || input.membershipVersion != membershipVersion_) {
        if (input.staticVersion != staticVersion_) {
            statics_.clear();
            for (size_t i = 0; i < boxes.size(); ++i)
                if (boxes[i].alive && boxes[i].isStatic) statics_.push_back(static_cast<int>(i));
            std::sort(statics_.begin(), statics_.end(), [&](int a, int b) { return lo(a) < lo(b); });
        }
        // Keep the surviving movers in their old order so the insertion sort below stays cheap.
        std::vector<char> seen(boxes.size(), 0);
        std::vector<int> kept;
        kept.reserve(movers_.size());
        for (int i : movers_)
            if (static_cast<size_t>(i) < boxes.size() && boxes[static_cast<size_t>(i)].alive &&
                !boxes[static_cast<size_t>(i)].isStatic && !seen[static_cast<size_t>(i)]) {
                seen[static_cast<size_t>(i)] = 1;
                kept.push_back(i);
            }
        for (size_t i = 0; i < boxes.size(); ++i)
            if (boxes[i].alive && !boxes[i].isStatic && !seen[i]) kept.push_back(static_cast<int>(i));
        movers_.swap(kept);
        staticVersion_ = input.staticVersion;
        membershipVersion_ = input.membershipVersion;
    }

    for (size_t i = 1; i < movers_.size(); ++i) {
        int v = movers_[i];
        float key = lo(v);
        size_t j = i;
        while (j > 0 && lo(movers_[j - 1]) > key) {
            movers_[j] = movers_[j - 1];
            --j;
        }
        movers_[j] = v;
    }

    activeStatics_.clear();
    activeMovers_.clear();
    auto purge = [&](std::vector<int>& active, float at) {
        for (size_t k = 0; k < active.size();) {
            if (hi(active[k]) < at) {
                active[k] = active.back();
                active.pop_back();
            } else {
                ++k;
            }
        }
    };
    size_t si = 0, mi = 0;
    // Statics after the last mover still matter while some mover reaches them.
    while (mi < movers_.size() || (si < statics_.size() && !activeMovers_.empty())) {
        bool takeStatic =
            si < statics_.size() && (mi == movers_.size() || lo(statics_[si]) <= lo(movers_[mi]));
        if (takeStatic) {
            int s = statics_[si++];
            float at = lo(s);
            purge(activeMovers_, at);
            for (int m : activeMovers_)
                if (BoxesOverlap(boxes[static_cast<size_t>(s)], boxes[static_cast<size_t>(m)]))
                    pairs.emplace_back(s, m);
            activeStatics_.push_back(s);
        } else {
            int m = movers_[mi++];
            float at = lo(m);
            purge(activeMovers_, at);
            purge(activeStatics_, at);
            const BroadphaseBox& box = boxes[static_cast<size_t>(m)];
            for (int s : activeStatics_)
                if (BoxesOverlap(box, boxes[static_cast<size_t>(s)])) pairs.emplace_back(s, m);
            for (int o : activeMovers_)
                if (BoxesOverlap(box, boxes[static_cast<size_t>(o)])) pairs.emplace_back(o, m);
            activeMovers_.push_back(m);
        }
    }
}

}  // namespace engine
