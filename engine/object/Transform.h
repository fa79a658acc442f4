#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "engine/math/Matrix4x4.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"
#include "engine/object/Component.h"

namespace engine {

enum class Space { World, Self };

// Position, rotation and scale of a GameObject within its parent. Every GameObject has exactly one, first
// among its components.
class Transform : public Component {
  public:
    Transform() = default;
    ~Transform() override;

    Transform* parent() const { return parent_; }
    // Re-parents; with worldPositionStays the world pose is kept, otherwise the local pose is.
    void SetParent(Transform* newParent, bool worldPositionStays = true);
    Transform* root();
    int childCount() const { return static_cast<int>(children_.size()); }
    Transform* GetChild(int index) const { return children_.at(static_cast<size_t>(index)); }
    const std::vector<Transform*>& children() const { return children_; }
    int GetSiblingIndex() const;
    void SetSiblingIndex(int index);
    bool IsChildOf(const Transform* other) const;
    // Finds a child by name; "a/b" walks down by path. Inactive children are found too.
    Transform* Find(const std::string& path) const;

    Vector3 localPosition() const { return localPosition_; }
    void SetLocalPosition(Vector3 p) {
        localPosition_ = p;
        Moved();
    }
    Quaternion localRotation() const { return localRotation_; }
    void SetLocalRotation(Quaternion q) {
        localRotation_ = q;
        Moved();
    }
    Vector3 localScale() const { return localScale_; }
    void SetLocalScale(Vector3 s) {
        localScale_ = s;
        Moved();
    }
    Vector3 localEulerAngles() const { return localRotation_.eulerAngles(); }
    void SetLocalEulerAngles(Vector3 e) { SetLocalRotation(Quaternion::Euler(e)); }

    // A stamp that grows whenever this transform or one above it moves, turns, scales or changes parent:
    // a reader that kept it knows the world placement is as it was while the stamp stays the same.
    std::uint64_t placementStamp() const;

    Vector3 position() const;
    void SetPosition(Vector3 p);
    Quaternion rotation() const;
    void SetRotation(Quaternion q);
    Vector3 eulerAngles() const { return rotation().eulerAngles(); }
    void SetEulerAngles(Vector3 e) { SetRotation(Quaternion::Euler(e)); }
    Vector3 lossyScale() const;
    void SetPositionAndRotation(Vector3 p, Quaternion q) {
        SetPosition(p);
        SetRotation(q);
    }

    Vector3 forward() const { return rotation() * Vector3::forward(); }
    Vector3 right() const { return rotation() * Vector3::right(); }
    Vector3 up() const { return rotation() * Vector3::up(); }
    void SetForward(Vector3 f) { SetRotation(Quaternion::LookRotation(f)); }

    Matrix4x4 localToWorldMatrix() const;
    Matrix4x4 worldToLocalMatrix() const { return localToWorldMatrix().inverse(); }
    Vector3 TransformPoint(Vector3 p) const { return localToWorldMatrix().MultiplyPoint3x4(p); }
    Vector3 InverseTransformPoint(Vector3 p) const { return worldToLocalMatrix().MultiplyPoint3x4(p); }
    Vector3 TransformDirection(Vector3 d) const { return rotation() * d; }
    Vector3 InverseTransformDirection(Vector3 d) const { return Quaternion::Inverse(rotation()) * d; }
    Vector3 TransformVector(Vector3 v) const { return localToWorldMatrix().MultiplyVector(v); }
    Vector3 InverseTransformVector(Vector3 v) const { return worldToLocalMatrix().MultiplyVector(v); }

    void Translate(Vector3 delta, Space space = Space::Self);
    void Rotate(Vector3 euler, Space space = Space::Self);
    void LookAt(Vector3 worldPoint, Vector3 worldUp = Vector3::up());

  protected:
    // Subclasses that replace an object's Transform (RectTransform) take over the hierarchy of the old one.
    void TakeOverFrom(Transform& old);

  private:
    friend class GameObject;
    friend class World;
    void DetachFromParent();
    void Moved() { stamp_ = ++lastStamp_; }

    static inline std::uint64_t lastStamp_ = 0;
    std::uint64_t stamp_ = 0;
    Transform* parent_ = nullptr;
    std::vector<Transform*> children_;
    Vector3 localPosition_;
    Quaternion localRotation_;
    Vector3 localScale_ = Vector3::one();
};

}  // namespace engine
