#pragma once
// A virtual camera: a framing the real camera can take. The CameraBrain on the real camera shows the
// active virtual camera with the highest priority (on a tie, the one activated last).
// Framing: with a follow target the position is the target's position plus `offset` (world space),
// else this object's position; with a look-at target the rotation looks at it, else this object's
// rotation. The lens gives the field of view.
#include <cstdint>
#include <vector>

#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"
#include "engine/object/Component.h"
#include "engine/object/Object.h"
#include "engine/object/Transform.h"
#include "engine/object/WorldSystem.h"

namespace engine {

struct Lens {
    float fieldOfView = 60.0f;  // vertical, degrees
};

struct CameraState {
    Vector3 position;
    Quaternion rotation;
    float fieldOfView = 60.0f;
};

class VirtualCamera : public Component {
  public:
    int Priority() const { return priority_; }
    void SetPriority(int p) { priority_ = p; }
    Transform* Follow() const { return follow_.get(); }
    void SetFollow(Transform* t) { follow_ = t; }
    Transform* LookAt() const { return lookAt_.get(); }
    void SetLookAt(Transform* t) { lookAt_ = t; }
    Vector3 offset() const { return offset_; }
    void SetOffset(Vector3 o) { offset_ = o; }
    const Lens& lens() const { return lens_; }
    void SetLens(Lens l) { lens_ = l; }

    CameraState State() const;
    std::uint64_t activationOrder() const { return activationOrder_; }

    void OnActivate() override;
    void OnDeactivate() override;

  private:
    int priority_ = 10;
    Ref<Transform> follow_;
    Ref<Transform> lookAt_;
    Vector3 offset_;
    Lens lens_;
    std::uint64_t activationOrder_ = 0;
};

// The active virtual cameras of a World, in activation order.
class VirtualCameraRegistry final : public WorldSystem {
  public:
    explicit VirtualCameraRegistry(World&) {}
    void Add(VirtualCamera* c);
    void Remove(VirtualCamera* c);
    // Highest priority; on a tie the one activated last. nullptr when none is active.
    VirtualCamera* Live() const;
    const std::vector<VirtualCamera*>& cameras() const { return cameras_; }
    std::uint64_t NextOrder() { return ++order_; }

  private:
    std::vector<VirtualCamera*> cameras_;
    std::uint64_t order_ = 0;
};

}  // namespace engine
