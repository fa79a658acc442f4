/*
 * Finds the ground under a capsule and moves it, through two calls that hand state to each other.
 * CheckForGround first delivers the contacts stored by the last move, then records whether there
 * is ground and how far the feet are from it. SetVelocity uses both to put the feet back on the
 * ground, moves in pieces, pushes the body out of overlaps and stores the contact normals for the
 * next check. The check has to run before the move in a step, or the move corrects by a stale gap.
 */
#include "engine/mover/CharacterMover.h"

#include <algorithm>
#include <cmath>

#include "engine/mover/CeilingDetector.h"
#include "engine/object/GameObject.h"
#include "engine/object/World.h"
#include "engine/physics/Collider.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Shape.h"

namespace engine {

void CharacterMover::OnCreate() {
    capsule_ = GetComponent<CapsuleCollider>();
    ceiling_ = GetComponent<CeilingDetector>();
}

CapsuleCollider* CharacterMover::Capsule() {
    if (!capsule_) capsule_ = GetComponent<CapsuleCollider>();
    if (!ceiling_) ceiling_ = GetComponent<CeilingDetector>();
    return capsule_;
}

void CharacterMover::CheckForGround() {
    // Contacts of the last move reach the detector now, after that step, as physics messages would.
    if (ceiling_)
        for (const Vector3& normal : pendingContacts_) ceiling_->ReportContact(normal, transform()->up());
    pendingContacts_.clear();

    grounded_ = false;
    groundCollider_ = nullptr;
    groundNormal_ = transform()->up();
    CapsuleCollider* capsule = Capsule();
    if (!capsule) return;
    const Vector3 up = transform()->up();
    const Shape body = capsule->WorldShape();
    const Vector3 feet = transform()->position();
    // Rays start at the capsule's centre, so a hit at exactly this distance is level with the
    // feet. With the centre 1.0 above the feet, a hit at 1.03 gives a groundGap_ of 0.03, one at
    // 0.9 gives -0.1.
    const float centreToFeet = std::max(Vector3::Dot(body.center - feet, up), 0.0f);
    const float range = extendedRange_ ? extendedSensorRange : groundSkin;
    const float reach = body.radius * kProbeSpread;
    const Vector3 right = transform()->right() * reach, forward = transform()->forward() * reach;
    const Vector3 offsets[kProbeRays] = {Vector3::zero(), right, -right, forward, -forward};
    // The outer rays find ground at most a step above the feet: higher is a wall or a slope's upper part.
    const float step = std::max(Vector3::Dot(body.a - up * body.radius - feet, up), 0.0f);
    PhysicsWorld& physics = world().GetSystem<PhysicsWorld>();
    RaycastHit best;
    for (const Vector3& offset : offsets) {
        RaycastHit hit;
        // After a first hit the limit shrinks to the best distance, so later rays can only find
        // ground as high or higher.
        const float limit = grounded_ ? best.distance : centreToFeet + range;
        if (!physics.Raycast(body.center + offset, -up, &hit, limit, collisionLayers,
                             QueryBodies::WithoutRigidbody))
            continue;
        // With centreToFeet 1.0 and a step of 0.3, outer hits nearer than 0.7 are dropped; the
        // centre ray is exempt.
        if (offset != Vector3::zero() && hit.distance < centreToFeet - step) continue;
        if (!grounded_ || hit.distance < best.distance) {
            best = hit;
            grounded_ = true;
        }
    }
    if (!grounded_) return;
    groundGap_ = best.distance - centreToFeet;
    groundNormal_ = best.normal;
    groundPoint_ = best.point;
    groundCollider_ = best.collider;
}

void CharacterMover::SetVelocity(Vector3 velocity) {
    velocity_ = velocity;
    CapsuleCollider* capsule = Capsule();
    const float dt = world().time().fixedDeltaTime();
    const Vector3 up = transform()->up();
    Vector3 move = velocity * dt;
    // A positive gap pulls the body down, a negative one lifts it. Rising bodies skip this, or a
    // jump would be cancelled while the ground is still in range.
    if (grounded_ && Vector3::Dot(velocity, up) <= 1e-3f) move -= up * groundGap_;
    Vector3 position = transform()->position();
    if (!capsule || !capsule->isActiveAndEnabled()) {
        transform()->SetPosition(position + move);
        return;
    }

    Shape body = capsule->WorldShape();
    const float radius = std::max(body.radius, 1e-3f);
    // A move of 0.5 with radius 0.4 gives 0.5 / 0.2 = 2.5, so 3 pieces; kMaxPieces caps the cost
    // of fast moves.
    const int pieces =
        std::clamp(static_cast<int>(std::ceil(move.magnitude() / (radius * 0.5f))), 1, kMaxPieces);
    PhysicsWorld& physics = world().GetSystem<PhysicsWorld>();
    const Vector3 piece = move / static_cast<float>(pieces);
    for (int i = 0; i < pieces; ++i) {
        position += piece;
        body.Translate(piece);
        // One push can drive the body into a neighbour, as in a corner, so the overlaps are
        // queried again until nothing pushes or the iterations run out.
        for (int iteration = 0; iteration < kPushIterations; ++iteration) {
            Vector3 lo, hi;
            body.ComputeBounds(lo, hi);
            bool pushed = false;
            touching_.clear();
            physics.OverlapBounds(lo, hi, collisionLayers, QueryBodies::WithoutRigidbody, touching_);
            for (Collider* c : touching_) {
                const Contact contact = ComputeContact(body, c->WorldShape());
                if (!(contact.depth > 0.0f)) continue;
                const Vector3 push = contact.normal * contact.depth;
                position += push;
                body.Translate(push);
                pushed = true;
                pendingContacts_.push_back(contact.normal);
            }
            if (!pushed) break;
        }
    }
    transform()->SetPosition(position);
}

}  // namespace engine
