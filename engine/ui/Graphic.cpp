/*
 * Keeps one process-wide list of graphics that accept raycasts, updated through List on
 * activation, deactivation, flag changes and destruction. Each listed graphic stores its own
 * index, so leaving needs no search.
 */
#include "engine/ui/Graphic.h"

#include "engine/object/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"

namespace engine {

namespace {
std::vector<Graphic*>& Targets() {
    static std::vector<Graphic*> targets;
    return targets;
}
}  // namespace

Graphic::~Graphic() {
    List(false);
}

const std::vector<Graphic*>& Graphic::RaycastTargets() {
    return Targets();
}

void Graphic::SetRaycastTarget(bool v) {
    raycastTarget_ = v;
    List(v && isActiveAndEnabled());
}

void Graphic::OnActivate() {
    List(raycastTarget_);
}

void Graphic::OnDeactivate() {
    List(false);
}

void Graphic::List(bool listed) {
    auto& targets = Targets();
    if (listed == (targetSlot_ >= 0)) return;
    if (listed) {
        targetSlot_ = static_cast<int>(targets.size());
        targets.push_back(this);
        return;
    }
    // The last entry fills the gap: removing B from A, B, C leaves A, C with C now at slot 1.
    // targetSlot_ is reset only after its value has been handed over.
    Graphic* last = targets.back();
    targets[static_cast<size_t>(targetSlot_)] = last;
    last->targetSlot_ = targetSlot_;
    targets.pop_back();
    targetSlot_ = -1;
}

RectTransform* Graphic::rectTransform() const {
    return transform()->As<RectTransform>();
}
Canvas* Graphic::canvas() const {
    return GetComponentInParent<Canvas>();
}

}  // namespace engine
