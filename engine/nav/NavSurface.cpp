/*
 * Bakes colliders into a one-tile navigation mesh with Recast and Detour and answers point and
 * path queries on it. Bake turns the colliders into box triangles, BuildMesh runs them through the
 * Recast stages into a Detour mesh, and IndexPolygons then records the areas and connected islands
 * that random points are drawn by. The queries call EnsureBaked first, so the first one bakes if
 * nothing has yet. They snap their input to the mesh with Nearest before they use a polygon.
 */
#include "engine/nav/NavSurface.h"

#include <DetourNavMeshBuilder.h>
#include <Recast.h>

#include <algorithm>
#include <cmath>
#include <deque>

#include "engine/nav/detail/NavMeshData.h"
#include "engine/object/World.h"
#include "engine/physics/Collider.h"
#include "engine/random/Random.h"
#include "engine/settings/Log.h"

namespace engine {

namespace nav_detail {

namespace {

// Area as seen from above, half the cross product of two edges: (0,0), (2,0), (0,3) gives 3. The
// absolute value makes the winding irrelevant, and slopes count by their footprint.
float TriangleAreaXZ(const float* a, const float* b, const float* c) {
    return std::fabs((b[0] - a[0]) * (c[2] - a[2]) - (c[0] - a[0]) * (b[2] - a[2])) * 0.5f;
}

}  // namespace

// The extents reach that far to both sides of the point. Detour reports success with a zero
// reference when the box holds no polygon, so both are tested; on failure `nearest` is left
// untouched.
dtPolyRef NavMeshData::Nearest(Vector3 point, Vector3 extents, Vector3* nearest) const {
    if (!query) return 0;
    const F3 p = ToF3(point), e = ToF3(extents);
    F3 out{};
    dtPolyRef ref = 0;
    if (dtStatusFailed(query->findNearestPoly(p.data(), e.data(), &filter, &ref, out.data())) || !ref)
        return 0;
    if (nearest) *nearest = FromF3(out.data());
    return ref;
}

const NavPolygon* NavMeshData::PolygonOf(dtPolyRef ref) const {
    const dtMeshTile* tile = nullptr;
    const dtPoly* poly = nullptr;
    if (!mesh || dtStatusFailed(mesh->getTileAndPolyByRef(ref, &tile, &poly))) return nullptr;
    // The polygon's place in its tile serves as the index into `polygons`, which works because
    // there is one tile and IndexPolygons fills the list in tile order. Before indexing the list
    // is empty and the result is null.
    const auto index = static_cast<size_t>(poly - tile->polys);
    return index < polygons.size() ? &polygons[index] : nullptr;
}

// Draws a point evenly by area from one island, or from the whole mesh when `island` is negative.
// `pick` chooses the polygon, `u` the triangle and the distance from its first corner, `v` the
// position across; all three are expected in 0 to 1. An unknown island has no area and gives
// false.
bool NavMeshData::RandomPoint(int island, float pick, float u, float v, Vector3* point) const {
    if (polygons.empty()) return false;
    float total = 0.0f;
    if (island < 0) {
        total = polygons.back().cumulative;
    } else if (island < static_cast<int>(islandAreas.size())) {
        total = islandAreas[static_cast<size_t>(island)];
    }
    if (total <= 0.0f) return false;
    float remaining = pick * total;
    const NavPolygon* chosen = nullptr;
    // Areas 2, 3 and 5 with pick 0.4 give 4: the first polygon takes 2, and the 2 left fit in the
    // second. If rounding leaves a remainder after the last polygon, the last eligible one stays
    // chosen.
    for (const NavPolygon& p : polygons) {
        if ((island >= 0 && p.island != island) || p.area <= 0.0f) continue;
        chosen = &p;
        if (remaining <= p.area) break;
        remaining -= p.area;
    }
    if (!chosen) return false;

    const dtMeshTile* tile = nullptr;
    const dtPoly* poly = nullptr;
    mesh->getTileAndPolyByRefUnsafe(chosen->ref, &tile, &poly);
    const float* v0 = &tile->verts[poly->verts[0] * 3];
    // A triangle of the polygon's fan by area, then a uniform point in it.
    float target = u * chosen->area;
    // Triangles are (0, tri, tri + 1). The loop stops on the last one without testing it, so
    // rounding can't run past the fan: with 5 vertices it tests 1 and 2 and otherwise ends on 3.
    int tri = 1;
    for (; tri + 1 < poly->vertCount - 1; ++tri) {
        const float a =
            TriangleAreaXZ(v0, &tile->verts[poly->verts[tri] * 3], &tile->verts[poly->verts[tri + 1] * 3]);
        if (target <= a) break;
        target -= a;
    }
    const float* v1 = &tile->verts[poly->verts[tri] * 3];
    const float* v2 = &tile->verts[poly->verts[tri + 1] * 3];
    const float triArea = TriangleAreaXZ(v0, v1, v2);
    // What is left of the target within the chosen triangle is itself evenly spread, so it serves
    // as a second random number and no further draw is needed.
    const float s = triArea > 0.0f ? std::clamp(target / triArea, 0.0f, 1.0f) : 0.0f;
    // The square root keeps points from crowding at v0. For s = 0.25, r is 0.5: a quarter of the
    // draws land in the half-size triangle at v0, which holds a quarter of the area.
    const float r = std::sqrt(s);
    const float a = 1.0f - r, b = r * (1.0f - v), c = r * v;
    F3 p{a * v0[0] + b * v1[0] + c * v2[0], a * v0[1] + b * v1[1] + c * v2[1],
         a * v0[2] + b * v1[2] + c * v2[2]};
    float height = p[1];
    // The fan is flat between corners, so the detail surface supplies the height; the interpolated
    // one stays if that fails.
    if (dtStatusSucceed(query->getPolyHeight(chosen->ref, p.data(), &height))) p[1] = height;
    *point = FromF3(p.data());
    return true;
}

namespace {

// Triangles of the colliders, wound so that their normals (as Recast computes them) point outwards.
struct BakeInput {
    // An oriented box: unit axes, and the half size along each of them.
    struct Solid {
        Vector3 centre, axis[3], half;
    };
    std::vector<float> verts;
    std::vector<int> tris;
    std::vector<unsigned char> walkable;  // per triangle: from a walkable layer
    std::vector<Solid> solids;            // every box, to clear the ground inside it
};

void AddBox(BakeInput& in, const Vector3 corners[8], bool walkable) {
    // Corner i has bit 0 set for +x, bit 1 for +y, bit 2 for +z (in the box's own axes).
    static constexpr int kFaces[6][4] = {{0, 2, 6, 4}, {1, 5, 7, 3}, {0, 4, 5, 1},
                                         {2, 3, 7, 6}, {0, 1, 3, 2}, {4, 6, 7, 5}};
    const Vector3 centre = (corners[0] + corners[7]) * 0.5f;
    // Triangle indices count from the start of the shared vertex list, so each box offsets its own
    // by the vertices already there.
    const int base = static_cast<int>(in.verts.size() / 3);
    for (int i = 0; i < 8; ++i) {
        in.verts.push_back(corners[i].x);
        in.verts.push_back(corners[i].y);
        in.verts.push_back(corners[i].z);
    }
    for (const auto& face : kFaces) {
        // Entries 0 and 2 of a face are diagonal corners, so their midpoint is the face's centre.
        const Vector3 faceCentre = (corners[face[0]] + corners[face[2]]) * 0.5f;
        for (int t = 0; t < 2; ++t) {
            int a = face[0], b = face[1 + t], c = face[2 + t];
            const Vector3 n = Vector3::Cross(corners[b] - corners[a], corners[c] - corners[a]);
            // The winding is corrected by comparison with the outward direction, so it holds for
            // mirrored axes too. It matters because Recast judges walkability by the normal's
            // upward part: a top face wound the other way would count as a ceiling.
            if (Vector3::Dot(n, faceCentre - centre) < 0.0f) std::swap(b, c);
            in.tris.insert(in.tris.end(), {base + a, base + b, base + c});
            in.walkable.push_back(walkable ? 1 : 0);
        }
    }
}

// Brings any collider down to eight corners and one solid. A sphere of radius 0.5 becomes a 1 m
// cube aligned to the world axes. Obstacles are added to the solids as well, so the ground under
// them is cleared too.
void AddCollider(BakeInput& in, const Collider& collider, bool walkable) {
    Shape shape = collider.WorldShape();
    if (shape.kind != ShapeKind::Box) {
        // Spheres and capsules stand in as their bounds: good enough for the ground and its obstacles.
        Vector3 lo, hi;
        shape.ComputeBounds(lo, hi);
        shape.center = (lo + hi) * 0.5f;
        shape.half = (hi - lo) * 0.5f;
        shape.axis[0] = Vector3::right();
        shape.axis[1] = Vector3::up();
        shape.axis[2] = Vector3::forward();
    }
    Vector3 corners[8];
    for (int i = 0; i < 8; ++i)
        corners[i] = shape.center + shape.axis[0] * (i & 1 ? shape.half.x : -shape.half.x) +
                     shape.axis[1] * (i & 2 ? shape.half.y : -shape.half.y) +
                     shape.axis[2] * (i & 4 ? shape.half.z : -shape.half.z);
    AddBox(in, corners, walkable);
    in.solids.push_back({shape.center, {shape.axis[0], shape.axis[1], shape.axis[2]}, shape.half});
}

bool Inside(const BakeInput::Solid& box, Vector3 p) {
    const Vector3 d = p - box.centre;
    // A point on a face counts as outside, as it must be strictly within the half size on all
    // three axes.
    for (int i = 0; i < 3; ++i)
        if (std::fabs(Vector3::Dot(d, box.axis[i])) >= box.half[i]) return false;
    return true;
}

// Recast sees surfaces, not volumes: the ground a box stands on, inside the box, would stay walkable.
// Any span whose headroom starts inside a box (a little above the span's top) is taken out.
void ClearInsideSolids(const BakeInput& in, const rcConfig& cfg, rcCompactHeightfield& chf) {
    // Two cells of lift separate a box's own top from the ground beneath it. With 0.2 m cells and
    // a 1 m box on ground at 0, the ground is probed at 0.4, inside, and cleared; the top is
    // probed at 1.4, outside, and stays.
    const float lift = 2.0f * cfg.ch;
    for (int z = 0; z < chf.height; ++z) {
        for (int x = 0; x < chf.width; ++x) {
            const rcCompactCell& cell = chf.cells[x + z * chf.width];
            // A column can hold several spans, such as a floor and a bridge above it, and each is
            // judged by itself.
            for (unsigned i = cell.index, end = cell.index + cell.count; i < end; ++i) {
                if (chf.areas[i] == RC_NULL_AREA) continue;
                const Vector3 p{chf.bmin[0] + (static_cast<float>(x) + 0.5f) * cfg.cs,
                                chf.bmin[1] + static_cast<float>(chf.spans[i].y) * cfg.ch + lift,
                                chf.bmin[2] + (static_cast<float>(z) + 0.5f) * cfg.cs};
                for (const BakeInput::Solid& box : in.solids) {
                    if (Inside(box, p)) {
                        chf.areas[i] = RC_NULL_AREA;
                        break;
                    }
                }
            }
        }
    }
}

// The free function is part of the type, so the deleter holds no state, and the early returns in
// BuildMesh release what Recast allocated.
template <class T, void (*Free)(T*)>
struct RecastDeleter {
    void operator()(T* p) const { Free(p); }
};
template <class T, void (*Free)(T*)>
using RecastPtr = std::unique_ptr<T, RecastDeleter<T, Free>>;

// Frees the tile if building stops before the mesh takes it over; BuildMesh then clears the
// pointer, or the tile would be freed twice.
struct DetourData {
    unsigned char* data = nullptr;
    ~DetourData() { dtFree(data); }
};

// Runs the Recast pipeline over the triangles and hands the result to Detour.
std::unique_ptr<NavMeshData> BuildMesh(const BakeInput& in, const NavBakeSettings& s, std::string& error) {
    const int nverts = static_cast<int>(in.verts.size() / 3);
    const int ntris = static_cast<int>(in.walkable.size());
    rcConfig cfg{};
    cfg.cs = s.cellSize;
    cfg.ch = s.cellHeight;
    cfg.walkableSlopeAngle = s.maxSlope;
    // Rounding goes against the agent: height and radius up, climb down. With 0.25 m cells, a
    // height of 1.8 is 7.2 cells and becomes 8, while a climb of 0.4 is 1.6 cells and becomes 1.
    // The mesh then promises no gap or step that the agent can't manage.
    cfg.walkableHeight = static_cast<int>(std::ceil(s.agentHeight / cfg.ch));
    cfg.walkableClimb = static_cast<int>(std::floor(s.maxClimb / cfg.ch));
    cfg.walkableRadius = static_cast<int>(std::ceil(s.agentRadius / cfg.cs));
    cfg.maxEdgeLen = static_cast<int>(12.0f / cfg.cs);
    cfg.maxSimplificationError = 1.3f;
    // Region sizes are counted in cells, so they scale with the cell size: 64 cells of 0.2 m are
    // 2.56 m². Smaller isolated regions are dropped, and those under 400 cells are merged into
    // neighbours where possible.
    cfg.minRegionArea = 8 * 8;
    cfg.mergeRegionArea = 20 * 20;
    cfg.maxVertsPerPoly = 6;
    cfg.detailSampleDist = cfg.cs * 6.0f;
    cfg.detailSampleMaxError = cfg.ch;
    rcCalcBounds(in.verts.data(), nverts, cfg.bmin, cfg.bmax);
    cfg.bmax[1] += s.agentHeight;
    rcCalcGridSize(cfg.bmin, cfg.bmax, cfg.cs, &cfg.width, &cfg.height);
    // The limit is on the number of cells, about 16.8 million, not on either side alone. With 0.2
    // m cells a square ground may be some 819 m wide. The product is checked before the height
    // field is allocated.
    if (cfg.width <= 0 || cfg.height <= 0 || static_cast<long>(cfg.width) * cfg.height > 4096L * 4096L) {
        error = "the ground spans " + std::to_string(cfg.width) + " x " + std::to_string(cfg.height) +
                " cells, outside 1 .. 4096 x 4096";
        return nullptr;
    }

    rcContext ctx(false);
    RecastPtr<rcHeightfield, rcFreeHeightField> solid(rcAllocHeightfield());
    if (!solid ||
        !rcCreateHeightfield(&ctx, *solid, cfg.width, cfg.height, cfg.bmin, cfg.bmax, cfg.cs, cfg.ch)) {
        error = "no room for the height field";
        return nullptr;
    }
    std::vector<unsigned char> areas(static_cast<size_t>(ntris), RC_NULL_AREA);
    rcMarkWalkableTriangles(&ctx, cfg.walkableSlopeAngle, in.verts.data(), nverts, in.tris.data(), ntris,
                            areas.data());
    // Runs after the slope test, which would mark an obstacle's flat top as walkable. The
    // triangles are still rasterized below, so obstacles block the way and take up headroom.
    for (int i = 0; i < ntris; ++i)
        if (!in.walkable[static_cast<size_t>(i)]) areas[static_cast<size_t>(i)] = RC_NULL_AREA;
    rcRasterizeTriangles(&ctx, in.verts.data(), nverts, in.tris.data(), areas.data(), ntris, *solid,
                         cfg.walkableClimb);
    // This filter comes first because it opens spans, namely obstacles no higher than the climb
    // above walkable ground, such as kerbs. The two after it close spans at ledges and under low
    // ceilings, and so test the newly opened ones too.
    rcFilterLowHangingWalkableObstacles(&ctx, cfg.walkableClimb, *solid);
    rcFilterLedgeSpans(&ctx, cfg.walkableHeight, cfg.walkableClimb, *solid);
    rcFilterWalkableLowHeightSpans(&ctx, cfg.walkableHeight, *solid);

    RecastPtr<rcCompactHeightfield, rcFreeCompactHeightfield> chf(rcAllocCompactHeightfield());
    RecastPtr<rcContourSet, rcFreeContourSet> contours(rcAllocContourSet());
    RecastPtr<rcPolyMesh, rcFreePolyMesh> polys(rcAllocPolyMesh());
    RecastPtr<rcPolyMeshDetail, rcFreePolyMeshDetail> detail(rcAllocPolyMeshDetail());
    if (!chf || !contours || !polys || !detail ||
        !rcBuildCompactHeightfield(&ctx, cfg.walkableHeight, cfg.walkableClimb, *solid, *chf)) {
        error = "the height field could not be compacted";
        return nullptr;
    }
    // Has to precede the erosion, which keeps the agent's radius away from the edges of the
    // walkable area. Ground cleared later would leave no such margin around the boxes.
    ClearInsideSolids(in, cfg, *chf);
    // The order is fixed, as each stage reads the result of the one before. The first failure
    // skips the rest.
    if (!rcErodeWalkableArea(&ctx, cfg.walkableRadius, *chf) || !rcBuildDistanceField(&ctx, *chf) ||
        !rcBuildRegions(&ctx, *chf, 0, cfg.minRegionArea, cfg.mergeRegionArea) ||
        !rcBuildContours(&ctx, *chf, cfg.maxSimplificationError, cfg.maxEdgeLen, *contours) ||
        !rcBuildPolyMesh(&ctx, *contours, cfg.maxVertsPerPoly, *polys) ||
        !rcBuildPolyMeshDetail(&ctx, *polys, *chf, cfg.detailSampleDist, cfg.detailSampleMaxError, *detail)) {
        error = "the surface could not be built";
        return nullptr;
    }
    // Recast treats an empty mesh as a success, so it is caught here to give a clear reason.
    if (polys->npolys == 0) {
        error = "nothing is walkable";
        return nullptr;
    }
    // Detour's filter passes over polygons whose flags share no bit with it, so a zero flag takes
    // a polygon out of searches, and IndexPolygons gives it no area.
    for (int i = 0; i < polys->npolys; ++i) polys->flags[i] = polys->areas[i] == RC_WALKABLE_AREA ? 1 : 0;

    dtNavMeshCreateParams params{};
    params.verts = polys->verts;
    params.vertCount = polys->nverts;
    params.polys = polys->polys;
    params.polyAreas = polys->areas;
    params.polyFlags = polys->flags;
    params.polyCount = polys->npolys;
    params.nvp = polys->nvp;
    params.detailMeshes = detail->meshes;
    params.detailVerts = detail->verts;
    params.detailVertsCount = detail->nverts;
    params.detailTris = detail->tris;
    params.detailTriCount = detail->ntris;
    // Detour takes these in metres, unlike the cell counts of the same names in cfg.
    params.walkableHeight = s.agentHeight;
    params.walkableRadius = s.agentRadius;
    params.walkableClimb = s.maxClimb;
    rcVcopy(params.bmin, polys->bmin);
    rcVcopy(params.bmax, polys->bmax);
    params.cs = cfg.cs;
    params.ch = cfg.ch;
    params.buildBvTree = true;
    DetourData tileData;
    int tileSize = 0;
    if (!dtCreateNavMeshData(&params, &tileData.data, &tileSize)) {
        error = "the surface has too many vertices for one tile";
        return nullptr;
    }

    auto out = std::make_unique<NavMeshData>();
    out->mesh.reset(dtAllocNavMesh());
    out->query.reset(dtAllocNavMeshQuery());
    if (!out->mesh || !out->query ||
        dtStatusFailed(out->mesh->init(tileData.data, tileSize, DT_TILE_FREE_DATA))) {
        error = "Detour refused the surface";
        return nullptr;
    }
    tileData.data = nullptr;  // the mesh owns it now
    if (dtStatusFailed(out->query->init(out->mesh.get(), NavMeshData::kMaxSearchNodes))) {
        error = "Detour's query could not start";
        return nullptr;
    }
    // Snapping reaches this far to each side: an agent of radius 0.5 and height 2 finds the mesh
    // within 2 m along x and z, and 2 m up or down.
    out->searchExtents = {s.agentRadius * 4.0f, s.agentHeight, s.agentRadius * 4.0f};
    return out;
}

// Areas, running totals and islands (groups of polygons linked to each other) of the one tile.
void IndexPolygons(NavMeshData& data) {
    const dtNavMesh& mesh = *data.mesh;
    const dtMeshTile* tile = mesh.getTile(0);
    if (!tile || !tile->header) return;
    const dtPolyRef base = mesh.getPolyRefBase(tile);
    const int count = tile->header->polyCount;
    data.polygons.assign(static_cast<size_t>(count), NavPolygon{});
    float total = 0.0f;
    for (int i = 0; i < count; ++i) {
        const dtPoly& poly = tile->polys[i];
        NavPolygon& p = data.polygons[static_cast<size_t>(i)];
        // The base carries the tile's part of the reference with a polygon index of zero, so
        // adding the index gives the full reference and subtracting the base below gives the index
        // back.
        p.ref = base | static_cast<dtPolyRef>(i);
        p.island = -1;
        // Polygons left out here keep area 0, so RandomPoint doesn't choose them, but they still
        // get an island.
        if (poly.getType() == DT_POLYTYPE_GROUND && poly.flags != 0) {
            const float* v0 = &tile->verts[poly.verts[0] * 3];
            for (int k = 1; k + 1 < poly.vertCount; ++k)
                p.area +=
                    TriangleAreaXZ(v0, &tile->verts[poly.verts[k] * 3], &tile->verts[poly.verts[k + 1] * 3]);
        }
        total += p.area;
        // RandomPoint reads the last running total as the area of the whole mesh.
        p.cumulative = total;
    }
    int islands = 0;
    std::deque<int> open;
    for (int start = 0; start < count; ++start) {
        // A flood fill from each polygon not yet numbered. Polygons 0-1-2 linked in a row and 3
        // alone give islands 0, 0, 0 and 1.
        if (data.polygons[static_cast<size_t>(start)].island >= 0) continue;
        const int island = islands++;
        data.islandAreas.push_back(0.0f);
        data.polygons[static_cast<size_t>(start)].island = island;
        open.push_back(start);
        while (!open.empty()) {
            const int i = open.front();
            open.pop_front();
            data.islandAreas.back() += data.polygons[static_cast<size_t>(i)].area;
            for (unsigned k = tile->polys[i].firstLink; k != DT_NULL_LINK; k = tile->links[k].next) {
                const dtPolyRef ref = tile->links[k].ref;
                if (!ref) continue;
                const auto j = static_cast<size_t>(ref - base);
                if (j < data.polygons.size() && data.polygons[j].island < 0) {
                    // Numbered when queued, not when taken out, so a polygon reached from two
                    // neighbours is queued and counted once.
                    data.polygons[j].island = island;
                    open.push_back(static_cast<int>(j));
                }
            }
        }
    }
}

}  // namespace
}  // namespace nav_detail

using nav_detail::NavMeshData;

NavSurface::NavSurface() = default;
NavSurface::~NavSurface() = default;

bool NavSurface::Bake() {
    // Set before the work, so a failed bake counts as tried. The old data goes first as well: a
    // failed rebake leaves no surface rather than an outdated one, and pointers from data() end
    // here.
    bakeTried_ = true;
    data_.reset();
    nav_detail::BakeInput input;
    for (Collider* c : world().FindComponents<Collider>()) {
        if (!c->enabled() || c->isTrigger()) continue;
        const int layer = c->gameObject()->layer();
        const bool walkable = walkableLayers.Contains(layer);
        // A layer in both masks counts as walkable; one in neither is ignored, so its colliders
        // don't block the surface.
        if (walkable || obstacleLayers.Contains(layer)) nav_detail::AddCollider(input, *c, walkable);
    }
    // Stands as the reason when no triangle was gathered; otherwise BuildMesh replaces it on
    // failure.
    std::string error = "no collider lies on its layers";
    if (!input.tris.empty()) data_ = nav_detail::BuildMesh(input, settings, error);
    if (!data_) {
        Log::Warning("[NavSurface] " + gameObject()->name() + ": no surface baked: " + error);
        return false;
    }
    nav_detail::IndexPolygons(*data_);
    return true;
}

bool NavSurface::isBaked() const {
    return data_ != nullptr;
}

int NavSurface::polygonCount() const {
    return data_ ? static_cast<int>(data_->polygons.size()) : 0;
}

bool NavSurface::EnsureBaked() {
    // A failed bake is not repeated by every query, which would cost a full bake and a warning
    // each time. Calling Bake directly tries again.
    if (!data_ && !bakeTried_) Bake();
    return data_ != nullptr;
}

nav_detail::NavMeshData* NavSurface::data() {
    return EnsureBaked() ? data_.get() : nullptr;
}

bool NavSurface::SamplePosition(Vector3 point, float maxDistance, Vector3* onSurface) {
    if (!EnsureBaked()) return false;
    Vector3 nearest;
    if (!data_->Nearest(point, {maxDistance, maxDistance, maxDistance}, &nearest)) return false;
    // The search covers a box, whose corners lie beyond maxDistance. With a limit of 1, a point
    // offset by 0.9 along both x and z is in the box but 1.27 away, and is refused.
    if (Vector3::Distance(nearest, point) > maxDistance) return false;
    if (onSurface) *onSurface = nearest;
    return true;
}

bool NavSurface::Contains(Vector3 point, float across, float vertical) {
    if (!EnsureBaked()) return false;
    Vector3 nearest;
    if (!data_->Nearest(point, {across, vertical, across}, &nearest)) return false;
    const float dx = nearest.x - point.x, dz = nearest.z - point.z;
    // Tests an upright cylinder around the point, so height has its own limit. The small addition
    // absorbs rounding when the nearest point lies right at the rim.
    return dx * dx + dz * dz <= across * across + 1e-6f && std::fabs(nearest.y - point.y) <= vertical;
}

bool NavSurface::RandomPoint(RandomSource& random, Vector3* point) {
    if (!EnsureBaked()) return false;
    // Separate declarators are evaluated left to right, so a given random sequence yields the same
    // point; as arguments of one call, the order would be open.
    const float pick = random.value(), u = random.value(), v = random.value();
    return data_->RandomPoint(-1, pick, u, v, point);
}

bool NavSurface::RandomPointConnectedTo(Vector3 from, RandomSource& random, Vector3* point) {
    if (!EnsureBaked()) return false;
    const dtPolyRef start = data_->Nearest(from, data_->searchExtents, nullptr);
    const nav_detail::NavPolygon* polygon = start ? data_->PolygonOf(start) : nullptr;
    if (!polygon) return false;
    const float pick = random.value(), u = random.value(), v = random.value();
    // Staying on the start's island means the result is linked to `from` through the mesh.
    return data_->RandomPoint(polygon->island, pick, u, v, point);
}

bool NavSurface::RandomPointAround(Vector3 from, float radius, RandomSource& random, Vector3* point) {
    if (!EnsureBaked()) return false;
    const dtPolyRef start = data_->Nearest(from, data_->searchExtents, nullptr);
    const nav_detail::NavPolygon* polygon = start ? data_->PolygonOf(start) : nullptr;
    if (!polygon) return false;
    // Spots off the surface are drawn again rather than moved to its edge, which would crowd the edges.
    constexpr int kDraws = 16;
    // Narrow sideways, so a spot off the surface is rarely matched, and tall, so that ground
    // rising or falling away from the height of `from` is still found.
    const Vector3 extents{settings.cellSize, settings.agentHeight * 2.0f, settings.cellSize};
    for (int draw = 0; draw < kDraws; ++draw) {
        const Vector2 offset = random.insideUnitCircle() * radius;
        const Vector3 spot = from + Vector3{offset.x, 0.0f, offset.y};
        Vector3 nearest;
        const dtPolyRef ref = data_->Nearest(spot, extents, &nearest);
        const nav_detail::NavPolygon* found = ref ? data_->PolygonOf(ref) : nullptr;
        const float dx = nearest.x - spot.x, dz = nearest.z - spot.z;
        // The spot must have surface within 1 cm of it horizontally and on the start's island, so
        // a draw that lands beyond a wall in a separate area is rejected.
        if (found && found->island == polygon->island && dx * dx + dz * dz < 1e-4f) {
            *point = nearest;
            return true;
        }
    }
    // After sixteen misses the point comes from anywhere on the island and may lie outside the
    // radius.
    const float pick = random.value(), u = random.value(), v = random.value();
    return data_->RandomPoint(polygon->island, pick, u, v, point);
}

bool NavSurface::CalculatePath(Vector3 from, Vector3 to, NavPath& path) {
    path.Clear();
    if (!EnsureBaked()) return false;
    Vector3 start, end;
    const dtPolyRef startRef = data_->Nearest(from, data_->searchExtents, &start);
    const dtPolyRef endRef = data_->Nearest(to, data_->searchExtents, &end);
    if (!startRef || !endRef) return false;
    dtPolyRef polys[NavMeshData::kMaxPathPolygons];
    int count = 0;
    const nav_detail::F3 s = nav_detail::ToF3(start), e = nav_detail::ToF3(end);
    const dtStatus found = data_->query->findPath(startRef, endRef, s.data(), e.data(), &data_->filter, polys,
                                                  &count, NavMeshData::kMaxPathPolygons);
    if (dtStatusFailed(found) || count == 0) return false;
    nav_detail::F3 last = e;
    // When the search stops short, the path ends at the point of its last polygon nearest the
    // target. The straight path has to aim there, as the target lies outside the polygons found.
    if (polys[count - 1] != endRef)
        data_->query->closestPointOnPoly(polys[count - 1], e.data(), last.data(), nullptr);
    float corners[NavMeshData::kMaxPathPolygons * 3];
    int cornerCount = 0;
    data_->query->findStraightPath(s.data(), last.data(), polys, count, corners, nullptr, nullptr,
                                   &cornerCount, NavMeshData::kMaxPathPolygons);
    for (int i = 0; i < cornerCount; ++i) path.corners.push_back(nav_detail::FromF3(&corners[i * 3]));
    // Complete takes both signs: the last polygon is the target's, and Detour didn't flag the
    // result as partial.
    path.status = polys[count - 1] == endRef && !dtStatusDetail(found, DT_PARTIAL_RESULT)
                      ? NavPathStatus::Complete
                      : NavPathStatus::Partial;
    return !path.corners.empty();
}

void NavSurface::BeforeFirstFrame() {
    // Bakes up front so that the first query doesn't pay for it during play; does nothing if a
    // query has already baked.
    EnsureBaked();
}

NavSurface* NavSurface::Find() {
    // Null without a current world, so callers have to allow for no surface.
    World* world = World::TryCurrent();
    return world ? world->FindComponent<NavSurface>(true) : nullptr;
}

}  // namespace engine
