/*
 * Collects browser events into one held state, which Sample copies out whenever the engine asks.
 * Mouse and touch both feed the primary pointer, so the left button is derived from two flags
 * instead of being set directly. Touch identifiers are mapped to small finger numbers, and the map
 * and the finger list change together.
 */
#include "WebInput.h"

#include <algorithm>

namespace web {

void WebInput::SetCanvas(float pixelRatio, int drawableHeight) {
    pixelRatio_ = pixelRatio > 0.0f ? pixelRatio : 1.0f;
    drawableHeight_ = drawableHeight;
}

engine::Vector2 WebInput::ToDrawable(float x, float y) const {
    // The y axis is flipped. With ratio 2 and drawable height 1600, the CSS point (100, 50)
    // becomes (200, 1500).
    return {x * pixelRatio_, static_cast<float>(drawableHeight_) - y * pixelRatio_};
}

void WebInput::SetMouseFinger() {
    state_.SetMouseFinger(kMouseFingerId, mouseLeftDown_);
}

void WebInput::UpdateLeftButton() {
    // Either source holds the button, so lifting a finger does not release a mouse button that is
    // still down.
    state_.buttons[0] = mouseLeftDown_ || primaryDown_;
}

void WebInput::MouseDown(int button, float x, float y) {
    state_.mousePosition = ToDrawable(x, y);
    // The DOM's middle is 1 and right 2; the game's right is 1 and middle 2.
    const int index = button == 0 ? 0 : button == 2 ? 1 : button == 1 ? 2 : -1;
    if (index < 0) return;
    // Right and middle change only their own button; the finger follows the left button alone.
    if (index > 0) {
        state_.buttons[index] = true;
        return;
    }
    mouseLeftDown_ = true;
    UpdateLeftButton();
    SetMouseFinger();
}

void WebInput::MouseMove(float x, float y) {
    state_.mousePosition = ToDrawable(x, y);
    SetMouseFinger();
}

void WebInput::MouseUp(int button, float x, float y) {
    state_.mousePosition = ToDrawable(x, y);
    const int index = button == 0 ? 0 : button == 2 ? 1 : button == 1 ? 2 : -1;
    if (index < 0) return;
    if (index > 0) {
        state_.buttons[index] = false;
        return;
    }
    mouseLeftDown_ = false;
    UpdateLeftButton();
    SetMouseFinger();
}

void WebInput::TouchDown(long id, float x, float y) {
    // A touch already known is ignored, or it would add a second finger that TouchUp could not
    // remove.
    if (fingerIds_.count(id)) return;
    const int finger = nextFingerId_++;
    fingerIds_[id] = finger;
    const engine::Vector2 at = ToDrawable(x, y);
    state_.fingers.push_back({finger, at});
    if (primaryTouch_ < 0) {
        primaryTouch_ = id;
        primaryDown_ = true;
        state_.mousePosition = at;
        UpdateLeftButton();
    }
}

void WebInput::TouchMove(long id, float x, float y) {
    auto it = fingerIds_.find(id);
    if (it == fingerIds_.end()) return;
    const engine::Vector2 at = ToDrawable(x, y);
    for (auto& f : state_.fingers)
        if (f.id == it->second) f.position = at;
    if (id == primaryTouch_) state_.mousePosition = at;
}

void WebInput::TouchUp(long id) {
    auto it = fingerIds_.find(id);
    if (it == fingerIds_.end()) return;
    const int finger = it->second;
    fingerIds_.erase(it);
    auto& f = state_.fingers;
    f.erase(std::remove_if(f.begin(), f.end(), [&](const engine::RawFinger& r) { return r.id == finger; }),
            f.end());
    if (id == primaryTouch_) {
        // Fingers still down do not take over the pointer; the next new touch does.
        primaryTouch_ = -1;
        primaryDown_ = false;
        UpdateLeftButton();
    }
    // Numbering restarts only when no touch is left, so a new finger cannot share a number with
    // one still down.
    if (fingerIds_.empty()) nextFingerId_ = 1;
}

void WebInput::KeyDown(int key) {
    auto& k = state_.keysHeld;
    // Browsers repeat keydown while a key is held; each key is kept once.
    if (std::find(k.begin(), k.end(), key) == k.end()) k.push_back(key);
}

void WebInput::KeyUp(int key) {
    auto& k = state_.keysHeld;
    k.erase(std::remove(k.begin(), k.end(), key), k.end());
}

// The pointer keeps its last position. A late TouchUp for a cleared touch finds no entry and does
// nothing.
void WebInput::ReleaseAll() {
    for (bool& b : state_.buttons) b = false;
    state_.fingers.clear();
    state_.keysHeld.clear();
    fingerIds_.clear();
    nextFingerId_ = 1;
    mouseLeftDown_ = false;
    primaryTouch_ = -1;
    primaryDown_ = false;
}

void WebInput::Sample(engine::RawInput& raw, double /*time*/) {
    raw = state_;
}

}  // namespace web
