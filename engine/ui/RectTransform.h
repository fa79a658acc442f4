#pragma once
// A Transform laid out in its parent's rectangle. Anchors are fractions of the parent rect (min and max
// corner), the pivot is the point of this rect that the position refers to, the anchored position is the
// pivot's offset from the anchor reference point, and sizeDelta is the size beyond the anchors' span.
// The local position stays the stored value (so tweens of local x or y just work); the anchored position is
// read from it. When the parent rect changes size, Canvas::Refresh moves children so their anchored
// positions hold: a panel anchored to the top stays at the top in landscape too.
//
// Layout is lazy: a rect whose size, anchors or pivot change, or that gets a new parent, flags itself and
// the transforms above it (Transform::layoutPending), and the next layout pass (LayOutChanged, run by
// Canvas::Refresh) walks down only the flagged branches. Positions, rotations and scales never change a
// rect in its own space, so they need no layout.
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"
#include "engine/object/Transform.h"
#include "engine/ui/Rect.h"

namespace engine {

class RectTransform : public Transform {
  public:
    enum class Axis { Horizontal, Vertical };

    Vector2 anchorMin() const { return anchorMin_; }
    Vector2 anchorMax() const { return anchorMax_; }
    Vector2 pivot() const { return pivot_; }
    Vector2 sizeDelta() const { return sizeDelta_; }
    // Setting anchors or pivot keeps the anchored position (the rect moves with them).
    void SetAnchorMin(Vector2 v);
    void SetAnchorMax(Vector2 v);
    void SetAnchors(Vector2 min, Vector2 max);
    void SetPivot(Vector2 v);
    void SetSizeDelta(Vector2 v);

    Vector2 anchoredPosition() const;
    void SetAnchoredPosition(Vector2 v);
    // Lower-left and upper-right corners relative to their anchors.
    Vector2 offsetMin() const { return anchoredPosition() - Vector2::Scale(sizeDelta_, pivot_); }
    Vector2 offsetMax() const {
        return anchoredPosition() + Vector2::Scale(sizeDelta_, Vector2::one() - pivot_);
    }
    void SetOffsetMin(Vector2 v);
    void SetOffsetMax(Vector2 v);
    void SetSizeWithCurrentAnchors(Axis axis, float size);

    // This rect in its own local space (origin at the pivot).
    Rect rect() const;
    // Corners in world space: bottom-left, top-left, top-right, bottom-right.
    void GetWorldCorners(Vector3 corners[4]) const;
    // The x/y bounds of the world corners.
    Rect worldRect() const;

    // The RectTransform parent, or nullptr.
    RectTransform* parentRect() const;
    // Moves this rect so that its anchored position holds under the parent's current rect.
    void SyncToParent();
    // The layout pass under `root` (not moving `root` itself): every rect whose parent rect changed since
    // the last pass is synced to it, and every new or re-parented rect takes its baseline.
    static void LayOutChanged(Transform* root);

  private:
    // The anchor reference point in the parent's local space.
    Vector2 AnchorReference() const;
    // This rect's size or its lower corner may have changed: its children need syncing.
    void RectChanged();
    void ParentChanged() override;
    // With anchors apart on an axis, the size follows the parent's.
    bool Stretches() const { return anchorMin_.x != anchorMax_.x || anchorMin_.y != anchorMax_.y; }
    static void LayOut(Transform* t, bool parentRectChanged, bool isRoot);

    Vector2 anchorMin_{0.5f, 0.5f};
    Vector2 anchorMax_{0.5f, 0.5f};
    Vector2 pivot_{0.5f, 0.5f};
    Vector2 sizeDelta_{100.0f, 100.0f};
    Vector2 lastReference_;
    Ref<Transform> lastParent_;
    bool synced_ = false;
    bool needsSync_ = false;         // new here or re-parented: takes its baseline at the next pass
    bool childrenNeedSync_ = false;  // this rect changed since its children were last synced
};

// An active UI object: a GameObject whose Transform is a RectTransform.
class GameObject;
GameObject* CreateUIObject(std::string name, Transform* parent = nullptr, bool active = true);
RectTransform* RectOf(const GameObject* go);

}  // namespace engine
