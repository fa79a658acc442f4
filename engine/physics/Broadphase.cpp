#include "engine/physics/Broadphase.h"

#include <algorithm>
#include <cmath>

namespace engine {

void AllPairsBroadphase::FindPairs(std::vector<std::pair<int, int>>& pairs) const {
    const int n = static_cast<int>(boxes_.size());
    for (int i = 0; i < n; ++i) {
        const BroadphaseBox& a = boxes_[static_cast<size_t>(i)];
        if (!a.alive) continue;
        for (int j = i + 1; j < n; ++j) {
            const BroadphaseBox& b = boxes_[static_cast<size_t>(j)];
            if (b.alive && !(a.isStatic && b.isStatic) && BoxesOverlap(a, b)) pairs.emplace_back(i, j);
        }
    }
}

void AllPairsBroadphase::Query(const BroadphaseBox& box, std::vector<int>& slots, bool staticOnly) const {
    for (size_t i = 0; i < boxes_.size(); ++i)
        if (boxes_[i].alive && (!staticOnly || boxes_[i].isStatic) && BoxesOverlap(box, boxes_[i]))
            slots.push_back(static_cast<int>(i));
}

// A box with a NaN end along the axis overlaps nothing, and would break the sort.
bool SweepBroadphase::Listed(const BroadphaseBox& box) const {
    return box.alive && !std::isnan(box.lo[axis_]) && !std::isnan(box.hi[axis_]);
}

// Last update's order is kept: boxes move a little each step, so the sort has little to do.
void SweepBroadphase::Update(const std::vector<BroadphaseBox>& boxes) {
    listed_.assign(boxes.size(), 0);
    size_t kept = 0;
    for (const Entry& e : entries_) {
        const auto slot = static_cast<size_t>(e.slot);
        if (slot >= boxes.size() || !Listed(boxes[slot])) continue;
        entries_[kept++] = {boxes[slot].lo[axis_], boxes[slot].hi[axis_], e.slot, boxes[slot]};
        listed_[slot] = 1;
    }
    entries_.resize(kept);
    for (size_t i = 0; i < boxes.size(); ++i)
        if (!listed_[i] && Listed(boxes[i]))
            entries_.push_back({boxes[i].lo[axis_], boxes[i].hi[axis_], static_cast<int>(i), boxes[i]});
    SortByLo();
    all_.Build(entries_, false);
    statics_.Build(entries_, true);
}

void SweepBroadphase::Index::Build(const std::vector<Entry>& entries, bool staticOnly) {
    sorted.clear();
    longOnes.clear();
    reach = 0.0f;
    for (const Entry& e : entries) {
        if (staticOnly && !e.box.isStatic) continue;
        if (e.hi - e.lo > kLongBox) {
            longOnes.push_back(e);
        } else {
            sorted.push_back(e);
            reach = std::max(reach, e.hi - e.lo);
        }
    }
}

// An insertion sort, close to linear when the order is nearly right. Boxes that jumped far (bodies
// wrapping to the start of the track) would make it quadratic, so past a budget of moves a full sort
// takes over.
void SweepBroadphase::SortByLo() {
    size_t budget = 4 * entries_.size();
    for (size_t i = 1; i < entries_.size(); ++i) {
        const Entry e = entries_[i];
        size_t j = i;
        for (; j > 0 && entries_[j - 1].lo > e.lo && budget > 0; --j, --budget) entries_[j] = entries_[j - 1];
        entries_[j] = e;
        if (budget == 0) {
            std::sort(entries_.begin(), entries_.end(),
                      [](const Entry& a, const Entry& b) { return a.lo < b.lo; });
            return;
        }
    }
}

// A box that starts after another overlaps it along the axis only if it starts before the other ends, and
// every box in between starts earlier still: scanning on from each box until one starts past its end finds
// every overlapping pair once, inverted boxes included.
void SweepBroadphase::FindPairs(std::vector<std::pair<int, int>>& pairs) const {
    for (auto a = entries_.begin(); a != entries_.end(); ++a)
        for (auto b = a + 1; b != entries_.end() && b->lo <= a->hi; ++b)
            if (!(a->box.isStatic && b->box.isStatic) && BoxesOverlap(a->box, b->box))
                pairs.emplace_back(a->slot, b->slot);
}

void SweepBroadphase::Query(const BroadphaseBox& box, std::vector<int>& slots, bool staticOnly) const {
    (staticOnly ? statics_ : all_).Query(box, axis_, slots);
}

// Besides the long boxes, only boxes that start from `reach` before the query box to its end can overlap it
// (the scan starts twice as far back, so that rounding never drops one that just reaches).
void SweepBroadphase::Index::Query(const BroadphaseBox& box, int axis, std::vector<int>& slots) const {
    const float lo = box.lo[axis], hi = box.hi[axis];
    auto e = std::lower_bound(sorted.begin(), sorted.end(), lo - 2.0f * reach,
                              [](const Entry& entry, float at) { return entry.lo < at; });
    for (; e != sorted.end() && e->lo <= hi; ++e)
        if (BoxesOverlap(box, e->box)) slots.push_back(e->slot);
    for (const Entry& l : longOnes)
        if (BoxesOverlap(box, l.box)) slots.push_back(l.slot);
}

}  // namespace engine
