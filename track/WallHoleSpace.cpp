/*
 * Computes a hole centre from a wall's transform and a contact point, keeping no state.
 */
#include "track/WallHoleSpace.h"

#include "engine/object/Transform.h"

engine::Vector3 WallHoleCentre(const engine::Transform& wall, engine::Vector3 contact, float xShift,
                               float xDivisor) {
    const engine::Vector3 s = wall.localScale();
    // With shift 1.3, divisor 3, x scale 2 and contact x 8.6, x becomes (8.6 - 2.6) / 3 = 2.
    const engine::Vector3 q{(contact.x - xShift * s.x) / xDivisor, contact.y, contact.z};
    const engine::Vector3 p = wall.InverseTransformPoint(q);
    return {-s.x * p.x, -s.y * p.y, s.z * p.z};
}
