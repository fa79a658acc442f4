/*
 * Follows the main camera along its own axes, changing position but not rotation; without a camera
 * the object stays put.
 */
#include "content/InFrontOfCamera.h"

#include "engine/object/Transform.h"
#include "engine/render/Camera.h"

namespace content {

void InFrontOfCamera::AfterUpdate() {
    engine::Camera* camera = engine::Camera::main();
    if (!camera) return;
    const engine::Transform* eye = camera->transform();
    transform()->SetPosition(eye->position() + eye->forward() * distance - eye->up() * drop);
}

}  // namespace content
