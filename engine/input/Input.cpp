/*
 * Turns the raw state of pointer, fingers and keys into per-frame edges and touch phases by
 * comparing two snapshots. Sample lets the source edit a copy of the last state and hands it to
 * Apply, which shifts current_ into previous_ and rebuilds touches_. The button and key queries
 * then read those snapshots, so their answers hold until the next Apply. The static Input
 * functions forward to the input of the current World.
 */
#include "engine/input/Input.h"

#include <algorithm>

#include "engine/object/World.h"

namespace engine {

// Erasing the entry is how a finger lifts: Apply finds the id missing from the new state and
// reports it as Ended. Repeated calls while down only move the one entry, so an id is not added
// twice.
void RawInput::SetMouseFinger(int id, bool down) {
    auto it = std::find_if(fingers.begin(), fingers.end(), [id](const RawFinger& f) { return f.id == id; });
    if (!down) {
        if (it != fingers.end()) fingers.erase(it);
    } else if (it == fingers.end()) {
        fingers.push_back({id, mousePosition});
    } else {
        it->position = mousePosition;
    }
}

// Without a source the last state is applied again, which still matters: a button held since last
// frame stops being "down this frame", and unmoved touches become Stationary.
void InputState::Sample(double time) {
    RawInput raw = current_;
    if (source_) source_->Sample(raw, time);
    Apply(raw);
}

// Fingers are matched by id, not by place in the list. A finger first seen at (10,10) is Began; at
// (14,10) next frame it is Moved with delta (4,0); once gone from `raw` it is Ended at (14,10)
// with zero delta, and the frame after it is not listed.
void InputState::Apply(const RawInput& raw) {
    previous_ = current_;
    current_ = raw;
    touches_.clear();
    for (const RawFinger& f : current_.fingers) {
        auto old = std::find_if(previous_.fingers.begin(), previous_.fingers.end(),
                                [&](const RawFinger& p) { return p.id == f.id; });
        Touch t;
        t.fingerId = f.id;
        t.position = f.position;
        if (old == previous_.fingers.end()) {
            t.phase = TouchPhase::Began;
        } else {
            t.deltaPosition = f.position - old->position;
            t.phase = t.deltaPosition == Vector2{} ? TouchPhase::Stationary : TouchPhase::Moved;
        }
        touches_.push_back(t);
    }
    // A finger that lifted is reported once more, as Ended, at its last position.
    for (const RawFinger& p : previous_.fingers) {
        // Ended touches follow the live ones in touches_ and count in touchCount.
        bool still = std::any_of(current_.fingers.begin(), current_.fingers.end(),
                                 [&](const RawFinger& f) { return f.id == p.id; });
        if (!still) touches_.push_back({p.id, p.position, {}, TouchPhase::Ended});
    }
}

// The range check comes first, so a button outside 0 to 2 reads as not pressed instead of indexing
// past the array.
bool InputState::GetMouseButton(int b) const { return b >= 0 && b < 3 && current_.buttons[b]; }
bool InputState::GetMouseButtonDown(int b) const {
    return b >= 0 && b < 3 && current_.buttons[b] && !previous_.buttons[b];
}
bool InputState::GetMouseButtonUp(int b) const {
    return b >= 0 && b < 3 && !current_.buttons[b] && previous_.buttons[b];
}
bool InputState::Held(const std::vector<int>& keys, int key) {
    return std::find(keys.begin(), keys.end(), key) != keys.end();
}
bool InputState::GetKey(int key) const { return Held(current_.keysHeld, key); }
// True just in the frame where the key is in the new snapshot but not in the one before.
bool InputState::GetKeyDown(int key) const { return Held(current_.keysHeld, key) && !Held(previous_.keysHeld, key); }

bool Input::GetMouseButton(int b) { return World::Current().input().GetMouseButton(b); }
bool Input::GetMouseButtonDown(int b) { return World::Current().input().GetMouseButtonDown(b); }
bool Input::GetMouseButtonUp(int b) { return World::Current().input().GetMouseButtonUp(b); }
Vector2 Input::mousePosition() { return World::Current().input().mousePosition(); }
int Input::touchCount() { return World::Current().input().touchCount(); }
// Returns a copy, which stays valid after the next Apply rebuilds the list; an index out of range
// throws std::out_of_range.
Touch Input::GetTouch(int i) { return World::Current().input().GetTouch(i); }
bool Input::GetKey(int k) { return World::Current().input().GetKey(k); }
bool Input::GetKeyDown(int k) { return World::Current().input().GetKeyDown(k); }

}  // namespace engine
