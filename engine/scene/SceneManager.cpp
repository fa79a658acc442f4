/*
 * Holds the build list and the loaded scenes, and carries out load and unload requests on a later
 * frame than the one that made them. The async calls only queue a Request with its operation and
 * frame number; ProcessPending picks those that are due and passes them to DoLoad or DoUnload.
 * Scenes are known by integer handles, with 0 meaning none, and the Scene methods at the end look
 * their handle up in the current World's manager at each call. While a builder runs, building_
 * directs new objects to its scene.
 */
#include "engine/scene/SceneManager.h"

#include <algorithm>
#include <exception>

#include "engine/object/GameObject.h"
#include "engine/object/World.h"
#include "engine/settings/Log.h"

namespace engine {

SceneManager::SceneManager(World& world) : world_(world) {}
SceneManager::~SceneManager() = default;

// Names are not checked for duplicates; a lookup by name finds the first entry added.
int SceneManager::AddToBuild(const std::string& name, SceneBuilder builder) {
    build_.push_back({name, std::move(builder)});
    return static_cast<int>(build_.size()) - 1;
}

std::string SceneManager::GetScenePathByBuildIndex(int index) const {
    if (index < 0 || index >= sceneCountInBuildSettings()) return {};
    return "Scenes/" + build_[static_cast<size_t>(index)].name;
}

int SceneManager::GetBuildIndexByName(const std::string& name) const {
    for (size_t i = 0; i < build_.size(); ++i)
        if (build_[i].name == name) return static_cast<int>(i);
    return -1;
}

AsyncOperation SceneManager::LoadSceneAsync(const std::string& name, LoadSceneMode mode) {
    int index = GetBuildIndexByName(name);
    // An unknown name is still queued, with index -1, so the caller gets an operation that DoLoad
    // later completes with an error.
    if (index < 0) Log::Error("Scene '" + name + "' is not in the build list");
    return LoadSceneAsync(index, mode);
}

AsyncOperation SceneManager::LoadSceneAsync(int buildIndex, LoadSceneMode mode) {
    AsyncOperation op;
    pending_.push_back({true, buildIndex, 0, mode, op, world_.time().frameCount()});
    return op;
}

AsyncOperation SceneManager::UnloadSceneAsync(int buildIndex) {
    // The scene is looked up now, not when the request runs. If it is not loaded yet, the handle
    // is 0 and the operation completes with an error.
    return UnloadSceneAsync(GetSceneByBuildIndex(buildIndex));
}

AsyncOperation SceneManager::UnloadSceneAsync(Scene scene) {
    AsyncOperation op;
    pending_.push_back({false, -1, scene.handle(), LoadSceneMode::Additive, op, world_.time().frameCount()});
    return op;
}

Scene SceneManager::GetSceneAt(int index) const {
    if (index < 0 || index >= sceneCount()) return Scene();
    return Scene(loaded_[static_cast<size_t>(index)].handle);
}

Scene SceneManager::GetSceneByName(const std::string& name) const {
    for (const auto& l : loaded_)
        if (l.name == name) return Scene(l.handle);
    return Scene();
}

Scene SceneManager::GetSceneByBuildIndex(int buildIndex) const {
    // The buildIndex >= 0 test keeps a query for -1 from matching the "Untitled" scene, which is
    // stored with -1.
    for (const auto& l : loaded_)
        if (l.buildIndex == buildIndex && buildIndex >= 0) return Scene(l.handle);
    return Scene();
}

bool SceneManager::SetActiveScene(Scene scene) {
    if (!IsLoaded(scene.handle())) return false;
    active_ = scene.handle();
    return true;
}

int SceneManager::SceneForNewObject() {
    if (building_) return building_;
    if (IsLoaded(active_)) return active_;
    // With no scene to use, an empty one is made and becomes active, so later objects join it
    // instead of each getting their own.
    Loaded untitled{nextHandle_++, "Untitled", -1};
    loaded_.push_back(untitled);
    active_ = untitled.handle;
    return active_;
}

// The pointer goes into loaded_ and must not be kept across a load or unload.
const SceneManager::Loaded* SceneManager::Find(int handle) const {
    for (const auto& l : loaded_)
        if (l.handle == handle) return &l;
    return nullptr;
}

bool SceneManager::IsLoaded(int handle) const { return handle != 0 && Find(handle) != nullptr; }
std::string SceneManager::NameOf(int handle) const {
    const Loaded* l = Find(handle);
    return l ? l->name : std::string();
}
int SceneManager::BuildIndexOf(int handle) const {
    const Loaded* l = Find(handle);
    return l ? l->buildIndex : -1;
}

void SceneManager::ProcessPending() {
    if (pending_.empty()) return;
    const long long frame = world_.time().frameCount();
    std::vector<Request> due;
    std::vector<Request> later;
    // A request made in frame 7 runs in frame 8 at the earliest. Both lists keep the order in
    // which requests were made.
    for (auto& r : pending_) (r.frame < frame ? due : later).push_back(std::move(r));
    // pending_ is replaced before any request runs, so requests made by a builder are queued for a
    // later frame and do not disturb the loop below.
    pending_ = std::move(later);
    for (auto& r : due) {
        if (r.load) {
            DoLoad(r);
        } else if (IsLoaded(r.handle)) {
            DoUnload(r.handle);
            r.op.Complete();
        } else {
            r.op.Complete("scene is not loaded");
        }
    }
}

void SceneManager::DoLoad(Request& r) {
    if (r.buildIndex < 0 || r.buildIndex >= sceneCountInBuildSettings()) {
        r.op.Complete("scene is not in the build list");
        return;
    }
    // The index was checked first, so a bad one leaves the loaded scenes alone. From here on they
    // are gone, even if the builder throws.
    if (r.mode == LoadSceneMode::Single) {
        while (!loaded_.empty()) DoUnload(loaded_.front().handle);
    }
    const BuildEntry& entry = build_[static_cast<size_t>(r.buildIndex)];
    // Handles count up and are not reused, so a Scene kept from before an unload cannot come to
    // mean a newer scene.
    Loaded scene{nextHandle_++, entry.name, r.buildIndex};
    loaded_.push_back(scene);
    if (r.mode == LoadSceneMode::Single || !IsLoaded(active_)) active_ = scene.handle;

    const int previousBuilding = building_;
    building_ = scene.handle;
    std::string error;
    try {
        if (entry.builder) entry.builder(Scene(scene.handle));
    } catch (const std::exception& e) {
        error = e.what();
    } catch (...) {
        error = "unknown error";
    }
    // Reached after a throw as well, since both catch blocks fall through to here.
    building_ = previousBuilding;
    if (!error.empty()) {
        Log::Error("Failed to load scene '" + entry.name + "': " + error);
        // Nothing half-built is kept.
        DoUnload(scene.handle);
        r.op.Complete(error);
        return;
    }
    r.op.Complete();
}

void SceneManager::DoUnload(int handle) {
    // Objects go first, while the scene still counts as loaded; its entry is removed afterwards.
    world_.DestroySceneObjects(handle);
    loaded_.erase(std::remove_if(loaded_.begin(), loaded_.end(), [&](const Loaded& l) { return l.handle == handle; }),
                  loaded_.end());
    // The earliest loaded scene left takes over: with handles 3, 5 and 8 loaded and 5 active,
    // unloading 5 makes 3 active.
    if (active_ == handle) active_ = loaded_.empty() ? 0 : loaded_.front().handle;
}

void SceneManager::UnloadAll() {
    pending_.clear();
    while (!loaded_.empty()) DoUnload(loaded_.back().handle);
}

// Scene handle queries.
static SceneManager* Manager() {
    World* w = World::TryCurrent();
    return w ? &w->scenes() : nullptr;
}

// Tests only that a handle was given; after an unload this stays true while isLoaded() turns
// false.
bool Scene::IsValid() const { return handle_ != 0; }
bool Scene::isLoaded() const { return Manager() && Manager()->IsLoaded(handle_); }
std::string Scene::name() const { return Manager() ? Manager()->NameOf(handle_) : std::string(); }
std::string Scene::path() const {
    std::string n = name();
    return n.empty() ? n : "Scenes/" + n;
}
int Scene::buildIndex() const { return Manager() ? Manager()->BuildIndexOf(handle_) : -1; }
std::vector<GameObject*> Scene::GetRootGameObjects() const {
    World* w = World::TryCurrent();
    return w ? w->RootObjectsOf(handle_) : std::vector<GameObject*>{};
}
// Builds the whole vector of roots just to count it, so keep the result rather than calling this
// in a loop.
int Scene::rootCount() const { return static_cast<int>(GetRootGameObjects().size()); }

}  // namespace engine
