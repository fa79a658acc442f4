#include "engine/physics/Broadphase.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstddef>
#include <cstring>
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

void SweepBroadphase::SortMovers() {
    const auto byLo = [](const Entry& a, const Entry& b) { return a.lo < b.lo; };
    if (!jumped_.empty())
        movers_.erase(
            std::remove_if(movers_.begin(), movers_.end(), [](const Entry& e) { return e.slot < 0; }),
            movers_.end());
    size_t budget = 8 * movers_.size() + 64;
    for (size_t i = 1; i < movers_.size(); ++i) {
        if (!(movers_[i - 1].lo > movers_[i].lo)) continue;  // most are still in order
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

namespace {

using Entry = SweepBroadphase::Entry;

// A corner and its place along the axis, as four lanes.
using Lanes = float __attribute__((vector_size(16)));
using LaneMask = int __attribute__((vector_size(16)));
static_assert(offsetof(Entry, lo) == offsetof(Entry, min) + 3 * sizeof(float) &&
              offsetof(Entry, hi) == offsetof(Entry, max) + 3 * sizeof(float));

Lanes LowCorner(const Entry& e) {
    Lanes v;
    std::memcpy(&v, reinterpret_cast<const unsigned char*>(&e) + offsetof(Entry, min), sizeof v);
    return v;
}

Lanes HighCorner(const Entry& e) {
    Lanes v;
    std::memcpy(&v, reinterpret_cast<const unsigned char*>(&e) + offsetof(Entry, max), sizeof v);
    return v;
}

// All the tests are made at once and joined without branching: most candidates fail only some of them,
// and which ones is random, so a branch per test would be mispredicted about once per candidate. The
// places along the axis agree with the corners' z, except that a box with no place overlaps nothing.
bool Overlap(const Entry& a, const Entry& b) {
    const LaneMask m = (LowCorner(a) <= HighCorner(b)) & (HighCorner(a) >= LowCorner(b));
    return (m[0] & m[1] & m[2] & m[3]) != 0;
}

// Each pair of one sorted run with itself, found from the entry that starts first.
void PairWithin(const Entry* a, const Entry* end, std::vector<std::pair<int, int>>& pairs) {
    for (; a != end; ++a)
        for (const Entry* b = a + 1; b != end && b->lo <= a->hi; ++b)
            if (Overlap(*a, *b)) pairs.emplace_back(a->slot, b->slot);
}

// The same for a run where several entries start inside a typical one. How many do is random, so a scan
// that stops at the first one out of reach is mispredicted about once per entry; instead the entries after
// each are tested a window at a time, with no branch per candidate, until a window ends out of reach.
void PairWithinCrowded(const Entry* a, const Entry* end, std::vector<std::pair<int, int>>& pairs) {
    constexpr std::ptrdiff_t kWindow = 8;
    for (; a != end; ++a) {
        const Entry* b = a + 1;
        bool reaches = true;
        for (; reaches && end - b >= kWindow; b += kWindow) {
            unsigned hits = 0;
            for (int k = 0; k < kWindow; ++k) hits |= static_cast<unsigned>(Overlap(*a, b[k])) << k;
            for (; hits != 0; hits &= hits - 1) pairs.emplace_back(a->slot, b[std::countr_zero(hits)].slot);
            reaches = b[kWindow - 1].lo <= a->hi;
        }
        for (; reaches && b != end && b->lo <= a->hi; ++b)
            if (Overlap(*a, *b)) pairs.emplace_back(a->slot, b->slot);
    }
}

// The axes turned so that x lies across the sweep and z along it; the overlap test does not mind.
Vector3 Turned(Vector3 v, int axis) {
    switch (axis) {
        case 0:
            return {v.y, v.z, v.x};
        case 1:
            return {v.z, v.x, v.y};
        default:
            return v;
    }
}

}  // namespace

SweepBroadphase::Entry SweepBroadphase::MakeEntry(const BroadphaseBox& box, int slot) const {
    const Vector3 lo = Turned(box.lo, axis_), hi = Turned(box.hi, axis_);
    Entry e{lo, lo.z, hi, hi.z, slot};
    // A box with no place along the axis overlaps nothing; it sorts last and ends every scan that meets it
    // (a NaN would break the sort's ordering).
    if (!(e.lo == e.lo && e.hi == e.hi)) {
        e.lo = std::numeric_limits<float>::infinity();
        e.hi = -e.lo;
    }
    return e;
}

void SweepBroadphase::FindPairs(const BroadphaseInput& input, std::vector<std::pair<int, int>>& pairs) {
    const auto& boxes = input.boxes;
    auto entry = [&](size_t i) { return MakeEntry(boxes[i], static_cast<int>(i)); };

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
    const float inf = std::numeric_limits<float>::infinity();
    float longest = 0.0f, total = 0.0f, first = inf, last = -inf;
    jumped_.clear();
    constexpr size_t kAhead = 16;
    for (size_t i = 0; i < movers_.size(); ++i) {
        // Sweep order visits the boxes out of slot order: fetch them a little ahead.
        if (i + kAhead < movers_.size())
            __builtin_prefetch(&boxes[static_cast<size_t>(movers_[i + kAhead].slot)]);
        Entry& e = movers_[i];
        const float before = e.lo;
        e = entry(static_cast<size_t>(e.slot));
        if (e.lo <= e.hi) {
            longest = std::max(longest, e.hi - e.lo);
            total += e.hi - e.lo;
            first = std::min(first, e.lo);
            last = std::max(last, e.lo);
        }
        if (std::abs(e.lo - before) > far) {
            jumped_.push_back(e);
            e.slot = -1;
        }
    }
    const float typical = movers_.empty() ? 0.0f : 2.0f * total / static_cast<float>(movers_.size());
    typicalLength_ = typical;
    SortMovers();
    PairStaticsWithMovers(longest, typical, pairs);
    // The lengths add up to about how many movers start inside a typical one, times the run they span.
    const float run = last - first;
    PairMovers(run > 0.0f ? total / run : total > 0.0f ? inf : 0.0f, pairs);
}

// Box pruning: with both lists sorted by their low end, a box overlaps along the axis only boxes that start
// inside it, or boxes that start before it and reach into it. Each static scans the run of movers that
// start from `reach` before it to its end; that finds every mover no longer than reach, and a mover that
// may be longer scans the statics beyond that run itself. Each pair is found once.
void SweepBroadphase::PairStaticsWithMovers(float longest, float typical,
                                            std::vector<std::pair<int, int>>& pairs) const {
    // The reach is about a typical mover's length, so one long mover does not widen every static's scan
    // (never below zero, which inverted boxes could otherwise make it). A little over the length, so that
    // rounding does not send movers of exactly that length the long way at random.
    const float reach = std::max(0.0f, std::min(longest, typical)) * 1.01f;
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
            if (Overlap(*s, movers[k])) pairs.emplace_back(s->slot, movers[k].slot);
    }
    for (size_t i = 0; i < moverCount; ++i) {
        const Entry& m = movers[i];
        // Written as the scan above computes it, so the two split the pairs exactly despite rounding.
        if (m.hi - reach > m.lo) {
            const Entry* k = std::upper_bound(statics, staticsEnd, m.lo,
                                              [&](float lo, const Entry& s) { return lo < from(s); });
            for (; k != staticsEnd && k->lo <= m.hi; ++k)
                if (Overlap(m, *k)) pairs.emplace_back(k->slot, m.slot);
        }
    }
}

// Movers are many and small, so testing each against every mover that starts inside it along the axis
// grows with their density: when several start inside a typical one they are tested a window at a time,
// and when they are packed, strip by strip across the axis.
void SweepBroadphase::PairMovers(float crowding, std::vector<std::pair<int, int>>& pairs) {
    // From about this many movers starting inside a typical one, windows pay; from the second, strips.
    constexpr float kCrowded = 1.0f;
    constexpr float kPacked = 64.0f;
    if (crowding >= kPacked && PairInStrips(pairs)) return;
    const Entry* const movers = movers_.data();
    if (crowding >= kCrowded)
        PairWithinCrowded(movers, movers + movers_.size(), pairs);
    else
        PairWithin(movers, movers + movers_.size(), pairs);
}

// The space across the axis is cut into strips a couple of movers wide and each mover listed, in sweep
// order, in every strip it covers: two movers that overlap share the strip holding the low end of their
// overlap, and the pair is reported from that strip only. False, having paired nothing, when the movers
// are too few or too narrow a spread for strips.
bool SweepBroadphase::PairInStrips(std::vector<std::pair<int, int>>& pairs) {
    constexpr size_t kMostStrips = 64;
    constexpr size_t kMoversPerStrip = 16;
    const size_t n = movers_.size();
    const float inf = std::numeric_limits<float>::infinity();
    float lowest = inf, highest = -inf, width = 0.0f;
    size_t measured = 0;
    for (const Entry& e : movers_) {
        // NaNs fall through these comparisons, so they never set the bounds.
        if (e.min.x < lowest) lowest = e.min.x;
        if (e.max.x > highest) highest = e.max.x;
        if (e.min.x <= e.max.x) {
            width += e.max.x - e.min.x;
            ++measured;
        }
    }
    const float span = highest - lowest;
    if (!(span > 0.0f && span < inf)) return false;
    size_t strips = std::min(kMostStrips, n / kMoversPerStrip);
    if (width > 0.0f) {
        const float fit = span / (2.0f * width / static_cast<float>(measured));
        strips = std::min(strips, static_cast<size_t>(std::min(fit, static_cast<float>(kMostStrips))));
    }
    if (strips < 2) return false;

    const float scale = static_cast<float>(strips) / span;
    const float top = static_cast<float>(strips - 1);
    // Never decreasing in x, so a mover's strips run from that of its low end to that of its high end.
    // (Through int: a float to size_t conversion costs a branch on x86.)
    auto stripOf = [&](float x) -> size_t {
        const float t = (x - lowest) * scale;
        if (!(t > 0.0f)) return 0;  // NaN goes to the first strip
        return static_cast<size_t>(static_cast<int>(std::min(t, top)));
    };
    strips_.resize(strips);
    for (auto& strip : strips_) strip.clear();
    for (size_t i = 0; i < n; ++i) {
        const Entry& e = movers_[i];
        // An inverted box still overlaps what covers its span, so list it across that span.
        const size_t from = stripOf(std::min(e.min.x, e.max.x));
        const size_t to = stripOf(std::max(e.min.x, e.max.x));
        for (size_t s = from; s <= to; ++s) strips_[s].push_back(static_cast<int>(i));
    }
    const Entry* const movers = movers_.data();
    for (size_t s = 0; s < strips; ++s) {
        const int* const list = strips_[s].data();
        const size_t count = strips_[s].size();
        for (size_t i = 0; i < count; ++i) {
            const Entry& a = movers[list[i]];
            for (size_t j = i + 1; j < count; ++j) {
                const Entry& b = movers[list[j]];
                if (b.lo > a.hi) break;
                if (Overlap(a, b) && stripOf(std::max(a.min.x, b.min.x)) == s)
                    pairs.emplace_back(a.slot, b.slot);
            }
        }
    }
    return true;
}

}  // namespace engine
