/*
 * Narrows the frame's fingers down to those one gesture cares about. UpdateAndGetFingers copies
 * the fingers from GestureSystem that pass every per-finger test, then applies the finger count
 * and mouse buttons to the result as a whole. Selections and hand-added fingers are remembered by
 * press serial, not finger index, so a later press that reuses an index does not inherit them.
 */
#include "engine/gesture/FingerFilter.h"

#include <algorithm>

#include "engine/gesture/GestureSelectable.h"
#include "engine/gesture/Gestures.h"
#include "engine/object/GameObject.h"
#include "engine/object/World.h"

namespace engine {

void GestureSelectable::Select(const Finger& finger) {
    if (!IsSelectedBy(finger)) selecting_.push_back(finger.serial);
}

void GestureSelectable::Deselect(const Finger& finger) {
    selecting_.erase(std::remove(selecting_.begin(), selecting_.end(), finger.serial), selecting_.end());
}

bool GestureSelectable::IsSelectedBy(const Finger& finger) const {
    return std::find(selecting_.begin(), selecting_.end(), finger.serial) != selecting_.end();
}

FingerFilter::FingerFilter() {
    // Called only for its effect on the World; the returned system is not needed here. Without a
    // current World nothing happens.
    if (World* w = World::TryCurrent()) w->GetSystem<GestureSystem>();
}

FingerFilter::FingerFilter(bool ignoreStartedOverGui) : FingerFilter() {
    IgnoreStartedOverGui = ignoreStartedOverGui;
}

void FingerFilter::UpdateRequiredSelectable(const GameObject* gameObject) {
    RequiredSelectable = gameObject ? gameObject->GetComponentInParent<GestureSelectable>() : nullptr;
    // Remembers that a requirement was found, because a reference emptied by destruction would
    // otherwise look like no requirement and let all fingers through.
    hadSelectable_ = RequiredSelectable.get() != nullptr;
}

void FingerFilter::AddFinger(const Finger& finger) {
    if (std::find(manual_.begin(), manual_.end(), finger.serial) == manual_.end())
        manual_.push_back(finger.serial);
}

void FingerFilter::RemoveFinger(const Finger& finger) {
    manual_.erase(std::remove(manual_.begin(), manual_.end(), finger.serial), manual_.end());
}

const std::vector<Finger>& FingerFilter::UpdateAndGetFingers(bool ignoreUpFingers) {
    const auto& all = World::Current().GetSystem<GestureSystem>().fingers();
    // Hand-added fingers that have lifted and gone are forgotten.
    manual_.erase(std::remove_if(manual_.begin(), manual_.end(),
                                 [&](std::uint64_t s) {
                                     return std::none_of(all.begin(), all.end(),
                                                         [&](const Finger& f) { return f.serial == s; });
                                 }),
                  manual_.end());
    // Refers to the member list, so the caller's reference from an earlier call changes here too.
    std::vector<Finger>& out = passed_;
    out.clear();
    const GestureSelectable* selectable = RequiredSelectable.get();
    // A required selectable that has been destroyed selects nothing any more.
    if (hadSelectable_ && !selectable) return out;
    for (const Finger& f : all) {
        if (Filter == FilterType::ManuallyAddedFingers &&
            std::find(manual_.begin(), manual_.end(), f.serial) == manual_.end())
            continue;
        if (IgnoreStartedOverGui && f.startedOverGui) continue;
        if (ignoreUpFingers && f.up) continue;
        if (selectable && !selectable->IsSelectedBy(f)) continue;
        out.push_back(f);
    }
    // Counted after the tests above: with 2 required, three passing fingers give an empty list,
    // not the first two.
    if (RequiredFingerCount > 0 && static_cast<int>(out.size()) != RequiredFingerCount) out.clear();
    if (RequiredMouseButtons != 0) {
        const InputState& input = World::Current().input();
        // Every button in the mask must be held: a mask of 5 needs buttons 0 and 2, and missing
        // either empties the list.
        for (int b = 0; b < 3; ++b)
            if ((RequiredMouseButtons >> b & 1) && !input.GetMouseButton(b)) out.clear();
    }
    return out;
}

}  // namespace engine
