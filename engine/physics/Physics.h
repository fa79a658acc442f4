#pragma once
// Queries against the current World's physics. Ray casts ignore triggers.
#include <limits>
#include <vector>

#include "engine/math/Vector3.h"
#include "engine/physics/LayerMask.h"

namespace engine {

class Collider;
class Transform;

struct RaycastHit {
    Vector3 point;
    Vector3 normal;
    float distance = 0.0f;
    Collider* collider = nullptr;
    Transform* transform() const;
};

// Which colliders a query may find besides the solid ones on its layers: any, or only those with no rigid
// body on themselves or a parent (the level's fixed geometry, what a character stands on).
enum class QueryBodies { Any, WithoutRigidbody };

struct Physics {
    static constexpr float kInfinity = std::numeric_limits<float>::infinity();

    static bool Raycast(Vector3 origin, Vector3 direction, RaycastHit* hit = nullptr,
                        float maxDistance = kInfinity, LayerMask mask = LayerMask::All());
    static std::vector<Collider*> OverlapSphere(Vector3 center, float radius,
                                                LayerMask mask = LayerMask::All());
    static Vector3 gravity();
    static void SetGravity(Vector3 g);
};

}  // namespace engine
