/*
 * Owns the objects, runs the frame and drives components through creation, activation, start,
 * updates and destruction. Step runs starts, fixed steps, updates, routines, tweens and
 * after-updates in that order, then carries out queued destruction and closes the gaps in the
 * lists. Handlers may change those lists while they are walked, so removal writes null in place,
 * components remember their slots, and entries move in RunStarts and CompactLists. The tree walks
 * and the destruction code hold Refs, because a handler may destroy the very object being worked
 * on.
 */
#include "engine/object/World.h"

#include <algorithm>
#include <stdexcept>

#include "engine/object/TypeName.h"
#include "engine/settings/Log.h"

namespace engine {

namespace {
World* g_current = nullptr;

template <class T>
std::vector<Ref<T>> Snapshot(const std::vector<T*>& items) {
    // Handles instead of plain pointers, so an entry destroyed during the walk reads as empty.
    // Gaps in the list become empty handles too.
    return std::vector<Ref<T>>(items.begin(), items.end());
}

std::vector<Ref<Component>> SnapshotComponents(const GameObject& go) {
    std::vector<Ref<Component>> out;
    out.reserve(go.components().size());
    for (const auto& c : go.components()) out.emplace_back(c.get());
    return out;
}
}  // namespace

World::World() : previous_(g_current), scenes_(std::make_unique<SceneManager>(*this)) {
    g_current = this;
}

World::~World() {
    World* outer = g_current;
    g_current = this;  // objects may look up the World while they are torn down
    shuttingDown_ = true;
    scenes_->UnloadAll();
    // The size is read on each turn, so objects created by teardown handlers are destroyed as
    // well.
    for (size_t i = 0; i < objects_.size(); ++i)
        if (objects_[i]) DestroyNow(objects_[i].get());
    routines_.Clear();
    // Objects are released while the systems still exist; the systems then go from the back of the
    // list to the front.
    objects_.clear();
    while (!systems_.empty()) systems_.pop_back();
    systemByType_.clear();
    // If this World was the current one, the World before it takes over; otherwise the one that
    // was current stays.
    g_current = outer == this ? previous_ : outer;
}

World& World::Current() {
    if (!g_current) throw std::logic_error("No World exists");
    return *g_current;
}

World* World::TryCurrent() {
    return g_current;
}

// ---------------------------------------------------------------- frame

void World::Step(float realDelta) {
    // Handlers that call World::Current() during the frame reach the World being stepped, even
    // when another one was current before.
    World* outer = g_current;
    g_current = this;
    time_.BeginFrame(realDelta);
    ++frameStats_.frames;
    scenes_->ProcessPending();
    input_.Sample(time_.unscaledTime());
    // Starts precede the phases because RunPhase skips components that haven't started. One added
    // during Update therefore gets its first Update in the next frame.
    RunStarts();
    RunFixedSteps();
    RunUpdates();
    routines_.Tick(RoutineScheduler::Phase::Frame);
    for (size_t i = 0; i < systems_.size(); ++i) systems_[i]->TweenPhase(time_.deltaTime());
    RunAfterUpdates();
    routines_.Tick(RoutineScheduler::Phase::EndOfFrame);
    for (size_t i = 0; i < systems_.size(); ++i) systems_[i]->LatePhase();
    // An object passed to Destroy without a delay lives until here, so pointers to it hold through
    // the phases above unless something destroys it immediately.
    FlushDestroys();
    CompactLists();
    g_current = outer;
}

void World::StepFrames(int frames, float frameTime) {
    for (int i = 0; i < frames; ++i) Step(frameTime);
}

void World::StepSeconds(float seconds, float frameTime) {
    // The microsecond of slack absorbs rounding; without it, a sum of frames landing just short of
    // the target would cost one more frame.
    double end = time_.unscaledTime() + seconds - 1e-6;
    while (time_.unscaledTime() < end) Step(frameTime);
}

// Components that wait inactive (a pool's clones) stay listed in creation order, so the list is walked
// only in frames after a component was added or activated.
void World::RunStarts() {
    if (!startsWaiting_) return;
    // Cleared before the walk: if a handler activates a component whose place was already passed,
    // the flag is set again and that component starts next frame.
    startsWaiting_ = false;
    // The size is read on each turn, so an active component added by a BeforeFirstFrame handler
    // starts in this same walk.
    for (size_t i = 0; i < pendingStart_.size(); ++i) {
        Component* c = pendingStart_[i];
        if (!c) continue;
        if (c->started_) {
            pendingStart_[i] = nullptr;
            continue;
        }
        if (!c->active_) continue;  // waits until it is activated
        // Marked and unlisted before the call, since the handler may destroy the component and c
        // can't be touched after that.
        c->started_ = true;
        pendingStart_[i] = nullptr;
        Guard(c, "BeforeFirstFrame", [c] { c->BeforeFirstFrame(); });
    }
    pendingStart_.erase(std::remove(pendingStart_.begin(), pendingStart_.end(), nullptr),
                        pendingStart_.end());
    // RemoveFromLists finds an entry by its stored slot, so the slots must follow the compaction.
    for (size_t i = 0; i < pendingStart_.size(); ++i) pendingStart_[i]->startSlot_ = static_cast<int>(i);
}

// Walks one phase list and calls the hook on components that are active and started. Entries
// appended meanwhile lie beyond n and wait for the next walk; removed ones turn null in place, so
// the index stays right.
template <class Hook>
void World::RunPhase(std::vector<Component*>& list, int Component::*slot, bool Component::*wants,
                     const char* what, Hook hook) {
    const size_t n = list.size();
    size_t i = 0;
    std::int64_t& calls = frameStats_.componentCalls;
    // One guarded region for the whole walk keeps the per-component cost to the call itself; after an
    // exception the walk picks up at the next component.
    while (i < n) {
        // Lives outside the try block so that the catch can tell which component threw.
        Component* current = nullptr;
        try {
            for (; i < n; ++i) {
                Component* c = list[i];
                if (!c || !c->active_ || !c->started_) continue;
                current = c;
                ++calls;
                // The hook may destroy c. Its entry is null by then, so comparing list[i] with c
                // comes before c is read again.
                hook(c);
                // The base hook clears the flag: such a component never needs this phase again.
                if (list[i] == c && !(c->*wants)) {
                    // Leaves a gap, as erasing would shift the entries still to be visited.
                    list[i] = nullptr;
                    c->*slot = -1;
                    needsCompact_ = true;
                }
            }
        } catch (...) {
            // The component may have destroyed itself before throwing; name it only if it is still listed.
            ReportException(list[i] == current ? current : nullptr, what, std::current_exception());
            // Without this step the walk would call the throwing component again without end.
            ++i;
        }
    }
}

void World::RunFixedSteps() {
    while (time_.NextFixedStep()) {
        ++frameStats_.fixedSteps;
        time_.SetInFixedStep(true);
        RunPhase(physicsList_, &Component::physicsSlot_, &Component::wantsPhysicsStep_, "PhysicsStep",
                 [](Component* c) { c->PhysicsStep(); });
        // Systems step after the components, so they see what PhysicsStep set in this same step.
        // Routines waiting on the fixed step come last, once the in-step mark is off.
        for (size_t i = 0; i < systems_.size(); ++i) systems_[i]->PhysicsPhase(time_.fixedDeltaTime());
        time_.SetInFixedStep(false);
        routines_.Tick(RoutineScheduler::Phase::FixedStep);
    }
}

void World::RunUpdates() {
    RunPhase(updateList_, &Component::updateSlot_, &Component::wantsUpdate_, "Update",
             [](Component* c) { c->Update(); });
}

void World::RunAfterUpdates() {
    RunPhase(afterUpdateList_, &Component::afterUpdateSlot_, &Component::wantsAfterUpdate_, "AfterUpdate",
             [](Component* c) { c->AfterUpdate(); });
}

// ---------------------------------------------------------------- objects

GameObject* World::CreateGameObject(std::string name, Transform* parent, bool active) {
    auto owned = std::unique_ptr<GameObject>(new GameObject(*this, std::move(name)));
    GameObject* go = owned.get();
    // A child takes its parent's scene; a root asks the scene manager.
    go->sceneHandle_ = parent ? parent->gameObject()->sceneHandle_ : scenes_->SceneForNewObject();
    go->activeSelf_ = active;
    // An object that is active itself but sits under an inactive parent begins inactive in the
    // hierarchy.
    go->activeInHierarchy_ = active && (!parent || parent->gameObject()->activeInHierarchy_);
    // The Transform is wired up here without OnComponentAttached, so it is in no phase list.
    // Setting created_ keeps ActivateComponent from calling OnCreate on it.
    auto t = std::make_unique<Transform>();
    t->gameObject_ = go;
    t->componentType_ = &ComponentType::Of<Transform>();
    t->created_ = true;
    t->active_ = go->activeInHierarchy_;
    go->transform_ = t.get();
    go->components_.push_back(std::move(t));
    if (parent) {
        go->transform_->parent_ = parent;
        parent->children_.push_back(go->transform_);
    }
    // Lets DestroyNow find the owning slot without a search.
    go->worldIndex_ = static_cast<int>(objects_.size());
    objects_.push_back(std::move(owned));
    ++liveObjects_;
    return go;
}

std::vector<GameObject*> World::RootObjectsOf(int sceneHandle) const {
    std::vector<GameObject*> out;
    // Inactive roots and those waiting for destruction are included, unlike in FindGameObject.
    for (const auto& go : objects_)
        if (go && go->sceneHandle_ == sceneHandle && !go->transform_->parent_) out.push_back(go.get());
    return out;
}

GameObject* World::FindGameObject(const std::string& name) const {
    for (const auto& go : objects_)
        if (go && !go->destroying_ && go->activeInHierarchy_ && go->name() == name) return go.get();
    return nullptr;
}

void World::OnComponentAttached(Component* c) {
    c->worldIndex_ = static_cast<int>(behaviours_.size());
    behaviours_.push_back(c);
    // A phase list is joined only if the component wants that phase. The stored slot lets
    // RemoveFromLists clear the entry directly.
    auto join = [c](std::vector<Component*>& list, int& slot, bool wants) {
        if (!wants) return;
        slot = static_cast<int>(list.size());
        list.push_back(c);
    };
    join(updateList_, c->updateSlot_, c->wantsUpdate_);
    join(physicsList_, c->physicsSlot_, c->wantsPhysicsStep_);
    join(afterUpdateList_, c->afterUpdateSlot_, c->wantsAfterUpdate_);
    c->startSlot_ = static_cast<int>(pendingStart_.size());
    pendingStart_.push_back(c);
    startsWaiting_ = true;
    // Comes last because OnCreate may destroy the component, and its entries must be in place by
    // then to be cleared.
    if (c->gameObject_->activeInHierarchy_) ActivateComponent(c);
}

void World::ActivateComponent(Component* c) {
    Ref<Component> alive(c);
    // OnCreate runs once, when the component is first found on an active object, even if it is
    // disabled; OnActivate also needs it enabled.
    if (!c->created_) {
        c->created_ = true;
        Guard(c, "OnCreate", [c] { c->OnCreate(); });
        if (!alive) return;
    }
    // Everything is tested again, as OnCreate may have disabled the component or deactivated its
    // object.
    if (c->enabled_ && !c->active_ && !c->destroying_ && c->gameObject_->activeInHierarchy_) {
        // Set before the call, so a component that disables itself in OnActivate still gets its
        // OnDeactivate.
        c->active_ = true;
        if (!c->started_) startsWaiting_ = true;
        Guard(c, "OnActivate", [c] { c->OnActivate(); });
    }
}

void World::DeactivateComponent(Component* c) {
    if (!c->active_) return;
    c->active_ = false;
    // Stops routines before the handler runs. Destruction stops them once more later, which
    // catches those started from OnDeactivate or OnDestroyed.
    routines_.StopAllFor(c);
    Guard(c, "OnDeactivate", [c] { c->OnDeactivate(); });
}

// The walks visit what was there when they reached an object, held as handles on a shared stack, so a
// handler that changes the tree (or walks another one) neither breaks the walk nor is met destroyed. The
// stack is the World's own: a walk that nests pushes above the outer one, and activating and deactivating
// allocate nothing once it has grown.
size_t World::PushWalk(GameObject* go, bool components, bool children) {
    // Callers cut the stack back to this base when done, and read entries by index because a
    // nested walk may reallocate it.
    const size_t base = walk_.size();
    if (components)
        for (const auto& c : go->components_) walk_.emplace_back(c.get());
    if (children)
        for (Transform* child : go->transform_->children_) walk_.emplace_back(child);
    return base;
}

void World::ActivateTree(GameObject* go) {
    Ref<GameObject> self(go);
    // Set before any handler runs: ActivateComponent requires it, and a component attached by a
    // handler is then activated at once.
    go->activeInHierarchy_ = true;
    // The components first; the children as they are once the components have been activated.
    const size_t base = PushWalk(go, true, false);
    for (size_t i = base, end = walk_.size(); i < end; ++i) {
        // A handler may destroy or deactivate the object; the components not yet reached are then
        // left alone.
        if (!self || !go->activeInHierarchy_) break;
        if (Component* c = walk_[i].get()) ActivateComponent(c);
    }
    walk_.resize(base);
    if (!self || !go->activeInHierarchy_) return;
    PushWalk(go, false, true);
    for (size_t i = base, end = walk_.size(); i < end; ++i) {
        if (!self || !go->activeInHierarchy_) break;
        auto* child = static_cast<Transform*>(walk_[i].get());
        // A child that a handler moved elsewhere was already brought in line by OnParentChanged.
        if (!child || child->parent_ != go->transform_) continue;
        GameObject* cg = child->gameObject();
        // A child switched off by its own flag stays off, with everything below it; one that a
        // handler already activated isn't walked twice.
        if (cg->activeSelf_ && !cg->activeInHierarchy_) ActivateTree(cg);
    }
    walk_.resize(base);
}

void World::DeactivateTree(GameObject* go) {
    Ref<GameObject> self(go);
    // Children first, then the object itself.
    const size_t base = PushWalk(go, false, true);
    const size_t end = walk_.size();
    for (size_t i = base; i < end && self; ++i) {
        auto* child = static_cast<Transform*>(walk_[i].get());
        if (!child || child->parent_ != go->transform_) continue;
        if (child->gameObject()->activeInHierarchy_) DeactivateTree(child->gameObject());
    }
    walk_.resize(base);
    if (!self) return;
    // Cleared after the children are done, so this object still counts as active while their
    // OnDeactivate handlers run.
    go->activeInHierarchy_ = false;
    PushWalk(go, true, false);
    const size_t last = walk_.size();
    for (size_t i = base; i < last; ++i) {
        // If a handler switches the object back on, the remaining components keep running.
        if (!self || go->activeInHierarchy_) break;
        if (Component* c = walk_[i].get()) DeactivateComponent(c);
    }
    walk_.resize(base);
}

void World::SetActive(GameObject* go, bool value) {
    if (go->activeSelf_ == value) return;
    go->activeSelf_ = value;
    Transform* parent = go->transform_->parent_;
    bool parentActive = !parent || parent->gameObject()->activeInHierarchy_;
    // Under an inactive parent only the object's own flag changes; ActivateTree reads it when the
    // parent comes on.
    if (!parentActive) return;
    if (value)
        ActivateTree(go);
    else
        DeactivateTree(go);
}

void World::SetEnabled(Component* c, bool value) {
    if (c->enabled_ == value) return;
    c->enabled_ = value;
    if (value) {
        // On an inactive object just the flag is recorded, and ActivateComponent reads it once the
        // object is activated.
        if (c->gameObject_->activeInHierarchy_) ActivateComponent(c);
    } else {
        DeactivateComponent(c);
    }
}

// A child lives in its parent's scene.
void World::SetSceneOfTree(Transform* t, int sceneHandle) {
    t->gameObject()->sceneHandle_ = sceneHandle;
    for (Transform* c : t->children_) SetSceneOfTree(c, sceneHandle);
}

void World::OnParentChanged(GameObject* go) {
    for (size_t i = 0; i < systems_.size(); ++i) systems_[i]->OnParentChanged(*go);
    Transform* parent = go->transform_->parent_;
    if (parent) SetSceneOfTree(go->transform_, parent->gameObject()->sceneHandle_);
    // Moving an object under an inactive parent turns it off and moving it out again turns it on,
    // with activeSelf_ unchanged.
    bool shouldBeActive = go->activeSelf_ && (!parent || parent->gameObject()->activeInHierarchy_);
    if (shouldBeActive && !go->activeInHierarchy_)
        ActivateTree(go);
    else if (!shouldBeActive && go->activeInHierarchy_)
        DeactivateTree(go);
}

// ---------------------------------------------------------------- destruction

void World::Destroy(Object* obj, float delay) {
    if (!obj) return;
    if (delay > 0.0f) {
        // Held as a Ref, so an object destroyed in the meantime comes out as null and is ignored.
        // It isn't marked as destroying yet, so an undelayed Destroy still takes effect before the
        // time is up.
        delayedDestroys_.push_back({Ref<Object>(obj), time_.timeAsDouble() + delay});
        return;
    }
    if (auto* go = dynamic_cast<GameObject*>(obj)) {
        if (go->destroying_) return;
        // Keeps the object from being queued twice and hides it from FindGameObject while it
        // waits.
        go->destroying_ = true;
    } else if (auto* c = dynamic_cast<Component*>(obj)) {
        if (dynamic_cast<Transform*>(c)) {
            Log::Error("Can't destroy the Transform of '" + c->gameObject()->name() +
                       "'; destroy the object instead");
            return;
        }
        if (c->destroying_) return;
        c->destroying_ = true;
    } else {
        Log::Warning("Destroy: only objects and components are destroyed by the World");
        return;
    }
    // Queued as a Ref because the object may be freed before the flush, for instance along with
    // its parent.
    destroyQueue_.emplace_back(obj);
}

void World::DestroyImmediate(Object* obj) {
    if (!obj) return;
    if (auto* go = dynamic_cast<GameObject*>(obj))
        DestroyNow(go);
    else if (auto* c = dynamic_cast<Component*>(obj)) {
        // Here a Transform stands for its whole object, whereas Destroy refuses it.
        if (dynamic_cast<Transform*>(c))
            DestroyNow(c->gameObject());
        else
            DestroyComponentNow(c);
    }
}

void World::FlushDestroys() {
    const double now = time_.timeAsDouble();
    for (size_t i = 0; i < delayedDestroys_.size();) {
        if (delayedDestroys_[i].at <= now + 1e-6) {
            // Due entries pass through Destroy into the queue, so they are destroyed in this same
            // flush.
            Destroy(delayedDestroys_[i].target.get());
            delayedDestroys_.erase(delayedDestroys_.begin() + static_cast<long>(i));
        } else {
            ++i;
        }
    }
    // OnDestroyed may destroy further objects; keep going until the queue is empty.
    while (!destroyQueue_.empty()) {
        std::vector<Ref<Object>> batch;
        // Swapped out because handlers append to destroyQueue_, which could invalidate an
        // iteration over it. The next round takes what this one queued.
        batch.swap(destroyQueue_);
        for (auto& r : batch) {
            Object* obj = r.get();
            if (!obj) continue;
            if (auto* go = dynamic_cast<GameObject*>(obj))
                DestroyNow(go);
            else if (auto* c = dynamic_cast<Component*>(obj))
                DestroyComponentNow(c);
        }
    }
}

void World::DestroyNow(GameObject* go) {
    Ref<GameObject> self(go);
    // Set here as well, since children, scene unloading and DestroyImmediate arrive without
    // passing through Destroy.
    go->destroying_ = true;
    // The whole tree is deactivated before anything in it is destroyed, so OnDeactivate handlers
    // can still reach parents and siblings.
    if (go->activeInHierarchy_) DeactivateTree(go);
    if (!self) return;
    for (auto& child : Snapshot(go->transform_->children_))
        if (child) DestroyNow(child->gameObject());
    if (!self) return;
    for (auto& c : SnapshotComponents(*go)) {
        if (!self) return;
        // A component whose OnCreate never ran gets no OnDestroyed, so the two stay paired.
        if (c && c->created_ && c.get() != go->transform_) {
            c->destroying_ = true;
            Component* raw = c.get();
            Guard(raw, "OnDestroyed", [raw] { raw->OnDestroyed(); });
        }
    }
    if (!self) return;
    // The lists and routines must forget the components before these are freed with the object.
    for (const auto& c : go->components_) {
        RemoveFromLists(c.get());
        routines_.StopAllFor(c.get());
    }
    // Children added while it was being destroyed become roots rather than dangle.
    for (Transform* orphan : std::vector<Transform*>(go->transform_->children_)) orphan->DetachFromParent();
    go->transform_->DetachFromParent();
    const int index = go->worldIndex_;
    if (index >= 0 && index < static_cast<int>(objects_.size()) &&
        objects_[static_cast<size_t>(index)].get() == go) {
        // Frees the object with its components, so go is dead from here on. The slot stays as a
        // null until CompactLists, which keeps index loops over objects_ in place.
        objects_[static_cast<size_t>(index)].reset();
        --liveObjects_;
        needsCompact_ = true;
    }
}

void World::DestroyComponentNow(Component* c) {
    Ref<Component> alive(c);
    c->destroying_ = true;
    DeactivateComponent(c);
    // OnDeactivate may itself have destroyed the component, and so may OnDestroyed below.
    if (!alive) return;
    if (c->created_) Guard(c, "OnDestroyed", [c] { c->OnDestroyed(); });
    if (!alive) return;
    RemoveFromLists(c);
    routines_.StopAllFor(c);
    GameObject* go = c->gameObject_;
    auto& comps = go->components_;
    // Searched for after the handlers, which may have added or removed components. Erasing the
    // owning pointer frees c.
    auto it = std::find_if(comps.begin(), comps.end(), [c](const auto& p) { return p.get() == c; });
    if (it != comps.end()) comps.erase(it);
}

void World::RemoveFromLists(Component* c) {
    // The slot must still hold this component, so a second call, or a slot of -1, changes nothing.
    if (c->worldIndex_ >= 0 && c->worldIndex_ < static_cast<int>(behaviours_.size()) &&
        behaviours_[static_cast<size_t>(c->worldIndex_)] == c) {
        behaviours_[static_cast<size_t>(c->worldIndex_)] = nullptr;
        needsCompact_ = true;
    }
    c->worldIndex_ = -1;
    auto drop = [&](std::vector<Component*>& list, int& slot) {
        if (slot >= 0 && slot < static_cast<int>(list.size()) && list[static_cast<size_t>(slot)] == c) {
            list[static_cast<size_t>(slot)] = nullptr;
            needsCompact_ = true;
        }
        slot = -1;
    };
    drop(updateList_, c->updateSlot_);
    drop(physicsList_, c->physicsSlot_);
    drop(afterUpdateList_, c->afterUpdateSlot_);
    // Dropped without marking the lists for compaction: RunStarts compacts its own list.
    if (c->startSlot_ >= 0 && c->startSlot_ < static_cast<int>(pendingStart_.size()) &&
        pendingStart_[static_cast<size_t>(c->startSlot_)] == c)
        pendingStart_[static_cast<size_t>(c->startSlot_)] = nullptr;
    c->startSlot_ = -1;
}

void World::CompactLists() {
    if (!needsCompact_) return;
    needsCompact_ = false;
    // Relative order is kept and the slots are renumbered: A, null, B becomes A, B, and B's index
    // drops from 2 to 1. This runs after the frame's phases because moving entries during a walk
    // would skip components.
    behaviours_.erase(std::remove(behaviours_.begin(), behaviours_.end(), nullptr), behaviours_.end());
    for (size_t i = 0; i < behaviours_.size(); ++i) behaviours_[i]->worldIndex_ = static_cast<int>(i);
    auto compact = [](std::vector<Component*>& list, int Component::*slot) {
        list.erase(std::remove(list.begin(), list.end(), nullptr), list.end());
        for (size_t i = 0; i < list.size(); ++i) list[i]->*slot = static_cast<int>(i);
    };
    compact(updateList_, &Component::updateSlot_);
    compact(physicsList_, &Component::physicsSlot_);
    compact(afterUpdateList_, &Component::afterUpdateSlot_);
    objects_.erase(std::remove(objects_.begin(), objects_.end(), nullptr), objects_.end());
    for (size_t i = 0; i < objects_.size(); ++i) objects_[i]->worldIndex_ = static_cast<int>(i);
}

void World::DestroySceneObjects(int sceneHandle) {
    // Roots are enough, since DestroyNow takes their children along. A root already destroyed by
    // an earlier one's handler reads as empty.
    for (auto& root : Snapshot(RootObjectsOf(sceneHandle)))
        if (root) DestroyNow(root.get());
}

// ---------------------------------------------------------------- app notifications

void World::SendAppPause(bool paused) {
    auto all = Snapshot(behaviours_);
    // Inactive components are told too, provided their OnCreate has run; those added by a handler
    // are not in the snapshot.
    for (auto& c : all)
        if (c && c->created_) Guard(c.get(), "OnAppPause", [&] { c->OnAppPause(paused); });
}

void World::SendAppQuit() {
    auto all = Snapshot(behaviours_);
    for (auto& c : all)
        if (c && c->created_) Guard(c.get(), "OnAppQuit", [&] { c->OnAppQuit(); });
}

void World::ReportException(const Component* component, const char* what, std::exception_ptr error) {
    std::string reason = "unknown exception";
    try {
        // Rethrown to get at the message; anything not derived from std::exception keeps the
        // default text.
        if (error) std::rethrow_exception(error);
    } catch (const std::exception& e) {
        reason = e.what();
    } catch (...) {
    }
    // Stands when the caller passes null, as RunPhase does once the component has left its list.
    std::string who = "a destroyed component";
    if (component) {
        who = ShortTypeName(typeid(*component));
        if (component->gameObject()) who += " on '" + component->gameObject()->name() + "'";
    }
    Log::Error("Exception in " + who + " during " + what + ": " + reason);
}

}  // namespace engine
