#include "engine/physics/Broadphase.h"

#include <algorithm>
#include <cmath>

namespace engine {

namespace {
// Room for `n`, grown by doubling as push_back grows it: assign and copy-assignment take exactly what
// they need, so a collider count that creeps up one at a time would allocate at every new high.
template <class T>
void MakeRoom(std::vector<T>& v, size_t n) {
    if (n > v.capacity()) v.reserve(std::max(n, 2 * v.capacity()));
}
template <class T>
void Refill(std::vector<T>& v, size_t n, const T& value) {
    MakeRoom(v, n);
    v.assign(n, value);
}
template <class T>
void CopyInto(std::vector<T>& v, const std::vector<T>& from) {
    MakeRoom(v, from.size());
    v = from;
}
}  // namespace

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
    Order& order = OrderOf(boxes_[s]);
    listed_[s] = 0;
    if (at_[s] < 0) {
        order.longOnes.erase(std::find(order.longOnes.begin(), order.longOnes.end(), slot));
        return;
    }
    const auto from = static_cast<size_t>(at_[s]);
    order.sorted.erase(order.sorted.begin() + static_cast<std::ptrdiff_t>(from));
    for (size_t i = from; i < order.sorted.size(); ++i)
        at_[static_cast<size_t>(order.sorted[i].slot)] = static_cast<int>(i);
    at_[s] = -1;
}

void SweepBroadphase::Put(int slot) {
    const auto s = static_cast<size_t>(slot);
    const BroadphaseBox& box = boxes_[s];
    Order& order = OrderOf(box);
    listed_[s] = 1;
    if (Long(box)) {
        order.longOnes.push_back(slot);
        return;
    }
    order.reach = std::max(order.reach, box.hi[axis_] - box.lo[axis_]);
    const float lo = box.lo[axis_];
    const auto place = std::upper_bound(order.sorted.begin(), order.sorted.end(), lo,
                                        [](float at, const Entry& e) { return at < e.lo; });
    const auto to = static_cast<size_t>(place - order.sorted.begin());
    order.sorted.insert(place, Entry{lo, slot, box});
    for (size_t i = to; i < order.sorted.size(); ++i)
        at_[static_cast<size_t>(order.sorted[i].slot)] = static_cast<int>(i);
}

// Last update's order is kept: boxes move a little each step, so the sort has little to do. An insertion
// sort is close to linear when the order is nearly right; boxes that jumped far (bodies wrapping to the
// start of the track) would make it quadratic, so past a budget of moves a full sort takes over.
void SweepBroadphase::SortAgain(Order& order) {
    std::vector<Entry>& sorted = order.sorted;
    size_t budget = 4 * sorted.size();
    for (size_t i = 1; i < sorted.size() && budget > 0; ++i) {
        const Entry e = sorted[i];
        size_t j = i;
        for (; j > 0 && sorted[j - 1].lo > e.lo && budget > 0; --j, --budget) sorted[j] = sorted[j - 1];
        sorted[j] = e;
    }
    if (budget == 0)
        std::sort(sorted.begin(), sorted.end(), [](const Entry& a, const Entry& b) { return a.lo < b.lo; });
    order.reach = 0.0f;
    for (size_t i = 0; i < sorted.size(); ++i) {
        at_[static_cast<size_t>(sorted[i].slot)] = static_cast<int>(i);
        order.reach = std::max(order.reach, sorted[i].box.hi[axis_] - sorted[i].box.lo[axis_]);
    }
}

void SweepBroadphase::RebuildAll() {
    Refill(listed_, boxes_.size(), char{0});
    Refill(at_, boxes_.size(), -1);
    // Each order keeps the boxes still in it in their last order, with their new ends.
    for (Order* order : {&statics_, &movers_}) {
        const bool isStatic = order == &statics_;
        size_t kept = 0;
        for (const Entry& e : order->sorted) {
            const auto slot = static_cast<size_t>(e.slot);
            if (slot >= boxes_.size() || listed_[slot]) continue;
            const BroadphaseBox& box = boxes_[slot];
            if (!Listed(box) || Long(box) || box.isStatic != isStatic) continue;
            order->sorted[kept++] = {box.lo[axis_], e.slot, box};
            listed_[slot] = 1;
        }
        order->sorted.resize(kept);
        order->longOnes.clear();
    }
    for (size_t i = 0; i < boxes_.size(); ++i) {
        if (listed_[i] || !Listed(boxes_[i])) continue;
        listed_[i] = 1;
        Order& order = OrderOf(boxes_[i]);
        if (Long(boxes_[i]))
            order.longOnes.push_back(static_cast<int>(i));
        else
            order.sorted.push_back({boxes_[i].lo[axis_], static_cast<int>(i), boxes_[i]});
    }
    SortAgain(statics_);
    SortAgain(movers_);
}

