#include "engine/physics/Rigidbody.h"

#include "engine/object/GameObject.h"
#include "engine/object/World.h"
#include "engine/physics/PhysicsWorld.h"

namespace engine {

namespace {

// Force and Impulse are divided by the mass; Force and Acceleration wait for the next step, as an
// acceleration.
void Apply(Vector3 amount, ForceMode mode, float mass, Vector3& pending, Vector3& velocity) {
    const bool overTheStep = mode == ForceMode::Force || mode == ForceMode::Acceleration;
    const Vector3 change = mode == ForceMode::Force || mode == ForceMode::Impulse ? amount / mass : amount;
    (overTheStep ? pending : velocity) += change;
}

}  // namespace

void Rigidbody::AddForce(Vector3 force, ForceMode mode) {
    Apply(force, mode, mass_, pendingForce, velocity_);
}

// Unit inertia: torque acts on the angular velocity the way force acts on the velocity.
void Rigidbody::AddTorque(Vector3 torque, ForceMode mode) {
    Apply(torque, mode, mass_, pendingTorque, angularVelocity_);
}

void Rigidbody::MovePosition(Vector3 p) {
    movePosition_ = p;
    hasMovePosition_ = true;
}

void Rigidbody::MoveRotation(Quaternion q) {
    moveRotation_ = q;
    hasMoveRotation_ = true;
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
