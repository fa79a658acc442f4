#pragma once
// Finds candidate pairs among the physics world's proxies. Boxes are indexed by proxy slot; a slot whose
// `alive` is false is free. Pairs of two static boxes are never wanted (no rigid body on either side).
#include <cstdint>
#include <utility>
#include <vector>

#include "engine/math/Vector3.h"

namespace engine {

struct BroadphaseBox {
    Vector3 lo, hi;
    std::uint32_t serial = 0;  // changes when the slot is reused
    bool alive = false;
    bool isStatic = false;
};

struct BroadphaseInput {
    const std::vector<BroadphaseBox>& boxes;
    // Bumped whenever a static box is added, removed or changed, or a box changes between static and not.
    std::uint64_t staticVersion;
    // Bumped whenever a non-static box is added or removed.
    std::uint64_t membershipVersion;
};

class Broadphase {
  public:
    virtual ~Broadphase() = default;
    // Appends each overlapping pair (by slot) once, in any order.
    virtual void FindPairs(const BroadphaseInput& input, std::vector<std::pair<int, int>>& pairs) = 0;
    // True when every pair found overlaps exactly as given; false when some may only overlap padded.
    virtual bool FindsExactOverlaps() const { return false; }
};

inline bool BoxesOverlap(const BroadphaseBox& a, const BroadphaseBox& b) {
    return a.lo.x <= b.hi.x && a.hi.x >= b.lo.x && a.lo.y <= b.hi.y && a.hi.y >= b.lo.y && a.lo.z <= b.hi.z &&
           a.hi.z >= b.lo.z;
}

// Every box against every other: the reference the faster ones are checked against.
class AllPairsBroadphase final : public Broadphase {
  public:
    void FindPairs(const BroadphaseInput& input, std::vector<std::pair<int, int>>& pairs) override;
    bool FindsExactOverlaps() const override { return true; }
};

// Sort and sweep along one axis. Static boxes stay sorted between steps and are re-sorted only when they
// change; moving boxes keep last step's order and are insertion-sorted, which is close to linear when
// they move a little each step. Boxes that jumped far (a respawn, a wrap to the start of the track) are
// taken out, sorted on their own and merged back, so they cost no walk across the others. Each box is then
// tested only against a run of neighbours in those lists, so no list of open boxes is kept; movers are
// tested against movers strip by strip across the axis when they are packed.
class SweepBroadphase final : public Broadphase {
  public:
    explicit SweepBroadphase(int axis = 2) : axis_(axis) {}
    void FindPairs(const BroadphaseInput& input, std::vector<std::pair<int, int>>& pairs) override;
    bool FindsExactOverlaps() const override { return true; }

    // A copy of the box, so the sweep reads contiguous memory. The corners are turned so that x lies
    // across the sweep axis and z along it; each corner is followed by its place along the axis, so a
    // corner and that place are four floats in a row that one overlap test compares at once.
    struct Entry {
        Vector3 min;
        float lo;  // along the sweep axis
        Vector3 max;
        float hi;
        int slot;
    };

  private:
    Entry MakeEntry(const BroadphaseBox& box, int slot) const;
    // Sorts movers_ by low end; the ones in jumped_ are marked in movers_ and merged back.
    void SortMovers();
    void PairStaticsWithMovers(float longest, float typical, std::vector<std::pair<int, int>>& pairs) const;
    // `crowding` is about how many movers start inside a typical one.
    void PairMovers(float crowding, std::vector<std::pair<int, int>>& pairs);
    bool PairInStrips(std::vector<std::pair<int, int>>& pairs);

    int axis_;
    float typicalLength_ = 0.0f;  // of last step's movers
    std::uint64_t staticVersion_ = ~0ull;
    std::uint64_t membershipVersion_ = ~0ull;
    std::vector<Entry> statics_;
    std::vector<Entry> movers_;
    std::vector<Entry> jumped_;  // movers that moved far this step
    std::vector<Entry> merged_;
    std::vector<char> seen_;
    // For each strip across the axis, the movers that cover it, by index into movers_.
    std::vector<std::vector<int>> strips_;
};

}  // namespace engine
