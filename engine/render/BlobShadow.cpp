/*
 * Casts a ray down from the foot of the model's world box and turns the hit into a disc matrix and
 * a strength. The model's flattened axes give the disc its size and heading, while the height
 * above the hit widens and fades it.
 */
#include "engine/render/BlobShadow.h"

#include <algorithm>
#include <cmath>

#include "engine/math/Quaternion.h"
#include "engine/physics/Physics.h"

namespace engine {

std::optional<BlobShadowPlacement> PlaceBlobShadow(const Matrix4x4& model, const Bounds& localBounds) {
    const Vector3 lo = localBounds.min(), hi = localBounds.max();
    Bounds world(model.MultiplyPoint3x4(lo), Vector3::zero());
    // Bits 0, 1 and 2 of i choose hi or lo for x, y and z; corner 0 already started the box.
    for (int i = 1; i < 8; ++i)
        world.Encapsulate(
            model.MultiplyPoint3x4({i & 1 ? hi.x : lo.x, i & 2 ? hi.y : lo.y, i & 4 ? hi.z : lo.z}));
    // From just above the foot, so an object standing on the ground still finds it.
    const float foot = world.min().y;
    const Vector3 origin{world.center.x, foot + std::min(0.1f, world.extents.y), world.center.z};
    RaycastHit hit;
    if (!Physics::Raycast(origin, Vector3::down(), &hit, blob_shadow::kReach + 0.1f)) return std::nullopt;
    // The ray starts above the foot, so the hit can be higher than the foot; that counts as height
    // 0.
    const float height = std::max(0.0f, foot - hit.point.y);

    // The footprint along the object's own axes, laid flat.
    Vector3 side{model(0, 0), 0.0f, model(2, 0)}, ahead{model(0, 2), 0.0f, model(2, 2)};
    const Vector3 size = Vector3::Scale(localBounds.size(), {side.magnitude(), 1.0f, ahead.magnitude()});
    Vector3 forward = ahead.sqrMagnitude() > 1e-8f ? ahead.normalized() : Vector3::forward();
    // With the model's z axis upright, its flattened form has no direction, so the heading comes
    // from the x axis.
    if (ahead.sqrMagnitude() <= 1e-8f && side.sqrMagnitude() > 1e-8f)
        forward = Vector3::Cross(side.normalized(), Vector3::up());
    const float spread = 1.0f + 0.15f * height;
    const float longest = std::max(size.x, size.z) * blob_shadow::kMargin * spread;
    // Keeps thin objects from casting a sliver: a 1 by 0.1 footprint at height 0 gives 1.15 by
    // 0.46.
    const float across =
        std::max(size.x * blob_shadow::kMargin * spread, longest * blob_shadow::kMinRoundness);
    const float along =
        std::max(size.z * blob_shadow::kMargin * spread, longest * blob_shadow::kMinRoundness);

    const Quaternion lay = Quaternion::FromToRotation(Vector3::up(), hit.normal) *
                           Quaternion::LookRotation(forward, Vector3::up());
    BlobShadowPlacement out;
    out.model = Matrix4x4::TRS(hit.point + hit.normal * blob_shadow::kLift, lay, {across, 1.0f, along});
    // Height 6 gives 0.5; from 9 up to the ray's reach it stays at 0.25.
    out.strength = std::clamp(1.0f - height / blob_shadow::kReach, 0.25f, 1.0f);
    return out;
}

}  // namespace engine
