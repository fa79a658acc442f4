/*
 * Ties each level camera's registration and its event subscription to the component's active time.
 * OnActivate adds the camera to CameraManager, then lets the subclass's Subscribe pick the event;
 * when that event is raised, ActivateCamera asks the manager to blend to this camera.
 */
#include "runner/VirtualCameraBase.h"

#include "core/EventManager.h"
#include "core/LevelManager.h"
#include "core/Managers.h"
#include "core/SceneController.h"
#include "engine/object/GameObject.h"
#include "engine/vcam/VirtualCamera.h"
#include "runner/CameraManager.h"

engine::VirtualCamera* VirtualCameraBase::Camera() {
    if (!_virtualCamera) _virtualCamera = GetComponent<engine::VirtualCamera>();
    return _virtualCamera;
}

void VirtualCameraBase::ActivateCamera() {
    if (CameraManager* manager = CameraManager::Instance()) manager->ActivateCamera(this, BLEND_DURATION);
}

void VirtualCameraBase::OnActivate() {
    if (!ManagersLoaded()) return;
    if (CameraManager* manager = CameraManager::Instance()) manager->AddCamera(this);
    Subscribe(subs_);
}

void VirtualCameraBase::OnDeactivate() {
    // Cleared before the managers check, so the subscriptions end even when the managers are no
    // longer loaded and a deactivated camera cannot switch itself on.
    subs_.Clear();
    if (!ManagersLoaded()) return;
    if (CameraManager* manager = CameraManager::Instance()) manager->RemoveCamera(this);
}

void VirtualCameraInitial::Subscribe(engine::Subscriptions& subs) {
    subs.Listen(SceneController::Instance(), &SceneController::OnSceneLoaded, this,
                &VirtualCameraInitial::ActivateCamera);
}

void VirtualCameraRunner::Subscribe(engine::Subscriptions& subs) {
    subs.Listen(LevelManager::Instance(), &LevelManager::OnLevelStart, this,
                &VirtualCameraRunner::ActivateCamera);
}

void VirtualCameraEndGame::Subscribe(engine::Subscriptions& subs) {
    subs.Listen(EventManager::OnEndGameStart, this, &VirtualCameraEndGame::ActivateCamera);
}
