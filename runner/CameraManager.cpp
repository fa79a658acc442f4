/*
 * Holds the registered virtual cameras and shows one by giving it the higher priority. Activation
 * sets the blend, raises the chosen camera, lowers the others in the list and then remembers the
 * choice.
 */
#include "runner/CameraManager.h"

#include <algorithm>

#include "core/SceneController.h"
#include "engine/vcam/CameraBrain.h"
#include "engine/vcam/VirtualCamera.h"
#include "runner/CameraBrain.h"
#include "runner/VirtualCameraBase.h"

void CameraManager::AddCamera(VirtualCameraBase* camera) {
    if (!camera) return;
    // RemoveCamera erases only the first match, so a duplicate entry would stay behind after it.
    if (std::any_of(VirtualCameras.begin(), VirtualCameras.end(),
                    [camera](const auto& c) { return c == camera; }))
        return;
    VirtualCameras.emplace_back(camera);
}

void CameraManager::RemoveCamera(VirtualCameraBase* camera) {
    auto it = std::find_if(VirtualCameras.begin(), VirtualCameras.end(),
                           [camera](const auto& c) { return c == camera; });
    if (it != VirtualCameras.end()) VirtualCameras.erase(it);
}

void CameraManager::ActivateCamera(VirtualCameraBase* virtualCamera, float blendTime) {
    // Asking for the current camera again changes nothing, not even the blend time.
    if (!virtualCamera || _currentActiveCamera == virtualCamera) return;
    // The blend is set before any priority changes, so that the switch below uses blendTime.
    if (::CameraBrain* brain = CameraBrain.get())
        if (engine::CameraBrain* engineBrain = brain->Brain())
            engineBrain->SetDefaultBlend({engine::BlendStyle::EaseInOut, blendTime});
    if (engine::VirtualCamera* cam = virtualCamera->Camera()) cam->SetPriority(ACTIVE_PRIORITY_VALUE);
    for (const auto& other : VirtualCameras) {
        VirtualCameraBase* c = other.get();
        // Entries that no longer give a camera are skipped, as is the one just raised.
        if (!c || c == virtualCamera) continue;
        if (engine::VirtualCamera* cam = c->Camera()) cam->SetPriority(DEFAULT_PRIORITY_VALUE);
    }
    _currentActiveCamera = virtualCamera;
}

void CameraManager::OnActivate() {
    subs_.Listen(SceneController::Instance(), &SceneController::OnSceneStartedLoading, this,
                 &CameraManager::ResetList);
}
