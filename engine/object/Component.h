#pragma once
// A behaviour attached to a GameObject. Lifecycle hooks are called by the World in a fixed order:
//   OnCreate, OnActivate when an active object gets the component (or is first activated);
//   BeforeFirstFrame once before the first Update;
//   per frame: PhysicsStep and the physics messages (each fixed step) -> Update -> routines -> tweens
//   -> AfterUpdate;
//   OnDeactivate on deactivation and before OnDestroyed.
#include <functional>
#include <type_traits>
#include <vector>

#include "engine/object/ComponentType.h"
#include "engine/object/Object.h"
#include "engine/routine/Routine.h"

namespace engine {

class GameObject;
class Transform;
class World;
class Collider;
struct Collision;

class Component : public Object {
  public:
    Component() = default;
    ~Component() override = default;

    GameObject* gameObject() const { return gameObject_; }
    Transform* transform() const;
    World& world() const;

    bool enabled() const { return enabled_; }
    void SetEnabled(bool value);
    // Enabled and on an object that is active in the hierarchy.
    bool isActiveAndEnabled() const { return active_; }
    // True once Destroy has been requested (the object still exists until the end of the frame).
    bool isDestroying() const { return destroying_; }

    // This component as a T (its own class, a base or an interface of it), or nullptr.
    template <class T>
    T* As() {
        if constexpr (std::is_base_of_v<T, Component>)
            return this;
        else
            return componentType_ ? componentType_->Cast<T>(this) : dynamic_cast<T*>(this);
    }
    template <class T>
    const T* As() const {
        return const_cast<Component*>(this)->As<T>();
    }

    template <class T>
    T* GetComponent() const;
    template <class T>
    std::vector<T*> GetComponents() const;
    template <class T>
    T* GetComponentInChildren(bool includeInactive = false) const;
    template <class T>
    T* GetComponentInParent() const;

    // Starts (or resumes, for a stopped routine) a timed routine hosted by this component. The routine runs
    // at once up to its first wait. It stops when this component is deactivated or destroyed.
    Routine StartRoutine(Routine routine);
    void StopRoutine(const Routine& routine);
    void StopAllRoutines();
    // Calls `action` once after `delay` seconds of game time, unless this component is deactivated first.
    void Invoke(std::function<void()> action, float delay);
    void CancelInvoke();

    // Lifecycle hooks; see the header comment for the order.
    virtual void OnCreate() {}
    virtual void OnActivate() {}
    virtual void BeforeFirstFrame() {}
    virtual void Update() { wantsUpdate_ = false; }
    virtual void PhysicsStep() { wantsPhysicsStep_ = false; }
    virtual void AfterUpdate() { wantsAfterUpdate_ = false; }
    virtual void OnDeactivate() {}
    virtual void OnDestroyed() {}
    virtual void OnAppPause(bool /*paused*/) {}
    virtual void OnAppQuit() {}

    // Physics messages, delivered after each physics step to the components of a collider's object and of
    // its rigid body's object.
    virtual void OnTriggerEntered(Collider* /*other*/) {}
    virtual void OnTriggerLeft(Collider* /*other*/) {}
    virtual void OnCollided(const Collision& /*collision*/) {}

  private:
    friend class World;
    friend class GameObject;

    GameObject* gameObject_ = nullptr;
    ComponentType* componentType_ = nullptr;  // of its concrete class, set when it is added
    bool enabled_ = true;
    bool created_ = false;  // OnCreate has run
    bool started_ = false;  // BeforeFirstFrame has run
    bool active_ = false;   // OnActivate has run and OnDeactivate has not
    bool destroying_ = false;
    // Set as the component is added, from whether its class overrides each per-frame hook; the base
    // hooks also clear them when they run, so a component drops out of a phase it has nothing to do in.
    bool wantsUpdate_ = true;
    bool wantsPhysicsStep_ = true;
    bool wantsAfterUpdate_ = true;
    int worldIndex_ = -1;  // position in the World's behaviour list
    // Positions in the World's per-phase lists (-1 once the component dropped out of that phase).
    int updateSlot_ = -1;
    int physicsSlot_ = -1;
    int afterUpdateSlot_ = -1;
    int startSlot_ = -1;  // position in the list waiting for BeforeFirstFrame
};

}  // namespace engine
