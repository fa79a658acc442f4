/*
 * Keeps the parent links and the cached world poses of the object tree. Setters store local values
 * and mark the subtree stale; world readers recompute on demand, bringing the parents up to date
 * first. World-space setters convert into the parent's space and go through the local setters, so
 * they invalidate in the same way. Re-parenting ends by telling the World, which may then activate
 * or deactivate the subtree.
 */
#include "engine/object/Transform.h"

#include <algorithm>

#include "engine/object/GameObject.h"
#include "engine/object/World.h"

namespace engine {

Transform::~Transform() {
    // The World detaches children and parent before freeing; this only guards against dangling links.
    for (Transform* c : children_) c->parent_ = nullptr;
    if (parent_) {
        auto& sib = parent_->children_;
        sib.erase(std::remove(sib.begin(), sib.end(), this), sib.end());
    }
}

void Transform::DetachFromParent() {
    if (!parent_) return;
    auto& sib = parent_->children_;
    sib.erase(std::remove(sib.begin(), sib.end(), this), sib.end());
    parent_ = nullptr;
    WorldChanged();
}

// Stops at transforms already stale: everything below them is stale too.
void Transform::MarkWorldStale() {
    // WorldChanged checks the flag first, so ten writes between two reads raise the version once.
    // worldVersion() makes the pose fresh, so the next change counts again.
    worldStale_ = true;
    ++worldVersion_;
    if (poseWatch_ >= 0) TellPoseWatcher();
    for (Transform* c : children_)
        if (!c->worldStale_) c->MarkWorldStale();
}

void Transform::TellPoseWatcher() const {
    if (GameObject* go = gameObject())
        if (WorldSystem* watcher = go->world().poseWatcher()) watcher->PoseChanged(poseWatch_);
}

void Transform::UpdateWorld() const {
    if (GameObject* go = gameObject()) ++go->world().frameStats().worldPoses;
    const Matrix4x4 local = Matrix4x4::TRS(localPosition_, localRotation_, localScale_);
    if (parent_) {
        // Recurses up to the nearest ancestor that is fresh. Clearing the flag below a stale
        // parent would break the rule that lets MarkWorldStale stop early.
        parent_->EnsureWorld();
        world_ = parent_->world_ * local;
        worldRotation_ = parent_->worldRotation_ * localRotation_;
        worldScale_ = Vector3::Scale(parent_->worldScale_, localScale_);
    } else {
        world_ = local;
        worldRotation_ = localRotation_;
        worldScale_ = localScale_;
    }
    worldStale_ = false;
    inverseStale_ = true;
}

void Transform::SetParent(Transform* newParent, bool worldPositionStays) {
    if (newParent == parent_) return;
    if (newParent && (newParent == this || newParent->IsChildOf(this))) return;  // would make a cycle
    // Read before the links change; afterwards these would give the pose under the new parent.
    Vector3 wp = position();
    Quaternion wr = rotation();
    Vector3 ws = lossyScale();
    DetachFromParent();
    parent_ = newParent;
    if (newParent) newParent->children_.push_back(this);
    WorldChanged();
    if (worldPositionStays) {
        SetPosition(wp);
        SetRotation(wr);
        // Divides out the new parent's scale per axis: world scale 6 under a parent scale of 2
        // gives local scale 3. A parent axis of zero can't be divided out, so the world value is
        // stored unchanged.
        Vector3 ps = newParent ? newParent->lossyScale() : Vector3::one();
        SetLocalScale(
            {ps.x != 0 ? ws.x / ps.x : ws.x, ps.y != 0 ? ws.y / ps.y : ws.y, ps.z != 0 ? ws.z / ps.z : ws.z});
    }
    // A pending flag that comes along with the subtree must reach the new ancestors, or
    // MarkLayoutPending would stop early below unflagged ones.
    if (layoutPending_ && parent_) parent_->MarkLayoutPending();
    ParentChanged();
    world().OnParentChanged(gameObject());
}

// A flagged transform has flagged ancestors, so the walk up stops at the first one already set.
void Transform::MarkLayoutPending() {
    for (Transform* t = this; t && !t->layoutPending_; t = t->parent_) t->layoutPending_ = true;
}

Transform* Transform::root() {
    Transform* t = this;
    while (t->parent_) t = t->parent_;
    return t;
}

int Transform::GetSiblingIndex() const {
    if (!parent_) return 0;
    auto& sib = parent_->children_;
    return static_cast<int>(std::find(sib.begin(), sib.end(), this) - sib.begin());
}

void Transform::SetSiblingIndex(int index) {
    if (!parent_) return;
    auto& sib = parent_->children_;
    sib.erase(std::remove(sib.begin(), sib.end(), this), sib.end());
    // Clamped after the removal, so the index counts the other siblings: with three children, 5
    // becomes 2 (the last place) and -1 becomes 0.
    index = std::clamp(index, 0, static_cast<int>(sib.size()));
    sib.insert(sib.begin() + index, this);
}

bool Transform::IsChildOf(const Transform* other) const {
    // Starts at this transform, so it counts as a child of itself; SetParent tests that case
    // separately.
    for (const Transform* t = this; t; t = t->parent_)
        if (t == other) return true;
    return false;
}

Transform* Transform::Find(const std::string& path) const {
    size_t slash = path.find('/');
    std::string head = path.substr(0, slash);
    for (Transform* c : children_) {
        if (c->gameObject()->name() == head) {
            if (slash == std::string::npos) return c;
            // Siblings may share a name, so a branch that lacks the rest of the path doesn't end
            // the search.
            if (Transform* deeper = c->Find(path.substr(slash + 1))) return deeper;
        }
    }
    return nullptr;
}

Vector3 Transform::position() const {
    // Needs only the parent's pose, so a stale transform stays stale after this read.
    return parent_ ? parent_->TransformPoint(localPosition_) : localPosition_;
}

void Transform::SetPosition(Vector3 p) {
    SetLocalPosition(parent_ ? parent_->InverseTransformPoint(p) : p);
}

Quaternion Transform::rotation() const {
    EnsureWorld();
    return worldRotation_;
}

void Transform::SetRotation(Quaternion q) {
    SetLocalRotation(parent_ ? (Quaternion::Inverse(parent_->rotation()) * q).normalized() : q);
}

Vector3 Transform::lossyScale() const {
    EnsureWorld();
    return worldScale_;
}

void Transform::Translate(Vector3 delta, Space space) {
    if (space == Space::Self)
        SetPosition(position() + TransformDirection(delta));
    else
        SetPosition(position() + delta);
}

void Transform::Rotate(Vector3 euler, Space space) {
    Quaternion r = Quaternion::Euler(euler);
    if (space == Space::Self)
        SetLocalRotation((localRotation_ * r).normalized());
    else
        SetRotation((r * rotation()).normalized());
}

void Transform::LookAt(Vector3 worldPoint, Vector3 worldUp) {
    Vector3 dir = worldPoint - position();
    // A target within about a millionth of a unit gives no usable direction, so the rotation stays
    // as it is.
    if (dir.sqrMagnitude() > 1e-12f) SetRotation(Quaternion::LookRotation(dir, worldUp));
}

void Transform::TakeOverFrom(Transform& old) {
    parent_ = old.parent_;
    // Replaced in place, which keeps the sibling index.
    if (parent_) std::replace(parent_->children_.begin(), parent_->children_.end(), &old, this);
    children_ = std::move(old.children_);
    // The old transform must let go of the children, or its destructor would null their new parent
    // links.
    old.children_.clear();
    old.parent_ = nullptr;
    for (Transform* c : children_) c->parent_ = this;
    localPosition_ = old.localPosition_;
    localRotation_ = old.localRotation_;
    localScale_ = old.localScale_;
    poseWatch_ = old.poseWatch_;
    old.poseWatch_ = -1;
    // Stale from the start, with every transform below it.
    if (poseWatch_ >= 0) TellPoseWatcher();
    // WorldChanged would do nothing here because this transform is already stale, so the children
    // that were fresh under the old one are marked directly.
    for (Transform* c : children_) c->MarkWorldStale();
}

}  // namespace engine
