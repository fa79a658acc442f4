/*
 * Derives a rectangle from its parent's rectangle, the anchors, the pivot and the size delta,
 * computing it on demand instead of caching it. The stored local position is the source of the
 * anchored position, so setters that move the reference point read the anchored position first and
 * write it back afterwards. Size, anchor and pivot changes raise flags; the layout pass later
 * walks the flagged branches from the top down and shifts children by how far their anchor
 * reference moved.
 */
#include "engine/ui/RectTransform.h"

#include <algorithm>

#include "engine/object/GameObject.h"
#include "engine/object/World.h"

namespace engine {

RectTransform* RectTransform::parentRect() const {
    return parent() ? parent()->As<RectTransform>() : nullptr;
}

// Takes the point between the anchors at the pivot's fraction and maps it into the parent rect.
// For a 200 x 100 parent with a central pivot, anchors (0, 0) to (1, 1) and pivot (0, 0.5) here,
// ref is (0, 0.5) and the result (-100, 0). Without a RectTransform parent it is the origin.
Vector2 RectTransform::AnchorReference() const {
    const RectTransform* p = parentRect();
    if (!p) return {};
    const Rect pr = p->rect();
    const Vector2 ref{anchorMin_.x + (anchorMax_.x - anchorMin_.x) * pivot_.x,
                      anchorMin_.y + (anchorMax_.y - anchorMin_.y) * pivot_.y};
    return pr.min() + Vector2::Scale(pr.size(), ref);
}

Vector2 RectTransform::anchoredPosition() const {
    const Vector3 lp = localPosition();
    return Vector2{lp.x, lp.y} - AnchorReference();
}

void RectTransform::SetAnchoredPosition(Vector2 v) {
    const Vector2 ref = AnchorReference();
    const Vector3 lp = localPosition();
    SetLocalPosition({ref.x + v.x, ref.y + v.y, lp.z});
    // Recording the baseline here keeps the next SyncToParent from adding the same reference shift
    // a second time.
    lastReference_ = ref;
    lastParent_ = parent();
    synced_ = true;
}

void RectTransform::SetAnchorMin(Vector2 v) {
    // Must be read before the anchor changes, since the result depends on the current reference
    // point.
    const Vector2 a = anchoredPosition();
    if (v != anchorMin_) RectChanged();
    anchorMin_ = v;
    SetAnchoredPosition(a);
}

void RectTransform::SetAnchorMax(Vector2 v) {
    const Vector2 a = anchoredPosition();
    if (v != anchorMax_) RectChanged();
    anchorMax_ = v;
    SetAnchoredPosition(a);
}

void RectTransform::SetAnchors(Vector2 min, Vector2 max) {
    const Vector2 a = anchoredPosition();
    if (min != anchorMin_ || max != anchorMax_) RectChanged();
    anchorMin_ = min;
    anchorMax_ = max;
    SetAnchoredPosition(a);
}

void RectTransform::SetPivot(Vector2 v) {
    const Vector2 a = anchoredPosition();
    if (v != pivot_) RectChanged();
    pivot_ = v;
    SetAnchoredPosition(a);
}

void RectTransform::SetSizeDelta(Vector2 v) {
    if (v == sizeDelta_) return;
    sizeDelta_ = v;
    RectChanged();
}

// Moves the lower-left corner alone: with pivot 0.5, raising offsetMin.x by 10 shrinks the size by
// 10 and moves the pivot by 5, so offsetMax.x stays put.
void RectTransform::SetOffsetMin(Vector2 v) {
    const Vector2 offset = v - offsetMin();
    const Vector2 a = anchoredPosition();
    SetSizeDelta(sizeDelta_ - offset);
    SetAnchoredPosition(a + Vector2::Scale(offset, Vector2::one() - pivot_));
}

void RectTransform::SetOffsetMax(Vector2 v) {
    const Vector2 offset = v - offsetMax();
    const Vector2 a = anchoredPosition();
    SetSizeDelta(sizeDelta_ + offset);
    SetAnchoredPosition(a + Vector2::Scale(offset, pivot_));
}

// Solves rect() for the size delta: a width of 300 in a parent 400 wide, with anchors at 0 and
// 0.25, gives 300 - 100 = 200.
void RectTransform::SetSizeWithCurrentAnchors(Axis axis, float size) {
    const RectTransform* p = parentRect();
    const Vector2 parentSize = p ? p->rect().size() : Vector2{};
    Vector2 s = sizeDelta_;
    if (axis == Axis::Horizontal)
        s.x = size - parentSize.x * (anchorMax_.x - anchorMin_.x);
    else
        s.y = size - parentSize.y * (anchorMax_.y - anchorMin_.y);
    SetSizeDelta(s);
}

void RectTransform::RectChanged() {
    childrenNeedSync_ = true;
    MarkLayoutPending();
}

void RectTransform::ParentChanged() {
    needsSync_ = true;
    // A new parent may mean a new size, and children that took over from a replaced transform need
    // their baselines.
    childrenNeedSync_ = true;
    MarkLayoutPending();
}

// Recurses up the parent chain, so the result is current even before a layout pass has run.
Rect RectTransform::rect() const {
    Vector2 size = sizeDelta_;
    if (const RectTransform* p = parentRect())
        size += Vector2::Scale(p->rect().size(), anchorMax_ - anchorMin_);
    return {-pivot_.x * size.x, -pivot_.y * size.y, size.x, size.y};
}

void RectTransform::GetWorldCorners(Vector3 corners[4]) const {
    const Rect r = rect();
    const Matrix4x4 m = localToWorldMatrix();
    corners[0] = m.MultiplyPoint3x4({r.x, r.y, 0});
    corners[1] = m.MultiplyPoint3x4({r.x, r.y + r.height, 0});
    corners[2] = m.MultiplyPoint3x4({r.x + r.width, r.y + r.height, 0});
    corners[3] = m.MultiplyPoint3x4({r.x + r.width, r.y, 0});
}

Rect RectTransform::worldRect() const {
    Vector3 c[4];
    GetWorldCorners(c);
    float minX = c[0].x, maxX = c[0].x, minY = c[0].y, maxY = c[0].y;
    // Under rotation any corner can be the extreme one, so all four are compared.
    for (const Vector3& p : c) {
        minX = std::min(minX, p.x);
        maxX = std::max(maxX, p.x);
        minY = std::min(minY, p.y);
        maxY = std::max(maxY, p.y);
    }
    return {minX, minY, maxX - minX, maxY - minY};
}

void RectTransform::SyncToParent() {
    const Vector2 ref = AnchorReference();
    // A new parent (or the first sync) only sets the baseline: the local position already means what it says.
    if (!synced_ || lastParent_.get() != parent()) {
        lastReference_ = ref;
        lastParent_ = parent();
        synced_ = true;
        return;
    }
    if (ref == lastReference_) return;
    const Vector3 lp = localPosition();
    // Adding the change in reference keeps local position minus reference, the anchored position,
    // constant.
    SetLocalPosition({lp.x + ref.x - lastReference_.x, lp.y + ref.y - lastReference_.y, lp.z});
    lastReference_ = ref;
}

void RectTransform::LayOutChanged(Transform* root) {
    if (root) LayOut(root, false, true);
}

void RectTransform::LayOut(Transform* t, bool parentRectChanged, bool isRoot) {
    RectTransform* rt = t->As<RectTransform>();
    bool childrenChanged = false;
    bool stillPending = false;
    if (rt) {
        if (!isRoot && (parentRectChanged || rt->needsSync_)) {
            rt->needsSync_ = false;
            rt->SyncToParent();
            // A stretched rect takes its size from the parent, so its children need syncing too,
            // even though no setter ran on it.
            if (rt->Stretches()) rt->childrenNeedSync_ = true;
        }
        // The root of a nested canvas is synced by the pass of the canvas above it.
        stillPending = isRoot && rt->needsSync_;
        childrenChanged = rt->childrenNeedSync_;
        rt->childrenNeedSync_ = false;
    }
    if (!childrenChanged && !t->layoutPending()) return;
    // A root that still waits for its own sync stays flagged, so a later pass from above can find
    // it.
    t->SetLayoutPending(stillPending);
    for (Transform* child : t->children())
        if (childrenChanged || child->layoutPending()) LayOut(child, childrenChanged, false);
}

GameObject* CreateUIObject(std::string name, Transform* parent, bool active) {
    GameObject* go = World::Current().CreateGameObject(std::move(name), parent, active);
    go->AddComponent<RectTransform>();
    return go;
}

RectTransform* RectOf(const GameObject* go) {
    return go ? go->transform()->As<RectTransform>() : nullptr;
}

}  // namespace engine
