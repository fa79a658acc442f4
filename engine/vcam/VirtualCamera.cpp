/*
 * Computes the framing a virtual camera asks for and picks which active camera is live. Activation
 * draws a rising number from the registry and joins its list, and deactivation leaves it; Live
 * then compares priority first and that number second.
 */
#include "engine/vcam/VirtualCamera.h"

#include <algorithm>

#include "engine/object/GameObject.h"
#include "engine/object/World.h"

namespace engine {

CameraState VirtualCamera::State() const {
    CameraState s;
    const Transform* self = transform();
    s.position = follow_ ? follow_->position() + offset_ : self->position();
    s.rotation = self->rotation();
    if (lookAt_) {
        Vector3 dir = lookAt_->position() - s.position;
        // A target closer than about 0.00001 units gives no usable direction, so the object's own
        // rotation stays.
        if (dir.sqrMagnitude() > 1e-10f) s.rotation = Quaternion::LookRotation(dir);
    }
    s.fieldOfView = lens_.fieldOfView;
    return s;
}

void VirtualCamera::OnActivate() {
    auto& registry = world().GetSystem<VirtualCameraRegistry>();
    // Reactivating draws a new number, so the camera then wins ties against those activated
    // earlier.
    activationOrder_ = registry.NextOrder();
    registry.Add(this);
}

void VirtualCamera::OnDeactivate() {
    if (auto* registry = world().FindSystem<VirtualCameraRegistry>()) registry->Remove(this);
}

void VirtualCameraRegistry::Add(VirtualCamera* c) {
    if (std::find(cameras_.begin(), cameras_.end(), c) == cameras_.end()) cameras_.push_back(c);
}

void VirtualCameraRegistry::Remove(VirtualCamera* c) {
    std::erase(cameras_, c);
}

VirtualCamera* VirtualCameraRegistry::Live() const {
    VirtualCamera* best = nullptr;
    // With priorities 10, 20 and 20 and orders 1, 2 and 3, the third camera wins.
    for (VirtualCamera* c : cameras_)
        if (!best || c->Priority() > best->Priority() ||
            (c->Priority() == best->Priority() && c->activationOrder() > best->activationOrder()))
            best = c;
    return best;
}

}  // namespace engine
