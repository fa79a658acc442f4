/*
 * Registers this component with the camera manager on activation and finds the engine's brain on
 * first request.
 */
#include "runner/CameraBrain.h"

#include "core/Managers.h"
#include "engine/object/GameObject.h"
#include "engine/vcam/CameraBrain.h"
#include "runner/CameraManager.h"

engine::CameraBrain* CameraBrain::Brain() {
    // A failed lookup is not remembered, so the next call tries again.
    if (!_brain) _brain = GetComponent<engine::CameraBrain>();
    return _brain;
}

void CameraBrain::OnActivate() {
    if (!Managers::Instance()) return;
    if (CameraManager* manager = CameraManager::Instance()) manager->CameraBrain = this;
}
