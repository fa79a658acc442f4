#include "character/LookAtCamera.h"

#include "engine/object/Transform.h"
#include "engine/render/Camera.h"

namespace Orv::CharacterSystem {

void LookAtCamera::Update() {
    if (engine::Camera* camera = engine::Camera::main()) transform()->LookAt(camera->transform()->position());
}

}  // namespace Orv::CharacterSystem
