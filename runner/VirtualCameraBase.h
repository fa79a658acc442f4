#pragma once
// A virtual camera of the level that the camera manager can switch to. It registers with the manager while
// active (only when the managers are loaded); each subclass switches to itself on one game moment.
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

  private:
    engine::VirtualCamera* _virtualCamera = nullptr;
};

// Shown while the level waits for the first press.
class VirtualCameraInitial : public VirtualCameraBase {
  public:
    void OnActivate() override;
    void OnDeactivate() override;
};

// Shown during the run.
class VirtualCameraRunner : public VirtualCameraBase {
  public:
    void OnActivate() override;
    void OnDeactivate() override;
};

// Shown for the end-of-track sequence.
class VirtualCameraEndGame : public VirtualCameraBase {
  public:
    void OnActivate() override;
    void OnDeactivate() override;
};
