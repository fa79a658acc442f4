/*
 * Turns the frame's touches, or the mouse button when there are none, into tracked fingers and
 * hands out those that may steer. Update builds a new list from the previous one, matched by id,
 * so the last position and the started-over-UI flag carry from frame to frame. GetFingers filters
 * that list without changing it, so its answer is as fresh as the last Update.
 */
#include "runner/DragFingerFilter.h"

#include <algorithm>

#include "engine/input/Input.h"
#include "engine/object/World.h"
#include "engine/ui/EventSystem.h"

namespace Orv::SplineMovementSystem {

void DragFingerFilter::AddFinger(int id) {
    if (std::find(manual_.begin(), manual_.end(), id) == manual_.end()) manual_.push_back(id);
}

void DragFingerFilter::RemoveFinger(int id) {
    manual_.erase(std::remove(manual_.begin(), manual_.end(), id), manual_.end());
}

void DragFingerFilter::RemoveAllFingers() {
    manual_.clear();
}

void DragFingerFilter::Update() {
    engine::World& world = engine::World::Current();
    // A second run in the same frame would copy this frame's position into lastScreenPosition and
    // wipe out the drag.
    if (lastFrame_ == world.time().frameCount()) return;
    lastFrame_ = world.time().frameCount();
    const engine::InputState& input = world.input();

    std::vector<DragFinger> next;
    auto track = [&](int id, engine::Vector2 position, bool began, bool up) {
        auto old =
            std::find_if(fingers_.begin(), fingers_.end(), [id](const DragFinger& f) { return f.id == id; });
        DragFinger f;
        f.id = id;
        f.screenPosition = position;
        f.up = up;
        // A finger that was lifting last frame, or that begins now, is a new touch reusing the id:
        // it starts without movement and gets its own UI test.
        if (old != fingers_.end() && !old->up && !began) {
            f.lastScreenPosition = old->screenPosition;
            f.startedOverGui = old->startedOverGui;
        } else {
            f.lastScreenPosition = position;
            f.startedOverGui = engine::EventSystem::IsScreenPointOverUI(position);
        }
        next.push_back(f);
    };
    if (input.touchCount() > 0) {
        for (const engine::Touch& t : input.touches())
            track(t.fingerId, t.position, t.phase == engine::TouchPhase::Began,
                  t.phase == engine::TouchPhase::Ended || t.phase == engine::TouchPhase::Canceled);
    } else if (input.GetMouseButton(0) || input.GetMouseButtonUp(0)) {
        // On the release frame the button is no longer held, so the mouse is tracked once more
        // with up set.
        track(-1, input.mousePosition(), input.GetMouseButtonDown(0), !input.GetMouseButton(0));
    }
    fingers_ = std::move(next);
}

std::vector<DragFinger> DragFingerFilter::GetFingers() const {
    std::vector<DragFinger> out;
    for (const DragFinger& f : fingers_) {
        if (IgnoreStartedOverGui && f.startedOverGui) continue;
        if (Filter == FilterType::ManuallyAddedFingers &&
            std::find(manual_.begin(), manual_.end(), f.id) == manual_.end())
            continue;
        out.push_back(f);
    }
    // The count is taken after the filters and must match exactly: with 2 required, three passing
    // fingers give an empty list just as one does.
    if (RequiredFingerCount > 0 && static_cast<int>(out.size()) != RequiredFingerCount) out.clear();
    return out;
}

}  // namespace Orv::SplineMovementSystem
