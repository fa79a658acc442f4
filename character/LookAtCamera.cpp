/*
 * Turns its object toward the main camera's position each frame; while there is no main camera,
 * the rotation stays as it was.
 */
#include "character/LookAtCamera.h"

#include "engine/object/GameObject.h"
#include "engine/object/Transform.h"

namespace Orv::CharacterSystem {

void LookAtCamera::Update() {
    engine::Camera* camera = camera_.get();
    if (!camera || !camera->enabled() || !camera->gameObject()->CompareTag(engine::Camera::kMainCameraTag)) {
        camera = engine::Camera::main();
        camera_ = camera;
    }
    if (camera) transform()->LookAt(camera->transform()->position());
}

}  // namespace Orv::CharacterSystem
