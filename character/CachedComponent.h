#pragma once
// A component lookup that stands for "look it up again on every access": it keeps what it found and looks
// again whenever that one is gone or being destroyed, or when nothing was found, so a replaced brain or
// controller is seen at once, without a search of the object every frame.
#include "engine/object/Component.h"
#include "engine/object/Object.h"

namespace Orv::CharacterSystem {

template <class T>
class CachedComponent {
  public:
    T* Get(const engine::Component& owner) {
        engine::Component* held = component_.get();
        if (!held || held->isDestroying()) {
            found_ = owner.GetComponent<T>();
            component_ = found_ ? dynamic_cast<engine::Component*>(found_) : nullptr;
        }
        return found_;
    }

  private:
    engine::Ref<engine::Component> component_;
    T* found_ = nullptr;
};

}  // namespace Orv::CharacterSystem
