#pragma once
#include <algorithm>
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
//
// The world pose (matrix, rotation, lossy scale) is kept, computed when first read after a change: a
// change marks the transform and everything below it, and a read computes it from the parent's kept pose,
// with the same operations as walking up the chain, so the numbers are the same.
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
    // Room for `count` children, made now: for a parent that takes effects during play.
    void ReserveChildren(int count) { children_.reserve(static_cast<size_t>(std::max(count, 0))); }
    int GetSiblingIndex() const;
    void SetSiblingIndex(int index);
    bool IsChildOf(const Transform* other) const;
    // Finds a child by name; "a/b" walks down by path. Inactive children are found too.
    Transform* Find(const std::string& path) const;

    Vector3 localPosition() const { return localPosition_; }
    void SetLocalPosition(Vector3 p) {
        localPosition_ = p;
        WorldChanged();
    }
    Quaternion localRotation() const { return localRotation_; }
    void SetLocalRotation(Quaternion q) {
        localRotation_ = q;
        WorldChanged();
    }
    Vector3 localScale() const { return localScale_; }
    void SetLocalScale(Vector3 s) {
        localScale_ = s;
        WorldChanged();
    }
    Vector3 localEulerAngles() const { return localRotation_.eulerAngles(); }
    void SetLocalEulerAngles(Vector3 e) { SetLocalRotation(Quaternion::Euler(e)); }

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

    // For the World's pose watcher: a token it gets back each time this transform's world pose may have
    // changed (-1: not watched).
    int poseWatch() const { return poseWatch_; }
    void SetPoseWatch(int token) { poseWatch_ = token; }

    // Changes whenever the world pose may have changed since it was last read: a reader that keeps
    // something computed from the pose (a physics proxy) knows when to compute it again.
    std::uint32_t worldVersion() const {
        EnsureWorld();
        return worldVersion_;
    }

    Matrix4x4 localToWorldMatrix() const {
        EnsureWorld();
        return world_;
    }
    // Kept with the world pose: a parent's inverse serves every child placed in world space under it.
    Matrix4x4 worldToLocalMatrix() const {
        EnsureWorld();
        if (inverseStale_) {
            worldInverse_ = world_.inverse();
            inverseStale_ = false;
        }
        return worldInverse_;
    }
    Vector3 TransformPoint(Vector3 p) const { return localToWorldMatrix().MultiplyPoint3x4(p); }
    Vector3 InverseTransformPoint(Vector3 p) const { return worldToLocalMatrix().MultiplyPoint3x4(p); }
    Vector3 TransformDirection(Vector3 d) const { return rotation() * d; }
    Vector3 InverseTransformDirection(Vector3 d) const { return Quaternion::Inverse(rotation()) * d; }
    Vector3 TransformVector(Vector3 v) const { return localToWorldMatrix().MultiplyVector(v); }
    Vector3 InverseTransformVector(Vector3 v) const { return worldToLocalMatrix().MultiplyVector(v); }

    void Translate(Vector3 delta, Space space = Space::Self);
    void Rotate(Vector3 euler, Space space = Space::Self);
    void LookAt(Vector3 worldPoint, Vector3 worldUp = Vector3::up());

    // For the UI layout: set on every transform at or above a RectTransform that waits for layout, so a
    // layout pass walks only down to what changed.
    bool layoutPending() const { return layoutPending_; }
    void SetLayoutPending(bool pending) { layoutPending_ = pending; }
    // Sets layoutPending on this transform and every one above it.
    void MarkLayoutPending();

  protected:
    // Subclasses that replace an object's Transform (RectTransform) take over the hierarchy of the old one.
    void TakeOverFrom(Transform& old);
    // After this transform got another parent, or took another transform's place.
    virtual void ParentChanged() {}

  private:
    friend class GameObject;
    friend class World;
    void DetachFromParent();
    // This transform's world pose and that of everything below it are out of date.
    void WorldChanged() {
        if (!worldStale_) MarkWorldStale();
    }
    void MarkWorldStale();
    void EnsureWorld() const {
        if (worldStale_) UpdateWorld();
    }
    void UpdateWorld() const;
    void TellPoseWatcher() const;

    Transform* parent_ = nullptr;
    std::vector<Transform*> children_;
    Vector3 localPosition_;
    Quaternion localRotation_;
    Vector3 localScale_ = Vector3::one();
    // The kept world pose. A stale transform has only stale transforms below it.
    mutable Matrix4x4 world_;
    mutable Quaternion worldRotation_;
    mutable Vector3 worldScale_;
    mutable bool worldStale_ = true;
    mutable Matrix4x4 worldInverse_;
    mutable bool inverseStale_ = true;
    std::uint32_t worldVersion_ = 0;
    int poseWatch_ = -1;
    bool layoutPending_ = false;
};

}  // namespace engine
