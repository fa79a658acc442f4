#pragma once
// Colliders register with the World's physics while they are active and enabled. A trigger reports
// overlaps; a solid collider stops dynamic bodies. A collider belongs to the nearest Rigidbody on its
// object or a parent (attachedRigidbody); a pair counts only when at least one side has one. The physics
// reads a collider's shape again at the next step when it or its transform changed: setters store, count
// (shapeVersion) and tell the physics; the transform tells it of a new pose.
#include <cstdint>

#include "engine/math/Bounds.h"
#include "engine/math/Vector3.h"
#include "engine/object/Component.h"
#include "engine/physics/Shape.h"

namespace engine {

class Rigidbody;
class PhysicsWorld;

class Collider : public Component {
  public:
    bool isTrigger() const { return isTrigger_; }
    void SetIsTrigger(bool v) {
        isTrigger_ = v;
        ShapeChanged();
    }
    // World-space axis-aligned bounds.
    Bounds bounds() const;
    // Closest point on or inside the collider to a world point (the point itself when inside).
    Vector3 ClosestPoint(Vector3 worldPoint) const;
    // The nearest active Rigidbody on this object or a parent.
    Rigidbody* attachedRigidbody() const;
    // The collider in world space, from its transform as it is now.
    virtual Shape WorldShape() const = 0;

    void OnActivate() override;
    void OnDeactivate() override;

    // Changes with every setter call.
    std::uint32_t shapeVersion() const { return shapeVersion_; }

  protected:
    void ShapeChanged();

  private:
    friend class PhysicsWorld;
    std::uint32_t shapeVersion_ = 0;
    bool isTrigger_ = false;
    int proxy_ = -1;  // slot in the physics world while registered
};

class BoxCollider : public Collider {
  public:
    Vector3 center() const { return center_; }
    void SetCenter(Vector3 c) {
        center_ = c;
        ShapeChanged();
    }
    Vector3 size() const { return size_; }
    void SetSize(Vector3 s) {
        size_ = s;
        ShapeChanged();
    }
    Shape WorldShape() const override;

  private:
    Vector3 center_;
    Vector3 size_ = Vector3::one();
};

class SphereCollider : public Collider {
  public:
    Vector3 center() const { return center_; }
    void SetCenter(Vector3 c) {
        center_ = c;
        ShapeChanged();
    }
    float radius() const { return radius_; }
    void SetRadius(float r) {
        radius_ = r;
        ShapeChanged();
    }
    Shape WorldShape() const override;

  private:
    Vector3 center_;
    float radius_ = 0.5f;
};

class CapsuleCollider : public Collider {
  public:
    Vector3 center() const { return center_; }
    void SetCenter(Vector3 c) {
        center_ = c;
        ShapeChanged();
    }
    float radius() const { return radius_; }
    void SetRadius(float r) {
        radius_ = r;
        ShapeChanged();
    }
    float height() const { return height_; }
    void SetHeight(float h) {
        height_ = h;
        ShapeChanged();
    }
    int direction() const { return direction_; }  // 0 = x, 1 = y, 2 = z
    void SetDirection(int d) {
        direction_ = d < 0 || d > 2 ? 1 : d;
        ShapeChanged();
    }
    Shape WorldShape() const override;

  private:
    Vector3 center_;
    float radius_ = 0.5f;
    float height_ = 2.0f;
    int direction_ = 1;
};

}  // namespace engine
