#pragma once
// Moves a character's body over the level and tells it about the ground. The body is the CapsuleCollider
// on the same object (with a kinematic Rigidbody, so triggers see it); its bottom should float a little
// above the object's origin, the feet: that gap is the highest step the body walks onto.
//
// Each fixed step the controller asks for a ground check, then sets a velocity. The check sends five rays
// down, from the capsule's centre and from four points around it within its radius, to a little below the
// feet (further with the extended sensor range, so slopes and steps keep contact); the highest ground any
// of them finds is the ground, with its normal, so a body pressed against a slope stands on it. The body
// moves by the velocity at once, in pieces no longer than half its radius, and is pushed out of the solid
// geometry it runs into (the solid colliders without a rigid body on `collisionLayers`, found through the
// physics queries). While grounded and not moving up, the feet are put on the ground, so the body follows it
// up and down. The contacts of a move reach a CeilingDetector on the same object, if there is one, at the
// next ground check.
#include <vector>

#include "engine/math/Vector3.h"
#include "engine/object/Component.h"
#include "engine/physics/LayerMask.h"
#include "engine/physics/Physics.h"

namespace engine {

class CapsuleCollider;
class CeilingDetector;
class Collider;

class CharacterMover : public Component {
  public:
    LayerMask collisionLayers = LayerMask::All();
    float groundSkin = 0.05f;          // metres below the feet that still count as ground
    float extendedSensorRange = 0.5f;  // the same, with the extended range on
    static constexpr int kMaxPieces = 8;
    static constexpr int kPushIterations = 3;
    static constexpr int kProbeRays = 5;
    static constexpr float kProbeSpread = 0.75f;  // share of the radius where the outer rays start

    void CheckForGround();
    // Moves the body by `velocity` over one fixed step.
    void SetVelocity(Vector3 velocity);
    void SetExtendSensorRange(bool extended) { extendedRange_ = extended; }
    bool extendSensorRange() const { return extendedRange_; }

    bool IsGrounded() const { return grounded_; }
    Vector3 GetGroundNormal() const { return groundNormal_; }
    Vector3 GetGroundPoint() const { return groundPoint_; }
    Collider* GetGroundCollider() const { return groundCollider_; }
    Vector3 GetVelocity() const { return velocity_; }

    void OnCreate() override;

  private:
    CapsuleCollider* Capsule();

    CapsuleCollider* capsule_ = nullptr;
    CeilingDetector* ceiling_ = nullptr;
    bool extendedRange_ = false;
    bool grounded_ = false;
    float groundGap_ = 0.0f;  // feet height above the ground found (negative: below it)
    Vector3 groundNormal_ = Vector3::up();
    Vector3 groundPoint_;
    Collider* groundCollider_ = nullptr;
    Vector3 velocity_;
    std::vector<Vector3> pendingContacts_;  // normals of the last move's contacts
    std::vector<Collider*> touching_;       // scratch for the move's overlap queries
};

}  // namespace engine
