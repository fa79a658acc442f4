#pragma once
#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"
#include "engine/object/Component.h"

namespace engine {

class PhysicsWorld;

enum class ForceMode { Force, Acceleration, Impulse, VelocityChange };

// Bit flags.
enum RigidbodyConstraints : unsigned {
    None = 0,
    FreezePositionX = 1u << 1,
    FreezePositionY = 1u << 2,
    FreezePositionZ = 1u << 3,
    FreezeRotationX = 1u << 4,
    FreezeRotationY = 1u << 5,
    FreezeRotationZ = 1u << 6,
    FreezePosition = FreezePositionX | FreezePositionY | FreezePositionZ,
    FreezeRotation = FreezeRotationX | FreezeRotationY | FreezeRotationZ,
    FreezeAll = FreezePosition | FreezeRotation,
};

// Kept as data: the simulation steps at the fixed step and does not interpolate or sweep.
enum class RigidbodyInterpolation { None, Interpolate, Extrapolate };
enum class CollisionDetectionMode { Discrete, Continuous, ContinuousDynamic, ContinuousSpeculative };

class Rigidbody : public Component {
  public:
    bool isKinematic() const { return isKinematic_; }
    void SetIsKinematic(bool v) { isKinematic_ = v; }
    bool useGravity() const { return useGravity_; }
    void SetUseGravity(bool v) { useGravity_ = v; }
    float mass() const { return mass_; }
    void SetMass(float m) { mass_ = m > 1e-7f ? m : 1e-7f; }
    float drag() const { return drag_; }
    void SetDrag(float d) { drag_ = d; }
    Vector3 velocity() const { return velocity_; }
    void SetVelocity(Vector3 v) { velocity_ = v; }
    Vector3 angularVelocity() const { return angularVelocity_; }  // radians per second
    void SetAngularVelocity(Vector3 v) { angularVelocity_ = v; }
    unsigned constraints() const { return constraints_; }
    void SetConstraints(unsigned c) { constraints_ = c; }
    RigidbodyInterpolation interpolation() const { return interpolation_; }
    void SetInterpolation(RigidbodyInterpolation i) { interpolation_ = i; }
    CollisionDetectionMode collisionDetectionMode() const { return collisionMode_; }
    void SetCollisionDetectionMode(CollisionDetectionMode m) { collisionMode_ = m; }

    // Impulse and VelocityChange act at once; Force and Acceleration over the next fixed step.
    void AddForce(Vector3 force, ForceMode mode = ForceMode::Force);
    void AddTorque(Vector3 torque, ForceMode mode = ForceMode::Force);
    // Kinematic bodies: moved to this pose at the next fixed step.
    void MovePosition(Vector3 p);
    void MoveRotation(Quaternion q);
    Vector3 position() const;
    Quaternion rotation() const;

    void OnActivate() override;
    void OnDeactivate() override;

    // Filled by the physics step.
    Vector3 pendingForce;  // Force/Acceleration accumulated until the next step (as acceleration)
    Vector3 pendingTorque;

  private:
    friend class PhysicsWorld;
    bool hasMovePosition_ = false;
    bool hasMoveRotation_ = false;
    Vector3 movePosition_;
    Quaternion moveRotation_;
    bool isKinematic_ = false;
    bool useGravity_ = true;
    float mass_ = 1.0f;
    float drag_ = 0.0f;
    Vector3 velocity_;
    Vector3 angularVelocity_;
    unsigned constraints_ = RigidbodyConstraints::None;
    RigidbodyInterpolation interpolation_ = RigidbodyInterpolation::None;
    CollisionDetectionMode collisionMode_ = CollisionDetectionMode::Discrete;
};

}  // namespace engine
