#include "engine/physics/Rigidbody.h"

#include "engine/object/GameObject.h"
#include "engine/object/World.h"
#include "engine/physics/PhysicsWorld.h"

namespace engine {

void Rigidbody::AddForce(Vector3 force, ForceMode mode) {
    switch (mode) {
        case ForceMode::Force:
            pendingForce += force / mass_;
            break;
        case ForceMode::Acceleration:
            pendingForce += force;
            break;
        case ForceMode::Impulse:
            velocity_ += force / mass_;
            break;
        case ForceMode::VelocityChange:
            velocity_ += force;
            break;
    }
}

// Unit inertia: torque acts on the angular velocity the way force acts on the velocity.
void Rigidbody::AddTorque(Vector3 torque, ForceMode mode) {
    switch (mode) {
        case ForceMode::Force:
            pendingTorque += torque / mass_;
            break;
        case ForceMode::Acceleration:
            pendingTorque += torque;
            break;
        case ForceMode::Impulse:
            angularVelocity_ += torque / mass_;
            break;
        case ForceMode::VelocityChange:
            angularVelocity_ += torque;
            break;
    }
}

void Rigidbody::MovePosition(Vector3 p) {
    movePosition_ = p;
    hasMovePosition_ = true;
    ++moveRequests_;
}

void Rigidbody::MoveRotation(Quaternion q) {
    moveRotation_ = q;
    hasMoveRotation_ = true;
    ++moveRequests_;
}

Vector3 Rigidbody::position() const {
    return transform()->position();
}
Quaternion Rigidbody::rotation() const {
    return transform()->rotation();
}

void Rigidbody::OnActivate() {
    world().GetSystem<PhysicsWorld>().RegisterBody(this);
}

void Rigidbody::OnDeactivate() {
    if (auto* physics = world().FindSystem<PhysicsWorld>()) physics->UnregisterBody(this);
}

}  // namespace engine
