#pragma once
// Where a wall's hole shader puts a hole for a contact point: the point, shifted along x by `xShift` times
// the wall's x scale and divided by `xDivisor`, taken into the wall's local space and scaled back by the
// wall's scale with x and y turned round:
//   q = ((c.x - xShift * s.x) / xDivisor, c.y, c.z),  p = wall-local q,  centre = (-s.x p.x, -s.y p.y, s.z
//   p.z)
#include "engine/math/Vector3.h"

namespace engine {
class Transform;
}

engine::Vector3 WallHoleCentre(const engine::Transform& wall, engine::Vector3 contact, float xShift,
                               float xDivisor);
