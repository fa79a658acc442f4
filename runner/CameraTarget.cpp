/*
 * Sets the follow and look-at targets of the virtual cameras found in the world on activation, and
 * clears them on deactivation. A camera that appears later is not picked up until SubToCamera runs
 * again.
 */
#include "runner/CameraTarget.h"

#include "engine/object/World.h"
#include "engine/vcam/VirtualCamera.h"

namespace Orv::CameraSystem {

void CameraTarget::SubToCamera() {
    engine::Transform* graphic = InterfaceBase::transform()->Find(kGraphicChild);
    for (engine::VirtualCamera* cam : world().FindComponents<engine::VirtualCamera>()) {
        cam->SetFollow(graphic);
        cam->SetLookAt(graphic);
    }
}

void CameraTarget::UnSubToCamera() {
    // Clears each camera found, whatever it follows at that moment.
    for (engine::VirtualCamera* cam : world().FindComponents<engine::VirtualCamera>()) {
        cam->SetFollow(nullptr);
        cam->SetLookAt(nullptr);
    }
}

void CameraTarget::OnActivate() {
    SubToCamera();
}

void CameraTarget::OnDeactivate() {
    UnSubToCamera();
}

}  // namespace Orv::CameraSystem
