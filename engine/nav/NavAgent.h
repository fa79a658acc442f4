#pragma once
// An agent on a navigation surface: given a destination it plans a path and walks its own simulated
// position along it (nextPosition) at `speed`, reaching full speed at `acceleration`, and stops within
// `stoppingDistance` of the destination (the path stays set). With updatePosition and updateRotation off
// it only plans and leaves the transform alone, so something else (a character controller) can move the
// body after it.
//
// The agent is placed on the surface nearest its transform the first time it steps or is asked for a
// path; Warp moves it elsewhere. Agents step once per frame, in Update.
#include <memory>

#include "engine/math/Vector3.h"
#include "engine/nav/NavPath.h"
#include "engine/object/Component.h"
#include "engine/object/Object.h"

namespace engine {

class NavSurface;

class NavAgent : public Component {
  public:
    NavAgent();
    ~NavAgent() override;

    float speed = 3.5f;           // metres per second
    float acceleration = 8.0f;    // metres per second squared
    float angularSpeed = 120.0f;  // degrees per second, when it turns the transform
    float stoppingDistance = 0.0f;
    bool updatePosition = true;
    bool updateRotation = true;

    // The surface it walks; the first of the loaded scenes unless set.
    NavSurface* surface();
    void SetSurface(NavSurface* surface);

    // Plans a path to the surface point nearest `target`; false (and no path) when none can be found.
    bool SetDestination(Vector3 target);
    void ResetPath();
    bool hasPath() const { return hasPath_; }
    // Where the path ends: the surface point nearest the requested destination (or the nearest point
    // that can be reached).
    Vector3 destination() const { return destination_; }
    // Path length still to walk, 0 without a path.
    float remainingDistance() const { return hasPath_ ? remaining_ : 0.0f; }
    // The next corner the agent walks toward.
    Vector3 steeringTarget() const { return steeringTarget_; }
    // The path's corners from the agent's position on (copied into `path`).
    bool GetPath(NavPath& path);

    bool isStopped() const { return stopped_; }
    void SetIsStopped(bool stopped) { stopped_ = stopped; }
    // The simulated position on the surface.
    Vector3 nextPosition() const { return position_; }
    Vector3 velocity() const { return velocity_; }
    bool isOnSurface() const { return placed_; }
    // Moves the agent to the surface point nearest `position` and drops its path.
    bool Warp(Vector3 position);

    void OnActivate() override;
    void Update() override;

  private:
    struct Corridor;
    bool Place();
    bool PlaceAt(Vector3 position);
    void RefreshCorners();

    std::unique_ptr<Corridor> corridor_;
    Ref<NavSurface> surface_;
    const void* bakedFor_ = nullptr;  // the surface data the corridor's polygons belong to
    Vector3 position_;
    Vector3 velocity_;
    Vector3 destination_;
    Vector3 steeringTarget_;
    float remaining_ = 0.0f;
    bool hasPath_ = false;
    bool stopped_ = false;
    bool placed_ = false;
};

}  // namespace engine
