#pragma once
// Finds the candidate pairs among the physics world's proxies, and the proxies near a query box. The world
// hands over every slot's box once per step (Update), with the slots whose box changed since the last
// Update; a slot whose `alive` is false is free. Pairs of two static boxes (no rigid body on either side)
// are never wanted.
#include <utility>
#include <vector>

#include "engine/math/Vector3.h"

namespace engine {

struct BroadphaseBox {
    Vector3 lo, hi;
    bool alive = false;
    bool isStatic = false;
};

// False when any coordinate is NaN.
inline bool BoxesOverlap(const BroadphaseBox& a, const BroadphaseBox& b) {
    return a.lo.x <= b.hi.x && a.hi.x >= b.lo.x && a.lo.y <= b.hi.y && a.hi.y >= b.lo.y && a.lo.z <= b.hi.z &&
           a.hi.z >= b.lo.z;
}

class Broadphase {
  public:
    virtual ~Broadphase() = default;
    // Takes the boxes as they are now: FindPairs and Query answer for these until the next Update.
    // `changed` names (in any order, repeats allowed) every slot whose box is not as it was at the last
    // Update: new, freed, moved, reshaped, or gaining or losing its body. The first Update reads them all.
    virtual void Update(const std::vector<BroadphaseBox>& boxes, const std::vector<int>& changed) = 0;
    // Appends each overlapping pair (by slot) once, in any order.
    virtual void FindPairs(std::vector<std::pair<int, int>>& pairs) const = 0;
    // Appends the slot of each box that overlaps `box`, in any order; with `staticOnly`, only static ones
    // (queries for the level's fixed geometry, whose cost should not grow with the bodies about).
    virtual void Query(const BroadphaseBox& box, std::vector<int>& slots, bool staticOnly = false) const = 0;
};

// Every box against every other: the reference the sweep is checked against.
class AllPairsBroadphase final : public Broadphase {
  public:
    void Update(const std::vector<BroadphaseBox>& boxes, const std::vector<int>&) override { boxes_ = boxes; }
    void FindPairs(std::vector<std::pair<int, int>>& pairs) const override;
    void Query(const BroadphaseBox& box, std::vector<int>& slots, bool staticOnly = false) const override;

  private:
    std::vector<BroadphaseBox> boxes_;
};

// Sort and sweep along one axis, the track's (z) unless told otherwise. The boxes are kept sorted by their
// low end along the axis, the static ones (the level's ground, gates and walls) apart from those with a
// body; a box overlaps only boxes that start between its own low end, less the longest box's length, and
// its high end. The overlapping pairs are kept from one update to the next: an update takes out and puts
// back only the boxes that changed and works out their pairs again, so a step costs what moved, not every
// box there is. Queries for static boxes alone scan only those.
class SweepBroadphase final : public Broadphase {
  public:
    // Boxes longer than this along the axis (a lawn under the whole level) would widen every scan, so they
    // are tested on their own.
    static constexpr float kLongBox = 16.0f;  // metres

    explicit SweepBroadphase(int axis = 2) : axis_(axis) {}
    void Update(const std::vector<BroadphaseBox>& boxes, const std::vector<int>& changed) override;
    void FindPairs(std::vector<std::pair<int, int>>& pairs) const override;
    void Query(const BroadphaseBox& box, std::vector<int>& slots, bool staticOnly = false) const override;

  private:
    // The box sits in the entry (a copy of boxes_[slot]), so that a scan reads its entries in a row.
    struct Entry {
        float lo = 0.0f;  // along the axis
        int slot = -1;
        BroadphaseBox box;
    };
    // Listed boxes by `lo`, the long ones apart.
    struct Order {
        std::vector<Entry> sorted;
        std::vector<int> longOnes;
        float reach = 0.0f;  // at least the length of every box in `sorted`
    };
    bool Listed(const BroadphaseBox& box) const;
    bool Long(const BroadphaseBox& box) const { return box.hi[axis_] - box.lo[axis_] > kLongBox; }
    Order& OrderOf(const BroadphaseBox& box) { return box.isStatic ? statics_ : movers_; }
    void Take(int slot);  // takes a listed slot out of its order
    void Put(int slot);   // puts a slot whose box is listed into its order
    void RebuildAll();    // both orders again from every box
    void SortAgain(Order& order);
    void SweepAllPairs();  // every pair again
    template <class Visit>
    void ForEachOverlap(const Order& order, const BroadphaseBox& box, Visit&& visit) const;
    void AddPairsOf(int slot, bool skipLowerDirty);

    int axis_;
    bool built_ = false;
    std::vector<BroadphaseBox> boxes_;  // by slot, as of the last update
    Order statics_, movers_;
    std::vector<int> at_;                     // by slot: its place in its order's `sorted`, -1 when not there
    std::vector<char> listed_, dirty_;        // by slot
    std::vector<int> dirtySlots_;             // this update's changed slots, once each
    std::vector<std::pair<int, int>> pairs_;  // the overlapping pairs, lower slot first
};

}  // namespace engine
