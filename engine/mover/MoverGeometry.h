#pragma once
// What character movers stand on and bump into: the level's solid colliders that have no rigid body, binned
// in a grid over x and z so a mover's ground probe and contact queries cost what is near it, not what is
// in the scene.
//
// The set is read again from the scene whenever objects were created or destroyed since the last query
// (Invalidate() after adding a collider to an object that already exists); each fixed step the shapes of
// the ones found are read again, so geometry that moves is found where it is. Whether a collider is
// active, enabled, solid and on the asked layers is checked at query time.
#include <cstdint>
#include <unordered_map>
#include <vector>

#include "engine/math/Vector3.h"
#include "engine/object/Object.h"
#include "engine/object/WorldSystem.h"
#include "engine/physics/LayerMask.h"
#include "engine/physics/Physics.h"
#include "engine/physics/Shape.h"

namespace engine {

class Collider;
class World;

class MoverGeometry final : public WorldSystem {
  public:
    static constexpr float kCellSize = 4.0f;       // metres
    static constexpr int kMaxCellsPerEntry = 256;  // larger colliders are tested by every query

    struct Entry {
        Ref<Collider> collider;
        Shape shape;
        Vector3 lo, hi;
        std::uint32_t stamp = 0;  // the query that last visited it
    };

    explicit MoverGeometry(World& world) : world_(world) {}

    // The nearest hit along a ray of finite length; triggers and colliders with a body are never hit.
    bool Raycast(Vector3 origin, Vector3 direction, float maxDistance, LayerMask mask, RaycastHit* hit);
    // Entries whose bounds overlap the box [lo, hi] (pointers valid until the next query).
    const std::vector<const Entry*>& Overlapping(Vector3 lo, Vector3 hi, LayerMask mask);
    void Invalidate() { scanned_ = false; }

    size_t entryCount() {
        Refresh();
        return entries_.size();
    }

  private:
    void Refresh();
    void Rescan();
    void Rebin();
    // Calls `visit` once for every usable entry whose cells the box touches.
    template <class F>
    void ForEachNear(Vector3 lo, Vector3 hi, LayerMask mask, F&& visit);
    static std::int64_t CellKey(int x, int z) {
        return (static_cast<std::int64_t>(x) << 32) ^ static_cast<std::uint32_t>(z);
    }

    World& world_;
    std::vector<Entry> entries_;
    std::unordered_map<std::int64_t, std::vector<int>> cells_;
    std::vector<int> wide_;
    std::vector<const Entry*> found_;
    bool scanned_ = false;
    size_t seenObjects_ = 0;
    std::uint64_t seenDestroyed_ = 0;
    long long seenFrame_ = -1;  // the frame and fixed step whose shapes were read
    double seenFixedTime_ = -1.0;
    std::uint32_t stamp_ = 0;
};

}  // namespace engine
