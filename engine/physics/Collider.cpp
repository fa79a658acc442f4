/*
 * Turns a collider's local settings and its transform into a world-space Shape, and ties the
 * collider to the physics world. WorldShape is worked out afresh on each call; bounds and
 * ClosestPoint are answered from it. Activation registers the collider and deactivation removes
 * it, and in between ShapeChanged queues it to be read again.
 */
#include "engine/physics/Collider.h"

#include <algorithm>
#include <cmath>

#include "engine/object/GameObject.h"
#include "engine/object/World.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody.h"

namespace engine {

namespace {

struct Pose {
    Vector3 position;
    Quaternion rotation;
    Vector3 scale;
};

Pose WorldPose(const Transform* t) {
    if (!t->parent()) return {t->localPosition(), t->localRotation(), t->localScale()};
    return {t->position(), t->rotation(), t->lossyScale()};
}

Vector3 Abs(Vector3 v) {
    return {std::fabs(v.x), std::fabs(v.y), std::fabs(v.z)};
}

// Serves spheres (negative direction) and capsules. A sphere takes the largest scale and keeps a
// zero segment, so both ends fall on the centre.
Shape RoundShape(const Transform* t, Vector3 center, float radius, float height, int direction) {
    Pose p = WorldPose(t);
    Vector3 s = Abs(p.scale);
    Shape out;
    out.kind = ShapeKind::Round;
    out.center = p.position + p.rotation * Vector3::Scale(center, p.scale);
    Vector3 segment;  // half of it, from the centre
    if (direction < 0) {
        out.radius = radius * std::max({s.x, s.y, s.z});
    } else {
        float along = s[direction];
        float across = std::max(s[(direction + 1) % 3], s[(direction + 2) % 3]);
        out.radius = radius * across;
        // The caps are part of the height: height 2, radius 0.5 and scale 3 along the axis give 2
        // * 3 * 0.5 - 0.5 = 2.5. A capsule shorter than its caps is clamped to a sphere.
        float halfSegment = std::max(0.0f, height * along * 0.5f - out.radius);
        Vector3 axis;
        axis[direction] = 1.0f;
        segment = (p.rotation * axis) * halfSegment;
    }
    out.a = out.center - segment;
    out.b = out.center + segment;
    return out;
}

}  // namespace

Bounds Collider::bounds() const {
    Vector3 lo, hi;
    WorldShape().ComputeBounds(lo, hi);
    return Bounds::FromMinMax(lo, hi);
}

Vector3 Collider::ClosestPoint(Vector3 worldPoint) const {
    return WorldShape().ClosestPoint(worldPoint);
}

Rigidbody* Collider::attachedRigidbody() const {
    for (const Transform* t = transform(); t; t = t->parent())
        for (const auto& c : t->gameObject()->components())
            if (auto* body = c->As<Rigidbody>(); body && body->isActiveAndEnabled()) return body;
    return nullptr;
}

void Collider::OnActivate() {
    world().GetSystem<PhysicsWorld>().Register(this);
}

void Collider::ShapeChanged() {
    // Counted even while unregistered, so the version never misses a setter call; only a
    // registered collider has a proxy to queue.
    ++shapeVersion_;
    if (proxy_ >= 0)
        if (auto* physics = world().FindSystem<PhysicsWorld>()) physics->ShapeChanged(*this);
}

void Collider::OnDeactivate() {
    if (auto* physics = world().FindSystem<PhysicsWorld>()) physics->Unregister(this);
}

Shape BoxCollider::WorldShape() const {
    Pose p = WorldPose(transform());
    Shape out;
    out.kind = ShapeKind::Box;
    // Without rotation the shape keeps its default axes, and the quaternion products are saved.
    if (p.rotation == Quaternion::identity()) {
        out.center = p.position + Vector3::Scale(center_, p.scale);
    } else {
        out.center = p.position + p.rotation * Vector3::Scale(center_, p.scale);
        out.axis[0] = p.rotation * Vector3::right();
        out.axis[1] = p.rotation * Vector3::up();
        out.axis[2] = p.rotation * Vector3::forward();
    }
    // A mirroring scale moves the centre to the other side, but half sizes must stay positive.
    out.half = Abs(Vector3::Scale(size_, p.scale)) * 0.5f;
    out.a = out.b = out.center;
    return out;
}

Shape SphereCollider::WorldShape() const {
    return RoundShape(transform(), center_, radius_, 0.0f, -1);
}

Shape CapsuleCollider::WorldShape() const {
    return RoundShape(transform(), center_, radius_, height_, direction_);
}

}  // namespace engine
