/*
 * Walks a simulated point over a navigation mesh with a Detour path corridor. Place ties the
 * corridor to the surface's current data before anything uses it, and starts over when that data
 * has been replaced. SetDestination fills the corridor with polygons, and RefreshCorners turns it
 * into a steering target and a remaining distance. Update steers by those values, moves the
 * corridor's start, then refreshes them for the next frame; the transform follows afterwards if
 * asked to.
 */
#include "engine/nav/NavAgent.h"

#include <DetourPathCorridor.h>

#include <cmath>

#include "engine/math/Mathf.h"
#include "engine/math/Quaternion.h"
#include "engine/nav/NavSurface.h"
#include "engine/nav/detail/NavMeshData.h"
#include "engine/object/GameObject.h"
#include "engine/object/World.h"

namespace engine {

using nav_detail::F3;
using nav_detail::FromF3;
using nav_detail::NavMeshData;
using nav_detail::ToF3;

namespace {
// Few corners are enough to steer, since they are found again after each move; the distance past
// them is estimated.
constexpr int kCorners = 3;
constexpr float kArrived = 1e-3f;  // metres
}  // namespace

// Defined here so that the header needs no Detour types, which is also why the destructor is
// defined in this file.
struct NavAgent::Corridor {
    dtPathCorridor path;
    float corners[kCorners * 3] = {};
    unsigned char flags[kCorners] = {};
    dtPolyRef polys[kCorners] = {};  // Detour writes these even when nobody reads them
    int cornerCount = 0;
};

NavAgent::NavAgent() : corridor_(std::make_unique<Corridor>()) {
    corridor_->path.init(NavMeshData::kMaxPathPolygons);
}
NavAgent::~NavAgent() = default;

NavSurface* NavAgent::surface() {
    if (!surface_) surface_ = NavSurface::Find();
    return surface_.get();
}

void NavAgent::SetSurface(NavSurface* surface) {
    surface_ = surface;
    // The old polygons mean nothing on another surface; the next Place starts from the transform,
    // not from the simulated position.
    placed_ = false;
}

bool NavAgent::Place() {
    NavSurface* s = surface();
    NavMeshData* data = s ? s->data() : nullptr;
    if (!data) {
        placed_ = false;
        return false;
    }
    // Polygon references are valid only in the mesh that issued them, so a new bake forces a new
    // placement. An agent already placed keeps its simulated position as the starting point, which
    // matters when the transform is moved by something else.
    if (placed_ && bakedFor_ == data) return true;
    return PlaceAt(placed_ ? position_ : transform()->position());
}

bool NavAgent::PlaceAt(Vector3 position) {
    NavSurface* s = surface();
    NavMeshData* data = s ? s->data() : nullptr;
    // State is cleared before the search, so a failed placement leaves the agent off the surface,
    // still and without a path.
    placed_ = false;
    hasPath_ = false;
    velocity_ = {};
    if (!data) return false;
    Vector3 nearest;
    const dtPolyRef ref = data->Nearest(position, data->searchExtents, &nearest);
    if (!ref) return false;
    const F3 p = ToF3(nearest);
    corridor_->path.reset(ref, p.data());
    corridor_->cornerCount = 0;
    position_ = nearest;
    steeringTarget_ = nearest;
    bakedFor_ = data;
    placed_ = true;
    return true;
}

bool NavAgent::Warp(Vector3 position) {
    return PlaceAt(position);
}

void NavAgent::ResetPath() {
    // Velocity is kept, so the agent brakes at its acceleration over the next updates. The
    // corridor shrinks to the polygon it stands on.
    hasPath_ = false;
    remaining_ = 0.0f;
    if (placed_) {
        const F3 p = ToF3(position_);
        corridor_->path.reset(corridor_->path.getFirstPoly(), p.data());
    }
}

bool NavAgent::SetDestination(Vector3 target) {
    if (!Place()) return false;
    NavMeshData& data = *surface()->data();
    Vector3 end;
    const dtPolyRef endRef = data.Nearest(target, data.searchExtents, &end);
    // The old path is dropped before the new one is known, so a target that can't be planned
    // leaves the agent without a path.
    hasPath_ = false;
    if (!endRef) return false;
    const F3 s = ToF3(position_), e = ToF3(end);
    dtPolyRef polys[NavMeshData::kMaxPathPolygons];
    int count = 0;
    const dtStatus status = data.query->findPath(corridor_->path.getFirstPoly(), endRef, s.data(), e.data(),
                                                 &data.filter, polys, &count, NavMeshData::kMaxPathPolygons);
    if (dtStatusFailed(status) || count == 0) return false;
    F3 reached = e;
    // A partial path ends at the point nearest the destination that it does reach.
    if (polys[count - 1] != endRef)
        data.query->closestPointOnPoly(polys[count - 1], e.data(), reached.data(), nullptr);
    corridor_->path.setCorridor(reached.data(), polys, count);
    destination_ = FromF3(reached.data());
    hasPath_ = true;
    RefreshCorners();
    return true;
}

// Needs a placed agent and a current destination_. With corners 2 m and then 3 m further on, and
// the last one not the path's end, the result is 5 m plus the straight line from there to
// destination_.
void NavAgent::RefreshCorners() {
    NavMeshData& data = *surface()->data();
    Corridor& c = *corridor_;
    c.cornerCount = c.path.findCorners(c.corners, c.flags, c.polys, kCorners, data.query.get(), &data.filter);
    remaining_ = 0.0f;
    Vector3 from = position_;
    for (int i = 0; i < c.cornerCount; ++i) {
        const Vector3 corner = FromF3(&c.corners[i * 3]);
        remaining_ += Vector3::Distance(from, corner);
        from = corner;
    }
    // Beyond the corners looked at, the rest is counted as a straight line.
    if (c.cornerCount == 0 || !(c.flags[c.cornerCount - 1] & DT_STRAIGHTPATH_END))
        remaining_ += Vector3::Distance(from, destination_);
    steeringTarget_ = c.cornerCount > 0 ? FromF3(&c.corners[0]) : destination_;
}

bool NavAgent::GetPath(NavPath& path) {
    path.Clear();
    if (!hasPath_ || !Place()) return false;
    NavSurface* s = surface();
    // Plans afresh on the surface, because the corridor yields just the next few corners.
    return s->CalculatePath(position_, destination_, path);
}

void NavAgent::OnActivate() {
    // Placed again on the next step, from wherever the transform is then.
    placed_ = false;
}

// Velocity is eased toward the wanted one, then the step is clamped and applied through the
// corridor, so the agent can't leave the mesh even while it brakes.
void NavAgent::Update() {
    if (!Place()) return;
    NavMeshData& data = *surface()->data();
    const float dt = world().time().deltaTime();
    if (dt <= 0.0f) return;

    Vector3 desired;
    float reach = 0.0f;  // how far it may go this frame before it would pass the stopping point
    if (hasPath_) {
        // The corners are those found after the last move (or the last new path).
        reach = remaining_ - stoppingDistance;
        if (!stopped_ && reach > kArrived) {
            Vector3 toward = steeringTarget_ - position_;
            toward.y = 0.0f;
            desired = toward.normalized() * speed;
        }
    }
    // Without a path, when stopped or once within the stopping distance, desired stays zero and
    // this same line does the braking. At 8 m/s² a speed of 3.5 m/s is reached or lost in about
    // 0.44 s.
    velocity_ = Vector3::MoveTowards(velocity_, desired, acceleration * dt);
    if (velocity_.sqrMagnitude() <= 0.0f) return;

    Vector3 step = velocity_ * dt;
    // With 2.0 m remaining and a stopping distance of 1.5, the step is cut to 0.5 m. Past the
    // stopping point it becomes zero, whatever velocity is left.
    if (hasPath_ && step.magnitude() > std::fmax(reach, 0.0f))
        step = step.normalized() * std::fmax(reach, 0.0f);
    const F3 target = ToF3(position_ + step);
    corridor_->path.movePosition(target.data(), data.query.get(), &data.filter);
    F3 moved{};
    const float* pos = corridor_->path.getPos();
    moved = {pos[0], pos[1], pos[2]};
    float height = moved[1];
    // The detail surface follows slopes and bumps more closely than the flat polygon; if the
    // lookup fails, the corridor's own height stays.
    if (dtStatusSucceed(data.query->getPolyHeight(corridor_->path.getFirstPoly(), moved.data(), &height)))
        moved[1] = height;
    const Vector3 before = position_;
    position_ = FromF3(moved.data());
    if (hasPath_) RefreshCorners();

    if (updatePosition) transform()->SetPosition(position_);
    if (updateRotation) {
        Vector3 heading = position_ - before;
        heading.y = 0.0f;
        // Steps shorter than 0.1 mm give no dependable direction, so the rotation is left as it
        // is.
        if (heading.sqrMagnitude() > 1e-8f) {
            const Quaternion want = Quaternion::LookRotation(heading.normalized());
            transform()->SetRotation(
                Quaternion::RotateTowards(transform()->rotation(), want, angularSpeed * dt));
        }
    }
}

}  // namespace engine
