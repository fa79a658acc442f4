#pragma once
#include <memory>
#include <string>
#include <type_traits>
#include <vector>

#include "engine/object/Component.h"
#include "engine/object/Transform.h"
#include "engine/scene/Scene.h"

namespace engine {

namespace detail {
// Whether a class up to T overrides a per-frame hook: name lookup in T finds the hook declared in a class
// other than Component. A hook that T hides (declared private or protected) counts as overridden.
template <class C>
constexpr bool DeclaredBelowComponent(void (C::*)()) {
    return !std::is_same_v<C, Component>;
}
template <class T>
constexpr bool kOverridesUpdate = [] {
    if constexpr (requires { &T::Update; })
        return DeclaredBelowComponent(&T::Update);
    else
        return true;
}();
template <class T>
constexpr bool kOverridesPhysicsStep = [] {
    if constexpr (requires { &T::PhysicsStep; })
        return DeclaredBelowComponent(&T::PhysicsStep);
    else
        return true;
}();
template <class T>
constexpr bool kOverridesAfterUpdate = [] {
    if constexpr (requires { &T::AfterUpdate; })
        return DeclaredBelowComponent(&T::AfterUpdate);
    else
        return true;
}();
}  // namespace detail

// A named node of a scene: a Transform plus components, in the order they were added.
class GameObject final : public Object {
  public:
    // Creates an active object in the active scene (or under `parent`, in the parent's scene).
    static GameObject* Create(std::string name = "GameObject", Transform* parent = nullptr);
    // Same, but starts inactive: a builder adds its components, then activates it once they all exist.
    static GameObject* CreateInactive(std::string name, Transform* parent = nullptr);
    ~GameObject() override;

    Transform* transform() const { return transform_; }
    World& world() const { return *world_; }
    Scene scene() const { return Scene(sceneHandle_); }

    bool activeSelf() const { return activeSelf_; }
    bool activeInHierarchy() const { return activeInHierarchy_; }
    void SetActive(bool value);

    const std::string& tag() const { return tag_; }
    void SetTag(std::string t) { tag_ = std::move(t); }
    bool CompareTag(const std::string& t) const { return tag_ == t; }
    int layer() const { return layer_; }
    void SetLayer(int l) { layer_ = l; }
    // Name of the template this object was instantiated from, empty otherwise.
    const std::string& templateName() const { return templateName_; }
    void SetTemplateName(std::string n) { templateName_ = std::move(n); }
    bool isDestroying() const { return destroying_; }

    template <class T, class... Args>
    T* AddComponent(Args&&... args);
    template <class T>
    T* GetComponent() const;
    template <class T>
    std::vector<T*> GetComponents() const;
    template <class T>
    T* GetComponentInChildren(bool includeInactive = false) const;
    template <class T>
    std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const;
    template <class T>
    T* GetComponentInParent() const;
    // Calls `f(T*)` for each component that is a T, in order, without gathering them first.
    template <class T, class F>
    void ForEachComponent(F&& f) const;

    const std::vector<std::unique_ptr<Component>>& components() const { return components_; }

  private:
    friend class World;
    friend class Component;
    explicit GameObject(World& world, std::string name);
    Component* Attach(std::unique_ptr<Component> c);
    void ReplaceTransform(std::unique_ptr<Transform> t);
    template <class T>
    void CollectInChildren(std::vector<T*>& out, bool includeInactive) const;

    World* world_;
    Transform* transform_ = nullptr;
    std::vector<std::unique_ptr<Component>> components_;
    std::string tag_ = "Untagged";
    std::string templateName_;
    int layer_ = 0;
    int sceneHandle_ = 0;
    int worldIndex_ = -1;
    bool activeSelf_ = true;
    bool activeInHierarchy_ = true;
    bool destroying_ = false;
};

template <class T, class... Args>
T* GameObject::AddComponent(Args&&... args) {
    static_assert(std::is_base_of_v<Component, T>, "AddComponent needs a Component type");
    auto c = std::make_unique<T>(std::forward<Args>(args)...);
    T* raw = c.get();
    c->componentType_ = &ComponentType::Of<T>();
    // A class that keeps the base's per-frame hook never joins that phase's list: the walk over a phase
    // then passes only classes that do something in it, whatever waits in pools.
    c->wantsUpdate_ = detail::kOverridesUpdate<T>;
    c->wantsPhysicsStep_ = detail::kOverridesPhysicsStep<T>;
    c->wantsAfterUpdate_ = detail::kOverridesAfterUpdate<T>;
    if constexpr (std::is_base_of_v<Transform, T>) {
        ReplaceTransform(std::move(c));
    } else {
        Attach(std::move(c));
    }
    return raw;
}

template <class T>
T* GameObject::GetComponent() const {
    for (const auto& c : components_)
        if (!c->isDestroying())
            if (T* t = c->template As<T>()) return t;
    return nullptr;
}

template <class T>
std::vector<T*> GameObject::GetComponents() const {
    std::vector<T*> out;
    ForEachComponent<T>([&out](T* t) { out.push_back(t); });
    return out;
}

template <class T, class F>
void GameObject::ForEachComponent(F&& f) const {
    for (const auto& c : components_)
        if (!c->isDestroying())
            if (T* t = c->template As<T>()) f(t);
}

template <class T>
void GameObject::CollectInChildren(std::vector<T*>& out, bool includeInactive) const {
    if (!includeInactive && !activeInHierarchy_) return;
    ForEachComponent<T>([&out](T* t) { out.push_back(t); });
    for (Transform* child : transform_->children())
        child->gameObject()->CollectInChildren(out, includeInactive);
}

template <class T>
T* GameObject::GetComponentInChildren(bool includeInactive) const {
    if (!includeInactive && !activeInHierarchy_) return nullptr;
    if (T* t = GetComponent<T>()) return t;
    for (Transform* child : transform_->children())
        if (T* t = child->gameObject()->GetComponentInChildren<T>(includeInactive)) return t;
    return nullptr;
}

template <class T>
std::vector<T*> GameObject::GetComponentsInChildren(bool includeInactive) const {
    std::vector<T*> out;
    CollectInChildren(out, includeInactive);
    return out;
}

template <class T>
T* GameObject::GetComponentInParent() const {
    for (Transform* t = transform_; t; t = t->parent())
        if (T* c = t->gameObject()->GetComponent<T>()) return c;
    return nullptr;
}

template <class T>
T* Component::GetComponent() const {
    return gameObject_->GetComponent<T>();
}
template <class T>
std::vector<T*> Component::GetComponents() const {
    return gameObject_->GetComponents<T>();
}
template <class T>
T* Component::GetComponentInChildren(bool includeInactive) const {
    return gameObject_->GetComponentInChildren<T>(includeInactive);
}
template <class T>
T* Component::GetComponentInParent() const {
    return gameObject_->GetComponentInParent<T>();
}

}  // namespace engine
