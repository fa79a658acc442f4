#pragma once
#include <vector>

#include "engine/math/Vector3.h"

namespace engine {

class Collider;
class Rigidbody;
class GameObject;

struct ContactPoint {
    Vector3 point;
    Vector3 normal;
};

// What OnCollided receives: the other side of a solid contact.
struct Collision {
    Collider* collider = nullptr;
    Rigidbody* rigidbody = nullptr;
    GameObject* gameObject = nullptr;
    Vector3 relativeVelocity;
    std::vector<ContactPoint> contacts;
};

}  // namespace engine
