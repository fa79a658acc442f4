// The navigation surface and its agents in the browser build. Recast and Detour come from Debian as host
// libraries only, so this build has no baker: a surface bakes nothing (saying so once), queries find
// nothing and agents stand where they are. Only the "Test" scene's character arena walks on a surface;
// the levels never use one.
#include "engine/nav/NavAgent.h"
#include "engine/nav/NavSurface.h"
#include "engine/object/GameObject.h"
#include "engine/object/World.h"
#include "engine/settings/Log.h"

namespace engine {

namespace nav_detail {
struct NavMeshData {};
}  // namespace nav_detail

NavSurface::NavSurface() = default;
NavSurface::~NavSurface() = default;

bool NavSurface::Bake() {
    if (!bakeTried_)
        Log::Warning("[NavSurface] " + gameObject()->name() +
                     ": no surface baked: the browser build has no navigation baker");
    bakeTried_ = true;
    return false;
}

bool NavSurface::isBaked() const {
    return false;
}

int NavSurface::polygonCount() const {
    return 0;
}

bool NavSurface::EnsureBaked() {
    if (!bakeTried_) Bake();
    return false;
}

nav_detail::NavMeshData* NavSurface::data() {
    EnsureBaked();
    return nullptr;
}

bool NavSurface::SamplePosition(Vector3, float, Vector3*) {
    return EnsureBaked();
}

bool NavSurface::Contains(Vector3, float, float) {
    return EnsureBaked();
}

bool NavSurface::RandomPoint(RandomSource&, Vector3*) {
    return EnsureBaked();
}

bool NavSurface::RandomPointConnectedTo(Vector3, RandomSource&, Vector3*) {
    return EnsureBaked();
}

bool NavSurface::RandomPointAround(Vector3, float, RandomSource&, Vector3*) {
    return EnsureBaked();
}

bool NavSurface::CalculatePath(Vector3, Vector3, NavPath& path) {
    path.Clear();
    return EnsureBaked();
}

void NavSurface::BeforeFirstFrame() {
    EnsureBaked();
}

NavSurface* NavSurface::Find() {
    World* world = World::TryCurrent();
    return world ? world->FindComponent<NavSurface>(true) : nullptr;
}

struct NavAgent::Corridor {};

NavAgent::NavAgent() : corridor_(std::make_unique<Corridor>()) {}
NavAgent::~NavAgent() = default;

NavSurface* NavAgent::surface() {
    if (!surface_) surface_ = NavSurface::Find();
    return surface_.get();
}

void NavAgent::SetSurface(NavSurface* surface) {
    surface_ = surface;
    placed_ = false;
}

bool NavAgent::Place() {
    if (NavSurface* s = surface()) s->data();
    placed_ = false;
    return false;
}

bool NavAgent::PlaceAt(Vector3) {
    return Place();
}

bool NavAgent::Warp(Vector3 position) {
    return PlaceAt(position);
}

void NavAgent::ResetPath() {
    hasPath_ = false;
    remaining_ = 0.0f;
}

bool NavAgent::SetDestination(Vector3) {
    hasPath_ = false;
    return Place();
}

void NavAgent::RefreshCorners() {}

bool NavAgent::GetPath(NavPath& path) {
    path.Clear();
    return false;
}

void NavAgent::OnActivate() {
    placed_ = false;
}

void NavAgent::Update() {
    Place();
}

}  // namespace engine
