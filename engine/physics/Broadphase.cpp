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

// A box with a NaN end along the axis overlaps nothing, and would break the order.
bool SweepBroadphase::Listed(const BroadphaseBox& box) const {
    return box.alive && !std::isnan(box.lo[axis_]) && !std::isnan(box.hi[axis_]);
}

void SweepBroadphase::Take(int slot) {
    const auto s = static_cast<size_t>(slot);
    listed_[s] = 0;
    if (at_[s] < 0) {
        longOnes_.erase(std::find(longOnes_.begin(), longOnes_.end(), slot));
        return;
    }
    const auto from = static_cast<size_t>(at_[s]);
    sorted_.erase(sorted_.begin() + static_cast<std::ptrdiff_t>(from));
    for (size_t i = from; i < sorted_.size(); ++i)
        at_[static_cast<size_t>(sorted_[i].slot)] = static_cast<int>(i);
    at_[s] = -1;
}

void SweepBroadphase::Put(int slot) {
    const auto s = static_cast<size_t>(slot);
    const BroadphaseBox& box = boxes_[s];
    listed_[s] = 1;
    if (Long(box)) {
        longOnes_.push_back(slot);
        return;
    }
    reach = std::max(reach, box.hi[axis_] - box.lo[axis_]);
    const Entry entry{box.lo[axis_], slot};
    const auto place = std::upper_bound(sorted_.begin(), sorted_.end(), entry.lo,
                                        [](float lo, const Entry& e) { return lo < e.lo; });
    const auto to = static_cast<size_t>(place - sorted_.begin());
    sorted_.insert(place, entry);
    for (size_t i = to; i < sorted_.size(); ++i)
        at_[static_cast<size_t>(sorted_[i].slot)] = static_cast<int>(i);
}

// Last update's order is kept: boxes move a little each step, so the sort has little to do. An insertion
// sort is close to linear when the order is nearly right; boxes that jumped far (bodies wrapping to the
// start of the track) would make it quadratic, so past a budget of moves a full sort takes over.
void SweepBroadphase::RebuildAll() {
    listed_.assign(boxes_.size(), 0);
    size_t kept = 0;
    for (const Entry& e : sorted_) {
        const auto slot = static_cast<size_t>(e.slot);
        if (slot >= boxes_.size() || listed_[slot] || !Listed(boxes_[slot]) || Long(boxes_[slot])) continue;
        sorted_[kept++] = {boxes_[slot].lo[axis_], e.slot};
        listed_[slot] = 1;
    }
    sorted_.resize(kept);
    longOnes_.clear();
    for (size_t i = 0; i < boxes_.size(); ++i) {
        if (listed_[i] || !Listed(boxes_[i])) continue;
        listed_[i] = 1;
        if (Long(boxes_[i]))
            longOnes_.push_back(static_cast<int>(i));
        else
            sorted_.push_back({boxes_[i].lo[axis_], static_cast<int>(i)});
    }
    size_t budget = 4 * sorted_.size();
    for (size_t i = 1; i < sorted_.size() && budget > 0; ++i) {
        const Entry e = sorted_[i];
        size_t j = i;
        for (; j > 0 && sorted_[j - 1].lo > e.lo && budget > 0; --j, --budget) sorted_[j] = sorted_[j - 1];
        sorted_[j] = e;
    }
    if (budget == 0)
        std::sort(sorted_.begin(), sorted_.end(), [](const Entry& a, const Entry& b) { return a.lo < b.lo; });
    at_.assign(boxes_.size(), -1);
    reach = 0.0f;
    for (size_t i = 0; i < sorted_.size(); ++i) {
        const auto slot = static_cast<size_t>(sorted_[i].slot);
        at_[slot] = static_cast<int>(i);
        reach = std::max(reach, boxes_[slot].hi[axis_] - boxes_[slot].lo[axis_]);
    }
}

