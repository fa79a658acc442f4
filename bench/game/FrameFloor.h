#pragma once
// The floor under a played frame: the same counts of work as the game's frame (FrameWork) done by hand on
// flat arrays, with no objects, virtual calls, events or lookups. Per frame:
//   component calls  a plain function per call on one object's floats (velocity, position, a timer);
//   tweens           elapsed time, an easing curve picked by a switch, a lerp of three floats;
//   world poses      a TRS matrix from position, rotation and scale, times the parent's matrix;
//   proxies read     a collider's world box from its object's matrix;
//   fixed steps      the colliders' boxes sorted again along the track (nearly sorted: insertion sort);
//   pairs tested     box against box, and the pair's overlap compared with the last step's;
//   ray casts and overlap queries: a binary search in the colliders sorted along the track, then as many
//                    ray-box slab tests (box-box tests for overlaps) as the game's queries tested candidates.
#include <cstddef>
#include <cstdint>
#include <vector>

#include "FrameWork.h"

namespace bench_game {

class FrameFloor {
  public:
    // `objects` and `colliders` as the level holds them, `tweens` the most tween records a frame steps.
    FrameFloor(int objects, int colliders, int tweens);

    void Run(const FrameWork& work, float dt);
    // Depends on every result, so none of the work can be left out.
    double checksum() const;

  private:
    void Updates(int calls, float dt);
    void Tweens(int count, float dt);
    void Poses(int count);
    void Proxies(int count);
    void Sweep();
    void Pairs(int count);
    void Queries(int rays, int overlaps, int candidates);

    std::size_t Next(std::size_t& cursor, std::size_t n) { return cursor = cursor + 1 < n ? cursor + 1 : 0; }

    // Objects, one entry each.
    std::vector<float> px_, py_, pz_, vx_, vz_, timer_;
    std::vector<float> qx_, qy_, qz_, qw_, scale_;
    std::vector<int> parent_;    // below the object's own index, or -1
    std::vector<float> matrix_;  // 16 per object, column-major
    // Tweens.
    std::vector<float> elapsed_, duration_, from_, to_;
    std::vector<std::uint8_t> ease_;
    std::vector<int> tweenTarget_;
    // Colliders: their object, local half size, world box; sorted by lo.z for the queries.
    std::vector<int> colliderObject_;
    std::vector<float> half_;
    std::vector<float> lo_, hi_;  // 3 per collider
    std::vector<float> sortedLoZ_;
    std::vector<int> sortedSlot_;
    // Pairs of colliders and whether each overlapped last step.
    std::vector<int> pairA_, pairB_;
    std::vector<std::uint8_t> overlapped_;
    std::int64_t changes_ = 0;
    float nearest_ = 0.0f;
    std::size_t updateAt_ = 0, tweenAt_ = 0, poseAt_ = 0, proxyAt_ = 0, pairAt_ = 0, queryAt_ = 0;
};

}  // namespace bench_game
