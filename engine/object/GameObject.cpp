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
    if (raw->messageHooks() != 0) {
        if (messageHooks_ == 0) firstHearing_ = static_cast<std::uint32_t>(components_.size() - 1);
        unsigned char heard = messageHooks_;
        Listeners sole = soleListeners_;
        AddListener(raw, heard, sole);
        SetMessageHooks(heard, sole);
    }
    world_->OnComponentAttached(raw);
    return raw;
}

void GameObject::RecountMessageHooks() {
    unsigned char all = 0;
    Listeners sole{};
    firstHearing_ = 0;
    for (size_t i = components_.size(); i-- > 0;) {
        Component* c = components_[i].get();
        if (c->messageHooks() != 0) {
            AddListener(c, all, sole);
            firstHearing_ = static_cast<std::uint32_t>(i);
        }
    }
    SetMessageHooks(all, sole);
}

void GameObject::AddListener(Component* c, unsigned char& heard, Listeners& sole) {
    const unsigned char hooks = c->messageHooks();
    // A hook nobody heard gets its first listener; one that somebody did now has several.
    for (int k = 0; k < 3; ++k)
        if (hooks & (1 << k)) sole[static_cast<size_t>(k)] = heard & (1 << k) ? nullptr : c;
    heard |= hooks;
}

void GameObject::SetMessageHooks(unsigned char hooks, const Listeners& sole) {
    if (hooks != messageHooks_ || sole != soleListeners_) ++hookEdits_;
    messageHooks_ = hooks;
    soleListeners_ = sole;
}

void GameObject::ReplaceTransform(std::unique_ptr<Transform> t) {
    Transform* old = transform_;
    t->gameObject_ = this;
    t->TakeOverFrom(*old);
    t->created_ = old->created_;
    t->active_ = old->active_;
    transform_ = t.get();
    components_[0] = std::move(t);
    RecountMessageHooks();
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
