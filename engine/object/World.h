#pragma once
// One running game: its objects, scenes, clock, routines, input, random source and systems.
// The frame, in order:
//   scene requests -> input sampling -> BeforeFirstFrame of new components
//   -> fixed steps (PhysicsStep, physics, fixed-step routines) -> Update -> routines -> tweens
//   -> AfterUpdate -> end-of-frame routines -> late systems -> deferred destroys.
// Within a phase, components run in creation order.
#include <exception>
#include <memory>
#include <string>
#include <typeindex>
#include <unordered_map>
#include <vector>

#include "engine/input/Input.h"
#include "engine/object/FrameStats.h"
#include "engine/object/GameObject.h"
#include "engine/object/WorldSystem.h"
#include "engine/random/Random.h"
#include "engine/routine/RoutineScheduler.h"
#include "engine/scene/SceneManager.h"
#include "engine/time/Time.h"

namespace engine {

class World {
public:
    static constexpr float kDefaultFrameTime = 1.0f / 60.0f;

    // The newest World becomes current; destroying it restores the one before.
    World();
    ~World();
    World(const World&) = delete;
    World& operator=(const World&) = delete;

    static World& Current();
    static World* TryCurrent();

    // --- frame ---
    void Step(float realDeltaSeconds = kDefaultFrameTime);
    void StepFrames(int frames, float frameTime = kDefaultFrameTime);
    // Steps whole frames until at least `seconds` of unscaled time have passed.
    void StepSeconds(float seconds, float frameTime = kDefaultFrameTime);

    TimeState& time() { return time_; }
    const TimeState& time() const { return time_; }
    SceneManager& scenes() { return *scenes_; }
    RoutineScheduler& routines() { return routines_; }
    InputState& input() { return input_; }
    RandomSource& random() { return random_; }
    FrameStats& frameStats() { return frameStats_; }
    const FrameStats& frameStats() const { return frameStats_; }

    template <class S>
    S& GetSystem();
    template <class S>
    S* FindSystem() const;

    // --- objects ---
    GameObject* CreateGameObject(std::string name, Transform* parent = nullptr, bool active = true);
    void Destroy(Object* obj, float delay = 0.0f);
    void DestroyImmediate(Object* obj);
    // Objects in creation order (entries may be null until the end of the frame).
    const std::vector<std::unique_ptr<GameObject>>& objects() const { return objects_; }
    std::vector<GameObject*> RootObjectsOf(int sceneHandle) const;
    size_t objectCount() const { return liveObjects_; }

    // Searches the loaded scenes in creation order; inactive objects only when asked.
    template <class T>
    T* FindComponent(bool includeInactive = false) const;
    template <class T>
    std::vector<T*> FindComponents(bool includeInactive = false) const;
    GameObject* FindGameObject(const std::string& name) const;

    // App notifications, delivered to every live component in creation order.
    void SendAppPause(bool paused);
    void SendAppQuit();

    // Runs a callback of `component` and turns an escaping exception into an error line naming it.
    template <class F>
    static void Guard(const Component* component, const char* what, F&& f);
    static void ReportException(const Component* component, const char* what, std::exception_ptr error);

    // Hooks for GameObject, Transform and SceneManager.
    void OnComponentAttached(Component* c);
    void OnParentChanged(GameObject* go);
    void SetActive(GameObject* go, bool value);
    void SetEnabled(Component* c, bool value);
    void DestroySceneObjects(int sceneHandle);
    // The one system that keeps something computed from some transforms' world poses (the physics, for
    // its colliders): transforms it marked tell it when their pose changes, so it need not look at all.
    void SetPoseWatcher(WorldSystem* watcher) { poseWatcher_ = watcher; }
    WorldSystem* poseWatcher() const { return poseWatcher_; }

private:
    size_t PushWalk(GameObject* go, bool components, bool children);
    static void SetSceneOfTree(Transform* t, int sceneHandle);
    void ActivateTree(GameObject* go);
    void DeactivateTree(GameObject* go);
    void ActivateComponent(Component* c);
    void DeactivateComponent(Component* c);
    void DestroyNow(GameObject* go);
    void DestroyComponentNow(Component* c);
    void RunStarts();
    void RunFixedSteps();
    template <class Hook>
    void RunPhase(std::vector<Component*>& list, int Component::*slot, bool Component::*wants, const char* what,
                  Hook hook);
    void RunUpdates();
    void RunAfterUpdates();
    void FlushDestroys();
    void CompactLists();
    void RemoveFromLists(Component* c);

    World* previous_;
    TimeState time_;
    std::unique_ptr<SceneManager> scenes_;
    RoutineScheduler routines_;
    InputState input_;
    RandomSource random_;
    FrameStats frameStats_;

    std::vector<std::unique_ptr<GameObject>> objects_;
    size_t liveObjects_ = 0;
    std::vector<Component*> behaviours_;  // every non-Transform component, creation order
    // Per-phase lists in creation order; a component leaves one when it turns out not to override it.
    std::vector<Component*> updateList_;
    std::vector<Component*> physicsList_;
    std::vector<Component*> afterUpdateList_;
    std::vector<Component*> pendingStart_;  // waiting for BeforeFirstFrame
    std::vector<Ref<Component>> walk_;      // what the activation walks under way will visit
    std::vector<Ref<Object>> destroyQueue_;
    struct DelayedDestroy {
        Ref<Object> target;
        double at;
    };
    std::vector<DelayedDestroy> delayedDestroys_;
    bool needsCompact_ = false;
    bool startsWaiting_ = false;  // a component was added or activated since the last RunStarts
    bool shuttingDown_ = false;
    WorldSystem* poseWatcher_ = nullptr;

    std::vector<std::unique_ptr<WorldSystem>> systems_;
    std::unordered_map<std::type_index, WorldSystem*> systemByType_;
};

template <class S>
S& World::GetSystem() {
    auto it = systemByType_.find(typeid(S));
    if (it != systemByType_.end()) return static_cast<S&>(*it->second);
    auto sys = std::make_unique<S>(*this);
    S& ref = *sys;
    systemByType_[typeid(S)] = sys.get();
    systems_.push_back(std::move(sys));
    return ref;
}

template <class S>
S* World::FindSystem() const {
    auto it = systemByType_.find(typeid(S));
    return it == systemByType_.end() ? nullptr : static_cast<S*>(it->second);
}

template <class T>
T* World::FindComponent(bool includeInactive) const {
    for (const auto& go : objects_) {
        if (!go || go->destroying_ || (!includeInactive && !go->activeInHierarchy_)) continue;
        if (T* c = go->GetComponent<T>()) return c;
    }
    return nullptr;
}

template <class T>
std::vector<T*> World::FindComponents(bool includeInactive) const {
    std::vector<T*> out;
    for (const auto& go : objects_) {
        if (!go || go->destroying_ || (!includeInactive && !go->activeInHierarchy_)) continue;
        for (T* c : go->GetComponents<T>()) out.push_back(c);
    }
    return out;
}

template <class F>
void World::Guard(const Component* component, const char* what, F&& f) {
    try {
        f();
    } catch (...) {
        ReportException(component, what, std::current_exception());
    }
}

// Free-function shorthands for the current World.
template <class T>
T* FindComponent(bool includeInactive = false) {
    return World::Current().FindComponent<T>(includeInactive);
}
template <class T>
std::vector<T*> FindComponents(bool includeInactive = false) {
    return World::Current().FindComponents<T>(includeInactive);
}

}  // namespace engine
