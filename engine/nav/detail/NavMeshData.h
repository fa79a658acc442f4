#pragma once
// The baked surface as Detour holds it, with the polygon table that random points and reachability use.
// Only engine/nav includes this header (and so Detour's).
#include <DetourNavMesh.h>
#include <DetourNavMeshQuery.h>

#include <array>
#include <memory>
#include <vector>

#include "engine/math/Vector3.h"

namespace engine::nav_detail {

// Detour reads and writes points as three floats.
using F3 = std::array<float, 3>;
inline F3 ToF3(Vector3 v) {
    return {v.x, v.y, v.z};
}
inline Vector3 FromF3(const float* f) {
    return {f[0], f[1], f[2]};
}

struct NavMeshDeleter {
    void operator()(dtNavMesh* mesh) const { dtFreeNavMesh(mesh); }
};
struct NavQueryDeleter {
    void operator()(dtNavMeshQuery* query) const { dtFreeNavMeshQuery(query); }
};

struct NavPolygon {
    dtPolyRef ref = 0;
    int island = 0;           // polygons with the same island reach each other
    float area = 0.0f;        // square metres, seen from above
    float cumulative = 0.0f;  // the areas of this polygon and all before it
};

struct NavMeshData {
    static constexpr int kMaxPathPolygons = 256;
    static constexpr int kMaxSearchNodes = 2048;

    std::unique_ptr<dtNavMesh, NavMeshDeleter> mesh;
    std::unique_ptr<dtNavMeshQuery, NavQueryDeleter> query;
    dtQueryFilter filter;
    std::vector<NavPolygon> polygons;  // by polygon index within the one tile
    std::vector<float> islandAreas;    // total area of each island
    Vector3 searchExtents{2.0f, 4.0f, 2.0f};

    // The polygon nearest to `point` within `extents`, 0 when none; `nearest` gets the point on it.
    dtPolyRef Nearest(Vector3 point, Vector3 extents, Vector3* nearest) const;
    const NavPolygon* PolygonOf(dtPolyRef ref) const;
    // A point drawn by area among the polygons of `island` (every island when negative); `pick`, `u` and `v`
    // are uniform in [0, 1].
    bool RandomPoint(int island, float pick, float u, float v, Vector3* point) const;
};

}  // namespace engine::nav_detail
