/*
 * Turns the World's raw touches and mouse buttons into a list of fingers that persists from frame
 * to frame. The first query in a frame runs Refresh, which drops lifted fingers, feeds each
 * reported touch and the mouse through Touch, and removes whatever was not reported; later queries
 * in that frame reuse the list. The Gestures helpers build on it with filtered copies, average
 * movement and a choice of camera.
 */
#include "engine/gesture/Gestures.h"

#include <algorithm>

#include "engine/object/GameObject.h"
#include "engine/object/World.h"
#include "engine/render/Camera.h"
#include "engine/ui/EventSystem.h"

namespace engine {

const std::vector<Finger>& GestureSystem::fingers() {
    Refresh();
    return fingers_;
}

// The pointer refers into the list, so it should not be kept past the frame: a later refresh may
// erase or move the entry.
const Finger* GestureSystem::FindFinger(int index) {
    Refresh();
    for (const Finger& f : fingers_)
        if (f.index == index) return &f;
    return nullptr;
}

Finger& GestureSystem::Touch(int index, Vector2 position, bool lifting) {
    auto it =
        std::find_if(fingers_.begin(), fingers_.end(), [&](const Finger& f) { return f.index == index; });
    if (it == fingers_.end() || it->up) {
        if (it != fingers_.end()) fingers_.erase(it);  // lifted last frame, down again now: a new press
        Finger f;
        f.index = index;
        // A fresh serial keeps selections stored for an earlier press from matching this one.
        f.serial = nextSerial_++;
        f.screenPosition = f.lastScreenPosition = f.startScreenPosition = position;
        f.startedOverGui = EventSystem::IsScreenPointOverUI(position);
        f.down = true;
        // A touch first seen as it ends has both `down` and `up` set.
        f.up = lifting;
        fingers_.push_back(f);
        seen_.push_back(1);
        return fingers_.back();
    }
    // Must come before the new position is stored, or ScreenDelta would be zero.
    it->lastScreenPosition = it->screenPosition;
    it->screenPosition = position;
    it->down = false;
    it->up = lifting;
    it->age += world_.time().unscaledDeltaTime();
    seen_[static_cast<size_t>(it - fingers_.begin())] = 1;
    return *it;
}

void GestureSystem::Refresh() {
    const long long frame = world_.time().frameCount();
    // Repeating the work within a frame would overwrite the last positions and add to the ages
    // twice.
    if (frame == refreshedFrame_) return;
    refreshedFrame_ = frame;
    // Fingers that were lifting last frame are gone now.
    fingers_.erase(std::remove_if(fingers_.begin(), fingers_.end(), [](const Finger& f) { return f.up; }),
                   fingers_.end());
    // One flag per surviving finger in list order, so this has to follow the erase above.
    seen_.assign(fingers_.size(), 0);
    const InputState& input = world_.input();
    for (const engine::Touch& t : input.touches())
        Touch(t.fingerId, t.position, t.phase == TouchPhase::Ended || t.phase == TouchPhase::Canceled);
    bool held = false, released = false;
    for (int b = 0; b < 3; ++b) {
        held = held || input.GetMouseButton(b);
        released = released || input.GetMouseButtonUp(b);
    }
    // All buttons share one finger, which lifts only when none is held: releasing the left while
    // the right stays down continues the same press.
    if (held || released) Touch(Finger::kMouseIndex, input.mousePosition(), !held);
    // A finger the input no longer reports (its source was replaced, say) is dropped.
    for (size_t i = fingers_.size(); i-- > 0;)
        if (!seen_[i]) {
            // Going from back to front keeps the indices still to be visited valid.
            fingers_.erase(fingers_.begin() + static_cast<long>(i));
            seen_.erase(seen_.begin() + static_cast<long>(i));
        }
}

std::vector<Finger> Gestures::GetFingers(bool ignoreStartedOverGui, bool ignoreUpFingers) {
    std::vector<Finger> out;
    for (const Finger& f : World::Current().GetSystem<GestureSystem>().fingers()) {
        if (ignoreStartedOverGui && f.startedOverGui) continue;
        if (ignoreUpFingers && f.up) continue;
        out.push_back(f);
    }
    return out;
}

Vector2 Gestures::GetScreenDelta(const std::vector<Finger>& fingers) {
    if (fingers.empty()) return {};
    Vector2 sum;
    for (const Finger& f : fingers) sum = sum + f.ScreenDelta();
    // The mean movement: one finger moving 10 pixels right beside a still one gives 5.
    return sum * (1.0f / static_cast<float>(fingers.size()));
}

Camera* Gestures::GetCamera(Camera* current, const GameObject* gameObject) {
    // An explicit camera wins, then one on the object itself, then the main camera.
    if (current) return current;
    if (gameObject)
        if (Camera* c = gameObject->GetComponent<Camera>()) return c;
    return Camera::main();
}

}  // namespace engine
