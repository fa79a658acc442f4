#pragma once
// Finds the candidate pairs among the physics world's proxies, and the proxies near a query box. The world
// hands over every slot's box once per step (Update); a slot whose `alive` is false is free. Pairs of two
// static boxes (no rigid body on either side) are never wanted.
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
    virtual void Update(const std::vector<BroadphaseBox>& boxes) = 0;
    // Appends each overlapping pair (by slot) once, in any order.
    virtual void FindPairs(std::vector<std::pair<int, int>>& pairs) const = 0;
    // Appends the slot of each box that overlaps `box`, in any order; with `staticOnly`, only static ones
    // (queries for the level's fixed geometry, whose cost should not grow with the bodies about).
    virtual void Query(const BroadphaseBox& box, std::vector<int>& slots, bool staticOnly = false) const = 0;
};

// Every box against every other: the reference the sweep is checked against.
class AllPairsBroadphase final : public Broadphase {
  public:
    void Update(const std::vector<BroadphaseBox>& boxes) override { boxes_ = boxes; }
    void FindPairs(std::vector<std::pair<int, int>>& pairs) const override;
    void Query(const BroadphaseBox& box, std::vector<int>& slots, bool staticOnly = false) const override;

  private:
    std::vector<BroadphaseBox> boxes_;
};

// Sort and sweep along one axis, the track's (z) unless told otherwise. The boxes are sorted by their low
// end along the axis, and each is tested against the boxes that start before its own high end: on a track,
// few boxes overlap along it, so the cost grows with the boxes and with how many lie near each other.
class SweepBroadphase final : public Broadphase {
  public:
    // Boxes longer than this along the axis (a lawn under the whole level) would widen every query's scan,
    // so queries test them on their own.
    static constexpr float kLongBox = 16.0f;  // metres

    explicit SweepBroadphase(int axis = 2) : axis_(axis) {}
    void Update(const std::vector<BroadphaseBox>& boxes) override;
    void FindPairs(std::vector<std::pair<int, int>>& pairs) const override;
    void Query(const BroadphaseBox& box, std::vector<int>& slots, bool staticOnly = false) const override;

  private:
    struct Entry {
        float lo, hi;  // along the axis
        int slot;
        BroadphaseBox box;
    };
    // The entries a query scans: sorted by `lo`, the long ones apart, and how far back a scan must start.
    struct Index {
        std::vector<Entry> sorted;
        std::vector<Entry> longOnes;
        float reach = 0.0f;  // the length of the longest entry that is not long
        void Build(const std::vector<Entry>& entries, bool staticOnly);
        void Query(const BroadphaseBox& box, int axis, std::vector<int>& slots) const;
    };
    bool Listed(const BroadphaseBox& box) const;
    void SortByLo();

    int axis_;
    std::vector<Entry> entries_;  // by `lo`
    std::vector<char> listed_;    // by slot, while updating
    Index all_, statics_;
};

}  // namespace engine
