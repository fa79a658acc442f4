#pragma once
// A virtual camera of the level that the camera manager can switch to. It registers with the manager while
// active (only when the managers are loaded); each subclass switches to itself on one game moment.
#include "engine/event/Subscriptions.h"
#include "engine/object/Component.h"

namespace engine {
class VirtualCamera;
}

class VirtualCameraBase : public engine::Component {
  public:
    static constexpr float BLEND_DURATION = 0.5f;

    engine::VirtualCamera* Camera();

    void OnActivate() override;
    void OnDeactivate() override;

  protected:
    virtual void ActivateCamera();
    // The game moment the camera switches on; added on activation while the managers are loaded.
    virtual void Subscribe(engine::Subscriptions&) {}

  private:
    engine::VirtualCamera* _virtualCamera = nullptr;
    engine::Subscriptions subs_;
};

// Shown while the level waits for the first press.
class VirtualCameraInitial : public VirtualCameraBase {
  protected:
    void Subscribe(engine::Subscriptions& subs) override;
};

// Shown during the run.
class VirtualCameraRunner : public VirtualCameraBase {
  protected:
    void Subscribe(engine::Subscriptions& subs) override;
};

// Shown for the end-of-track sequence.
class VirtualCameraEndGame : public VirtualCameraBase {
  protected:
    void Subscribe(engine::Subscriptions& subs) override;
};