// Among the movers, a box that starts after another overlaps it along the axis only if it starts before
// the other ends, and every box in between starts earlier still: scanning on from each until one starts
// past its end finds every overlapping pair once, inverted boxes included. The long movers, and every mover
// against the static boxes, look up what they overlap.
void SweepBroadphase::SweepAllPairs() {
    pairs_.clear();
    const std::vector<Entry>& sorted = movers_.sorted;
    for (auto a = sorted.begin(); a != sorted.end(); ++a)
        for (auto b = a + 1; b != sorted.end() && b->lo <= a->box.hi[axis_]; ++b)
            if (BoxesOverlap(a->box, b->box))
                pairs_.emplace_back(std::min(a->slot, b->slot), std::max(a->slot, b->slot));
    auto withStatics = [&](int slot) {
        ForEachOverlap(statics_, boxes_[static_cast<size_t>(slot)],
                       [&](int other) { pairs_.emplace_back(std::min(slot, other), std::max(slot, other)); });
    };
    // The movers come in order, so where each one's scan of the static boxes starts only moves on.
    const std::vector<Entry>& fixed = statics_.sorted;
    size_t start = 0;
    for (const Entry& m : sorted) {
        while (start < fixed.size() && fixed[start].lo < m.lo - 2.0f * statics_.reach) ++start;
        for (size_t k = start; k < fixed.size() && fixed[k].lo <= m.box.hi[axis_]; ++k)
            if (BoxesOverlap(m.box, fixed[k].box))
                pairs_.emplace_back(std::min(m.slot, fixed[k].slot), std::max(m.slot, fixed[k].slot));
        for (int slot : statics_.longOnes)
            if (BoxesOverlap(m.box, boxes_[static_cast<size_t>(slot)]))
                pairs_.emplace_back(std::min(m.slot, slot), std::max(m.slot, slot));
    }
    for (int slot : movers_.longOnes) {
        withStatics(slot);
        ForEachOverlap(movers_, boxes_[static_cast<size_t>(slot)], [&](int other) {
            // Two long movers find each other twice: keep it from the lower slot.
            if (other == slot || (at_[static_cast<size_t>(other)] < 0 && other < slot)) return;
            pairs_.emplace_back(std::min(slot, other), std::max(slot, other));
        });
    }
}

// Besides the long boxes, only boxes that start from `reach` before the box to its end can overlap it (the
// scan starts twice as far back, so that rounding never drops one that just reaches); inverted boxes
// included, as BoxesOverlap counts them.
template <class Visit>
void SweepBroadphase::ForEachOverlap(const Order& order, const BroadphaseBox& box, Visit&& visit) const {
    const float lo = box.lo[axis_], hi = box.hi[axis_];
    auto e = std::lower_bound(order.sorted.begin(), order.sorted.end(), lo - 2.0f * order.reach,
                              [](const Entry& entry, float at) { return entry.lo < at; });
    for (; e != order.sorted.end() && e->lo <= hi; ++e)
        if (BoxesOverlap(box, e->box)) visit(e->slot);
    for (int slot : order.longOnes)
        if (BoxesOverlap(box, boxes_[static_cast<size_t>(slot)])) visit(slot);
}

// The pairs of a changed box: a mover with every box, a static one with the movers. A pair of two changed
// boxes is found from both, so it is kept from the lower slot.
void SweepBroadphase::AddPairsOf(int slot, bool skipLowerDirty) {
    const BroadphaseBox& box = boxes_[static_cast<size_t>(slot)];
    auto add = [&](int other) {
        if (other == slot || (skipLowerDirty && dirty_[static_cast<size_t>(other)] && other < slot)) return;
        pairs_.emplace_back(std::min(slot, other), std::max(slot, other));
    };
    ForEachOverlap(movers_, box, add);
    if (!box.isStatic) ForEachOverlap(statics_, box, add);
}

void SweepBroadphase::Update(const std::vector<BroadphaseBox>& boxes, const std::vector<int>& changed) {
    // Once many boxes changed (every body moving), sorting and sweeping them all beats moving each.
    if (!built_ || boxes.size() < boxes_.size() || changed.size() * 16 > boxes.size()) {
        CopyInto(boxes_, boxes);
        RebuildAll();
        SweepAllPairs();
        built_ = true;
        return;
    }
    const size_t before = boxes_.size();
    dirtySlots_.clear();
    Refill(dirty_, boxes.size(), char{0});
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
    for (int slot : dirtySlots_)
        if (listed_[static_cast<size_t>(slot)]) AddPairsOf(slot, true);
}

void SweepBroadphase::FindPairs(std::vector<std::pair<int, int>>& pairs) const {
    pairs.insert(pairs.end(), pairs_.begin(), pairs_.end());
}

void SweepBroadphase::Query(const BroadphaseBox& box, std::vector<int>& slots, bool staticOnly) const {
    auto add = [&](int slot) { slots.push_back(slot); };
    ForEachOverlap(statics_, box, add);
    if (!staticOnly) ForEachOverlap(movers_, box, add);
}

}  // namespace engine
