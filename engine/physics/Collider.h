#pragma once
// Colliders register with the World's physics while they are active and enabled. A trigger reports
// overlaps; a solid collider stops dynamic bodies. A collider belongs to the nearest Rigidbody on its
// object or a parent (attachedRigidbody); a pair counts only when at least one side has one.
#include "engine/math/Bounds.h"
#include "engine/math/Vector3.h"
#include "engine/object/Component.h"

namespace engine {

class Rigidbody;

class Collider : public Component {
public:
    bool isTrigger() const { return isTrigger_; }
    void SetIsTrigger(bool v) { isTrigger_ = v; }
    // World-space axis-aligned bounds.
    virtual Bounds bounds() const = 0;
    // Closest point on or inside the collider to a world point (the point itself when inside).
    virtual Vector3 ClosestPoint(Vector3 worldPoint) const = 0;
    Rigidbody* attachedRigidbody() const;

    void OnActivate() override;
    void OnDeactivate() override;

private:
    bool isTrigger_ = false;
};

class BoxCollider : public Collider {
public:
    Vector3 center() const { return center_; }
    void SetCenter(Vector3 c) { center_ = c; }
    Vector3 size() const { return size_; }
    void SetSize(Vector3 s) { size_ = s; }
    Bounds bounds() const override;
    Vector3 ClosestPoint(Vector3 worldPoint) const override;

private:
    Vector3 center_;
    Vector3 size_ = Vector3::one();
};

class SphereCollider : public Collider {
public:
    Vector3 center() const { return center_; }
    void SetCenter(Vector3 c) { center_ = c; }
    float radius() const { return radius_; }
    void SetRadius(float r) { radius_ = r; }
    Bounds bounds() const override;
    Vector3 ClosestPoint(Vector3 worldPoint) const override;

private:
    Vector3 center_;
    float radius_ = 0.5f;
};

class CapsuleCollider : public Collider {
public:
    Vector3 center() const { return center_; }
    void SetCenter(Vector3 c) { center_ = c; }
    float radius() const { return radius_; }
    void SetRadius(float r) { radius_ = r; }
    float height() const { return height_; }
    void SetHeight(float h) { height_ = h; }
    int direction() const { return direction_; }  // 0 = x, 1 = y, 2 = z
    void SetDirection(int d) { direction_ = d; }
    Bounds bounds() const override;
    Vector3 ClosestPoint(Vector3 worldPoint) const override;

private:
    Vector3 center_;
    float radius_ = 0.5f;
    float height_ = 2.0f;
    int direction_ = 1;
};

}  // namespace engine