// A box that starts after another overlaps it along the axis only if it starts before the other ends, and
// every box in between starts earlier still: scanning on from each box until one starts past its end finds
// every overlapping pair once, inverted boxes included. The long boxes look up what they overlap.
void SweepBroadphase::SweepAllPairs() {
    pairs_.clear();
    for (auto a = sorted_.begin(); a != sorted_.end(); ++a) {
        const BroadphaseBox& boxA = boxes_[static_cast<size_t>(a->slot)];
        for (auto b = a + 1; b != sorted_.end() && b->lo <= boxA.hi[axis_]; ++b) {
            const BroadphaseBox& boxB = boxes_[static_cast<size_t>(b->slot)];
            if (!(boxA.isStatic && boxB.isStatic) && BoxesOverlap(boxA, boxB))
                pairs_.emplace_back(std::min(a->slot, b->slot), std::max(a->slot, b->slot));
        }
    }
    for (int slot : longOnes_) {
        const BroadphaseBox& box = boxes_[static_cast<size_t>(slot)];
        ForEachOverlap(box, [&](int other) {
            const BroadphaseBox& b = boxes_[static_cast<size_t>(other)];
            // Two long boxes find each other twice: keep it from the lower slot.
            if (other == slot || (at_[static_cast<size_t>(other)] < 0 && other < slot)) return;
            if (!(box.isStatic && b.isStatic))
                pairs_.emplace_back(std::min(slot, other), std::max(slot, other));
        });
    }
}

// Besides the long boxes, only boxes that start from `reach` before the box to its end can overlap it (the
// scan starts twice as far back, so that rounding never drops one that just reaches); inverted boxes
// included, as BoxesOverlap counts them.
template <class Visit>
void SweepBroadphase::ForEachOverlap(const BroadphaseBox& box, Visit&& visit) const {
    const float lo = box.lo[axis_], hi = box.hi[axis_];
    auto e = std::lower_bound(sorted_.begin(), sorted_.end(), lo - 2.0f * reach,
                              [](const Entry& entry, float at) { return entry.lo < at; });
    for (; e != sorted_.end() && e->lo <= hi; ++e)
        if (BoxesOverlap(box, boxes_[static_cast<size_t>(e->slot)])) visit(e->slot);
    for (int slot : longOnes_)
        if (BoxesOverlap(box, boxes_[static_cast<size_t>(slot)])) visit(slot);
}

void SweepBroadphase::Update(const std::vector<BroadphaseBox>& boxes, const std::vector<int>& changed) {
    // Once many boxes changed (every body moving), sorting and sweeping them all beats moving each.
    if (!built_ || boxes.size() < boxes_.size() || changed.size() * 16 > boxes.size()) {
        boxes_ = boxes;
        RebuildAll();
        SweepAllPairs();
        built_ = true;
        return;
    }
    const size_t before = boxes_.size();
    dirtySlots_.clear();
    dirty_.assign(boxes.size(), 0);
    auto markDirty = [&](size_t slot) {
        if (slot < boxes.size() && !dirty_[slot]) {
            dirty_[slot] = 1;
            dirtySlots_.push_back(static_cast<int>(slot));
        }
    };
    for (int slot : changed) markDirty(static_cast<size_t>(slot));
    for (size_t i = before; i < boxes.size(); ++i) markDirty(i);
    at_.resize(boxes.size(), -1);
    listed_.resize(boxes.size(), 0);
    boxes_.resize(boxes.size());
    for (int slot : dirtySlots_)
        if (listed_[static_cast<size_t>(slot)]) Take(slot);
    for (int slot : dirtySlots_) {
        const auto s = static_cast<size_t>(slot);
        boxes_[s] = boxes[s];
        if (Listed(boxes_[s])) Put(slot);
    }

    // The pairs of the boxes that did not change stand; those of the changed ones are found again.
    std::erase_if(pairs_, [&](const std::pair<int, int>& p) {
        return dirty_[static_cast<size_t>(p.first)] || dirty_[static_cast<size_t>(p.second)];
    });
    for (int slot : dirtySlots_) {
        if (!listed_[static_cast<size_t>(slot)]) continue;
        const BroadphaseBox& box = boxes_[static_cast<size_t>(slot)];
        ForEachOverlap(box, [&](int other) {
            // A pair of two changed boxes is found from both: keep it from the lower slot.
            if (other == slot || (dirty_[static_cast<size_t>(other)] && other < slot)) return;
            const BroadphaseBox& b = boxes_[static_cast<size_t>(other)];
            if (!(box.isStatic && b.isStatic))
                pairs_.emplace_back(std::min(slot, other), std::max(slot, other));
        });
    }
}

void SweepBroadphase::FindPairs(std::vector<std::pair<int, int>>& pairs) const {
    pairs.insert(pairs.end(), pairs_.begin(), pairs_.end());
}

void SweepBroadphase::Query(const BroadphaseBox& box, std::vector<int>& slots, bool staticOnly) const {
    ForEachOverlap(box, [&](int slot) {
        if (!staticOnly || boxes_[static_cast<size_t>(slot)].isStatic) slots.push_back(slot);
    });
}

}  // namespace engine
