/*
 * Lets a component be used through an interface that does not derive from the engine's component
 * class, and remembers its destruction in a flag.
 */
#pragma once
#include "engine/object/GameObject.h"

namespace Orv {

// For components that other code holds through an interface reference.
class IComponent {
public:
    virtual ~IComponent() = default;
    virtual engine::GameObject* gameObject() const = 0;
    virtual engine::Transform* transform() const = 0;
    virtual engine::Component* component() = 0;
    virtual bool isDestroyed() const = 0;
};

class InterfaceBase : public engine::Component, public IComponent {
public:
    // The qualified call reaches the engine's own method; unqualified, it would call itself
    // without end.
    engine::GameObject* gameObject() const override { return engine::Component::gameObject(); }
    engine::Transform* transform() const override { return engine::Component::transform(); }
    engine::Component* component() override { return this; }
    bool isDestroyed() const override { return isDestroyed_; }
    void SetIsDestroyed(bool value) { isDestroyed_ = value; }

    void OnDestroyed() override { isDestroyed_ = true; }

private:
    bool isDestroyed_ = false;
};

}  // namespace Orv
