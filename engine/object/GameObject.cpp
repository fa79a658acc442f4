/*
 * Builds objects, attaches their components and tears them down, while creation and activation
 * requests go to the World. Each object owns its components in a list with the Transform in slot
 * 0. The destructor and ReplaceTransform both rely on that slot.
 */
#include "engine/object/GameObject.h"

#include "engine/object/World.h"

namespace engine {

GameObject::GameObject(World& world, std::string name) : world_(&world) {
    SetName(std::move(name));
}

GameObject::~GameObject() {
    // The Transform goes last: other components may still read it while they are torn down.
    while (components_.size() > 1) components_.pop_back();
    components_.clear();
}

GameObject* GameObject::Create(std::string name, Transform* parent) {
    return World::Current().CreateGameObject(std::move(name), parent, true);
}

GameObject* GameObject::CreateInactive(std::string name, Transform* parent) {
    return World::Current().CreateGameObject(std::move(name), parent, false);
}

void GameObject::SetActive(bool value) {
    world_->SetActive(this, value);
}

Component* GameObject::Attach(std::unique_ptr<Component> c) {
    Component* raw = c.get();
    raw->gameObject_ = this;
    components_.push_back(std::move(c));
    // Comes last, so the World receives a component that already has its owner and its place in
    // the list.
    world_->OnComponentAttached(raw);
    return raw;
}

void GameObject::ReplaceTransform(std::unique_ptr<Transform> t) {
    Transform* old = transform_;
    t->gameObject_ = this;
    t->TakeOverFrom(*old);
    t->created_ = old->created_;
    t->active_ = old->active_;
    transform_ = t.get();
    // Assigning here destroys the old Transform, so its state and flags are taken over first and
    // transform_ already points at the new one.
    components_[0] = std::move(t);
    transform_->ParentChanged();
}

// Component members that need the full GameObject.
Transform* Component::transform() const {
    return gameObject_->transform();
}
World& Component::world() const {
    return gameObject_->world();
}
void Component::SetEnabled(bool value) {
    gameObject_->world().SetEnabled(this, value);
}

}  // namespace engine
