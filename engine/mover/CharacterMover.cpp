#include "engine/mover/CharacterMover.h"

#include <algorithm>
#include <cmath>

#include "engine/mover/CeilingDetector.h"
#include "engine/mover/MoverGeometry.h"
#include "engine/object/GameObject.h"
#include "engine/object/World.h"
#include "engine/physics/Collider.h"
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
    grounded_ = false;
    groundCollider_ = nullptr;
    groundNormal_ = transform()->up();
    CapsuleCollider* capsule = Capsule();
    if (!capsule) return;
    const Vector3 up = transform()->up();
    const Shape body = capsule->WorldShape();
    const Vector3 feet = transform()->position();
    const float centreToFeet = Vector3::Dot(body.center - feet, up);
    const float range = extendedRange_ ? extendedSensorRange : groundSkin;
    RaycastHit hit;
    MoverGeometry& geometry = world().GetSystem<MoverGeometry>();
    if (!geometry.Raycast(body.center, -up, std::max(centreToFeet, 0.0f) + range, collisionLayers, &hit))
        return;
    grounded_ = true;
    groundGap_ = hit.distance - centreToFeet;
    groundNormal_ = hit.normal;
    groundPoint_ = hit.point;
    groundCollider_ = hit.collider;
}

void CharacterMover::SetVelocity(Vector3 velocity) {
    velocity_ = velocity;
    CapsuleCollider* capsule = Capsule();
    const float dt = world().time().fixedDeltaTime();
    const Vector3 up = transform()->up();
    Vector3 move = velocity * dt;
    if (grounded_ && Vector3::Dot(velocity, up) <= 1e-3f) move -= up * groundGap_;
    Vector3 position = transform()->position();
    if (!capsule || !capsule->isActiveAndEnabled()) {
        transform()->SetPosition(position + move);
        return;
    }

    Shape body = capsule->WorldShape();
    const float radius = std::max(body.radius, 1e-3f);
    const int pieces =
        std::clamp(static_cast<int>(std::ceil(move.magnitude() / (radius * 0.5f))), 1, kMaxPieces);
    MoverGeometry& geometry = world().GetSystem<MoverGeometry>();
    const Vector3 piece = move / static_cast<float>(pieces);
    for (int i = 0; i < pieces; ++i) {
        position += piece;
        body.Translate(piece);
        for (int iteration = 0; iteration < kPushIterations; ++iteration) {
            Vector3 lo, hi;
            body.ComputeBounds(lo, hi);
            bool pushed = false;
            for (const MoverGeometry::Entry* e : geometry.Overlapping(lo, hi, collisionLayers)) {
                const Contact contact = ComputeContact(body, e->shape);
                if (!(contact.depth > 0.0f)) continue;
                const Vector3 push = contact.normal * contact.depth;
                position += push;
                body.Translate(push);
                pushed = true;
                if (ceiling_) ceiling_->ReportContact(contact.normal, up);
            }
            if (!pushed) break;
        }
    }
    transform()->SetPosition(position);
}

}  // namespace engine
