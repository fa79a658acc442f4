#include "engine/physics/Broadphase.h"

#include <algorithm>
#include <cmath>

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

void SweepBroadphase::SortMovers() {
    const auto byLo = [](const Entry& a, const Entry& b) { return a.lo < b.lo; };
    if (!jumped_.empty())
        movers_.erase(
            std::remove_if(movers_.begin(), movers_.end(), [](const Entry& e) { return e.slot < 0; }),
            movers_.end());
    size_t budget = 8 * movers_.size() + 64;
    for (size_t i = 1; i < movers_.size(); ++i) {
        Entry v = movers_[i];
        size_t j = i;
        while (j > 0 && movers_[j - 1].lo > v.lo && budget > 0) {
            movers_[j] = movers_[j - 1];
            --j;
            --budget;
        }
        movers_[j] = v;
        if (budget == 0) {
            std::sort(movers_.begin(), movers_.end(), byLo);
            break;
        }
    }
    if (jumped_.empty()) return;
    std::sort(jumped_.begin(), jumped_.end(), byLo);
    merged_.resize(movers_.size() + jumped_.size());
    std::merge(movers_.begin(), movers_.end(), jumped_.begin(), jumped_.end(), merged_.begin(), byLo);
    movers_.swap(merged_);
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

    // Insertion sort moves a box past every box between its old and new place: a box that moved further
    // than a few box lengths since last step is taken out, sorted on its own and merged back instead.
    const float far = 8.0f * typicalLength_;
    float longest = 0.0f, total = 0.0f;
    jumped_.clear();
    for (Entry& e : movers_) {
        const float before = e.lo;
        e = entry(static_cast<size_t>(e.slot));
        longest = std::max(longest, e.hi - e.lo);
        total += e.hi - e.lo;
        if (std::abs(e.lo - before) > far) {
            jumped_.push_back(e);
            e.slot = -1;
        }
    }
    const float typical = movers_.empty() ? 0.0f : 2.0f * total / static_cast<float>(movers_.size());
    typicalLength_ = typical;
    SortMovers();

    // Box pruning: with both lists sorted by their low end, a box overlaps along the axis only boxes that
    // start inside it, or boxes that start before it and reach into it. Each static scans the run of
    // movers that start from `reach` before it to its end; that finds every mover no longer than reach,
    // and a mover that may be longer scans the statics beyond that run itself. Movers scan the movers that
    // start inside them. Each pair is found once.
    // The reach is about a typical mover's length, so one long mover does not widen every static's scan
    // (never below zero, which inverted boxes could otherwise make it).
    const float reach = std::max(0.0f, std::min(longest, typical));
    auto from = [reach](const Entry& s) { return s.lo - reach; };
    // Plain pointers: appending a pair must not make every test reload the lists.
    const Entry* const movers = movers_.data();
    const size_t moverCount = movers_.size();
    const Entry* const statics = statics_.data();
    const Entry* const staticsEnd = statics + statics_.size();
    size_t first = 0;
    for (const Entry* s = statics; s != staticsEnd; ++s) {
        while (first < moverCount && movers[first].lo < from(*s)) ++first;
        for (size_t k = first; k < moverCount && movers[k].lo <= s->hi; ++k)
            if (overlap(*s, movers[k])) pairs.emplace_back(s->slot, movers[k].slot);
    }
    for (size_t i = 0; i < moverCount; ++i) {
        const Entry& m = movers[i];
        // Written as the scan above computes it, so the two split the pairs exactly despite rounding.
        if (m.hi - reach > m.lo) {
            const Entry* k = std::upper_bound(statics, staticsEnd, m.lo,
                                              [&](float lo, const Entry& s) { return lo < from(s); });
            for (; k != staticsEnd && k->lo <= m.hi; ++k)
                if (overlap(m, *k)) pairs.emplace_back(k->slot, m.slot);
        }
        for (size_t k = i + 1; k < moverCount && movers[k].lo <= m.hi; ++k)
            if (overlap(m, movers[k])) pairs.emplace_back(m.slot, movers[k].slot);
    }
}

}  // namespace engine
