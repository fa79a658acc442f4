#pragma once
// A navigation surface baked from the scene's ground: the top faces of the solid colliders on the
// walkable layers become the surface, and the solid colliders on the obstacle layers carve it without
// adding ground of their own (a pillar's top is no place to patrol). The surface is shrunk by the agent
// radius, so an agent's centre anywhere on it keeps the agent's body on the ground.
//
// Baking reads the colliders as they are when it runs (Bake(), the first query, or before the surface's
// first frame, whichever comes first); colliders that move
// afterwards do not change it. Random points come from the caller's random source, so a seed gives the
// same points every run.
#include <memory>

#include "engine/math/Vector3.h"
#include "engine/nav/NavPath.h"
#include "engine/object/Component.h"
#include "engine/physics/LayerMask.h"

namespace engine {

class RandomSource;

namespace nav_detail {
struct NavMeshData;
}

struct NavBakeSettings {
    float agentRadius = 0.4f;  // metres the surface keeps from walls and edges
    float agentHeight = 1.8f;  // metres of headroom needed
    float maxClimb = 0.4f;     // metres of step an agent walks up
    float maxSlope = 45.0f;    // degrees of the steepest walkable ground
    float cellSize = 0.2f;     // metres, across
    float cellHeight = 0.1f;   // metres, up
};

class NavSurface : public Component {
  public:
    NavSurface();
    ~NavSurface() override;

    NavBakeSettings settings;
    LayerMask walkableLayers = LayerMask::All();
    LayerMask obstacleLayers;

    // Bakes again from the colliders of the loaded scenes; false, with a warning, when no ground results.
    bool Bake();
    bool isBaked() const;
    // Polygons of the baked surface (0 before baking or when nothing is walkable).
    int polygonCount() const;

    // The nearest surface point within `maxDistance` (across and up or down) of `point`.
    bool SamplePosition(Vector3 point, float maxDistance, Vector3* onSurface);
    // Whether `point` lies over the surface (within `across` metres of it sideways) and within `vertical`
    // metres above or below it.
    bool Contains(Vector3 point, float across, float vertical);
    // A point drawn uniformly by area over the whole surface.
    bool RandomPoint(RandomSource& random, Vector3* point);
    // A point drawn uniformly by area over the part of the surface that can be walked to from `from`.
    bool RandomPointConnectedTo(Vector3 from, RandomSource& random, Vector3* point);
    // A point of that same part within `radius` of `from` across: spots drawn in the disc until one lies on
    // it (a few draws, then anywhere on the part as above).
    bool RandomPointAround(Vector3 from, float radius, RandomSource& random, Vector3* point);
    // The corners of the shortest path from `from` to `to`, both first taken to the nearest surface point.
    bool CalculatePath(Vector3 from, Vector3 to, NavPath& path);

    // The first surface of the loaded scenes (inactive ones too), or null.
    static NavSurface* Find();

    // Bakes once the scene's objects exist, unless a query or Bake() came first.
    void BeforeFirstFrame() override;

    nav_detail::NavMeshData* data();

  private:
    bool EnsureBaked();

    std::unique_ptr<nav_detail::NavMeshData> data_;
    bool bakeTried_ = false;
};

}  // namespace engine
