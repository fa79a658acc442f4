#pragma once
// Colliders register with the World's physics while they are active and enabled. A trigger reports
// overlaps; a solid collider stops dynamic bodies. A collider belongs to the nearest Rigidbody on its
// object or a parent (attachedRigidbody); a pair counts only when at least one side has one. The physics
// reads a collider's shape afresh each step, so setters only store.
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
        Reshaped();
    }
    // World-space axis-aligned bounds.
    Bounds bounds() const;
    // Closest point on or inside the collider to a world point (the point itself when inside).
    Vector3 ClosestPoint(Vector3 worldPoint) const;
    // The nearest active Rigidbody on this object or a parent.
    Rigidbody* attachedRigidbody() const;
    // The collider in world space, from its transform as it is now.
    virtual Shape WorldShape() const = 0;
    // Grows whenever the trigger flag or the shape's own settings change (not its transform).
    std::uint64_t shapeStamp() const { return shapeStamp_; }

    void OnActivate() override;
    void OnDeactivate() override;

  protected:
    void Reshaped() { ++shapeStamp_; }

  private:
    friend class PhysicsWorld;
    bool isTrigger_ = false;
    std::uint64_t shapeStamp_ = 0;
    int proxy_ = -1;  // slot in the physics world while registered
};

class BoxCollider : public Collider {
  public:
    Vector3 center() const { return center_; }
    void SetCenter(Vector3 c) {
        center_ = c;
        Reshaped();
    }
    Vector3 size() const { return size_; }
    void SetSize(Vector3 s) {
        size_ = s;
        Reshaped();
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
        Reshaped();
    }
    float radius() const { return radius_; }
    void SetRadius(float r) {
        radius_ = r;
        Reshaped();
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
        Reshaped();
    }
    float radius() const { return radius_; }
    void SetRadius(float r) {
        radius_ = r;
        Reshaped();
    }
    float height() const { return height_; }
    void SetHeight(float h) {
        height_ = h;
        Reshaped();
    }
    int direction() const { return direction_; }  // 0 = x, 1 = y, 2 = z
    void SetDirection(int d) {
        direction_ = d < 0 || d > 2 ? 1 : d;
        Reshaped();
    }
    Shape WorldShape() const override;

  private:
    Vector3 center_;
    float radius_ = 0.5f;
    float height_ = 2.0f;
    int direction_ = 1;
};

}  // namespace engine
