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
    if (!Managers::Instance()) return;
    if (CameraManager* manager = CameraManager::Instance()) manager->AddCamera(this);
}

void VirtualCameraBase::OnDeactivate() {
    if (!Managers::Instance()) return;
    if (CameraManager* manager = CameraManager::Instance()) manager->RemoveCamera(this);
}

void VirtualCameraInitial::OnActivate() {
    VirtualCameraBase::OnActivate();
    if (!Managers::Instance()) return;
    if (SceneController* scenes = SceneController::Instance())
        scenes->OnSceneLoaded.AddListener<VirtualCameraBase>(this, &VirtualCameraInitial::ActivateCamera);
}

void VirtualCameraInitial::OnDeactivate() {
    VirtualCameraBase::OnDeactivate();
    if (!Managers::Instance()) return;
    if (SceneController* scenes = SceneController::Instance())
        scenes->OnSceneLoaded.RemoveListener<VirtualCameraBase>(this, &VirtualCameraInitial::ActivateCamera);
}

void VirtualCameraRunner::OnActivate() {
    VirtualCameraBase::OnActivate();
    if (!Managers::Instance()) return;
    if (LevelManager* levels = LevelManager::Instance())
        levels->OnLevelStart.AddListener<VirtualCameraBase>(this, &VirtualCameraRunner::ActivateCamera);
}

void VirtualCameraRunner::OnDeactivate() {
    VirtualCameraBase::OnDeactivate();
    if (!Managers::Instance()) return;
    if (LevelManager* levels = LevelManager::Instance())
        levels->OnLevelStart.RemoveListener<VirtualCameraBase>(this, &VirtualCameraRunner::ActivateCamera);
}

void VirtualCameraEndGame::OnActivate() {
    VirtualCameraBase::OnActivate();
    if (!Managers::Instance()) return;
    EventManager::OnEndGameStart.AddListener<VirtualCameraBase>(this, &VirtualCameraEndGame::ActivateCamera);
}

void VirtualCameraEndGame::OnDeactivate() {
    VirtualCameraBase::OnDeactivate();
    if (!Managers::Instance()) return;
    EventManager::OnEndGameStart.RemoveListener<VirtualCameraBase>(this,
                                                                   &VirtualCameraEndGame::ActivateCamera);
}
