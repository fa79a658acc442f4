#pragma once
// Points every virtual camera of the loaded scenes at this object's child "Graphic" while it is active.
#include "core/InterfaceBase.h"

namespace Orv::CameraSystem {

// What the cameras aim at: a component whose transform they can use.
class ICameraTarget : public IComponent {};

class CameraTarget : public InterfaceBase, public ICameraTarget {
  public:
    static constexpr const char* kGraphicChild = "Graphic";

    // One answer for both interface paths.
    engine::GameObject* gameObject() const override { return InterfaceBase::gameObject(); }
    engine::Transform* transform() const override { return InterfaceBase::transform(); }
    engine::Component* component() override { return InterfaceBase::component(); }
    bool isDestroyed() const override { return InterfaceBase::isDestroyed(); }

    void SubToCamera();
    void UnSubToCamera();

    void OnActivate() override;
    void OnDeactivate() override;
};

}  // namespace Orv::CameraSystem
