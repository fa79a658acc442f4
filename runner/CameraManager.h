#pragma once
// Switches the level's virtual cameras by priority: the camera to show gets 11, every other registered
// camera 10, and the brain blends to it with an ease in and out. The list empties whenever a scene starts
// loading; the next level's cameras register again as they activate.
#include <vector>

#include "core/Singleton.h"
#include "engine/event/Subscriptions.h"
#include "engine/object/Object.h"

class CameraBrain;
class VirtualCameraBase;

class CameraManager : public Orv::Utilities::Singleton<CameraManager> {
  public:
    static constexpr int DEFAULT_PRIORITY_VALUE = 10;
    static constexpr int ACTIVE_PRIORITY_VALUE = 11;

    std::vector<engine::Ref<VirtualCameraBase>> VirtualCameras;
    engine::Ref<::CameraBrain> CameraBrain;

    void AddCamera(VirtualCameraBase* camera);
    void RemoveCamera(VirtualCameraBase* camera);
    void ActivateCamera(VirtualCameraBase* virtualCamera, float blendTime);
    VirtualCameraBase* CurrentActiveCamera() const { return _currentActiveCamera.get(); }

    void OnActivate() override;
    void OnDeactivate() override { subs_.Clear(); }

  private:
    void ResetList() { VirtualCameras.clear(); }

    engine::Ref<VirtualCameraBase> _currentActiveCamera;
    engine::Subscriptions subs_;
};
