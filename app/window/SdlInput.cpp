/*
 * Turns SDL events into one persistent input state that is copied out whole when sampled.
 * HandleEvent changes that state as events arrive, converting positions to drawable pixels with y
 * pointing up; Sample only reads it, so events must be handled before the sample that should show
 * them. Touches get small ids of their own through a map that has to stay in step with the finger
 * list.
 */
#ifdef NOODLE_HAVE_WINDOW
#include "SdlInput.h"

#include <algorithm>

#include "Keys.h"

// HandleEvent stores SDL keycodes unchanged, so these constants must equal SDL's or comparisons
// against held keys would fail.
static_assert(window_keys::kKeyDebugPanel == SDLK_F3);
static_assert(window_keys::kKeyFullscreen == SDLK_F11);
static_assert(window_keys::kKeyEscape == SDLK_ESCAPE);

namespace window {

// Scales window units to drawable pixels, which differ on high-density displays, then flips y. In
// an 800x600 window with a 1600x1200 drawable, (100, 50) becomes (200, 1100).
engine::Vector2 SdlInput::FromWindowPoint(int x, int y) const {
    int ww = 1, wh = 1, dw = 1, dh = 1;
    SDL_GetWindowSize(window_, &ww, &wh);
    SDL_GL_GetDrawableSize(window_, &dw, &dh);
    const float sx = static_cast<float>(dw) / static_cast<float>(std::max(ww, 1));
    const float sy = static_cast<float>(dh) / static_cast<float>(std::max(wh, 1));
    return {static_cast<float>(x) * sx, static_cast<float>(dh) - static_cast<float>(y) * sy};
}

// Touch coordinates run from 0 to 1 with y down: (0.25, 0.25) on a 1600x1200 drawable becomes
// (400, 900).
engine::Vector2 SdlInput::FromNormalized(float x, float y) const {
    int dw = 1, dh = 1;
    SDL_GL_GetDrawableSize(window_, &dw, &dh);
    return {x * static_cast<float>(dw), (1.0f - y) * static_cast<float>(dh)};
}

void SdlInput::SetMouseFinger() {
    state_.SetMouseFinger(kMouseFingerId, realMouseDown_);
}

void SdlInput::HandleEvent(const SDL_Event& e) {
    switch (e.type) {
        case SDL_MOUSEMOTION:
            state_.mousePosition = FromWindowPoint(e.motion.x, e.motion.y);
            // Mouse events that SDL synthesizes from a touch move the pointer only; the touch
            // already has its own finger, and a mouse finger would count it twice.
            if (e.motion.which != SDL_TOUCH_MOUSEID) SetMouseFinger();
            break;
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP: {
            const bool down = e.type == SDL_MOUSEBUTTONDOWN;
            state_.mousePosition = FromWindowPoint(e.button.x, e.button.y);
            const int index = e.button.button == SDL_BUTTON_LEFT     ? 0
                              : e.button.button == SDL_BUTTON_RIGHT  ? 1
                              : e.button.button == SDL_BUTTON_MIDDLE ? 2
                                                                     : -1;
            if (index >= 0) state_.buttons[index] = down;
            if (index == 0 && e.button.which != SDL_TOUCH_MOUSEID) {
                realMouseDown_ = down;
                SetMouseFinger();
            }
            break;
        }
        case SDL_FINGERDOWN: {
            const int id = nextFingerId_++;
            fingerIds_[e.tfinger.fingerId] = id;
            state_.fingers.push_back({id, FromNormalized(e.tfinger.x, e.tfinger.y)});
            break;
        }
        case SDL_FINGERMOTION: {
            auto it = fingerIds_.find(e.tfinger.fingerId);
            if (it == fingerIds_.end()) break;
            for (auto& f : state_.fingers)
                if (f.id == it->second) f.position = FromNormalized(e.tfinger.x, e.tfinger.y);
            break;
        }
        case SDL_FINGERUP: {
            auto it = fingerIds_.find(e.tfinger.fingerId);
            // A finger with no entry, such as one still on the screen after ReleaseAll, is ignored
            // until it touches down again.
            if (it == fingerIds_.end()) break;
            const int id = it->second;
            fingerIds_.erase(it);
            auto& f = state_.fingers;
            f.erase(
                std::remove_if(f.begin(), f.end(), [&](const engine::RawFinger& r) { return r.id == id; }),
                f.end());
            // Ids restart only when no touch is left. With fingers 1 and 2 down, lifting 1 and
            // touching again gives 3, so no two live fingers share an id.
            if (fingerIds_.empty()) nextFingerId_ = 1;
            break;
        }
        case SDL_KEYDOWN:
            if (!e.key.repeat && std::find(state_.keysHeld.begin(), state_.keysHeld.end(),
                                           e.key.keysym.sym) == state_.keysHeld.end())
                state_.keysHeld.push_back(e.key.keysym.sym);
            break;
        case SDL_KEYUP: {
            auto& k = state_.keysHeld;
            k.erase(std::remove(k.begin(), k.end(), e.key.keysym.sym), k.end());
            break;
        }
        default:
            break;
    }
}

// The pointer position is kept; only what is pressed or touching is cleared, together with the id
// bookkeeping.
void SdlInput::ReleaseAll() {
    for (bool& b : state_.buttons) b = false;
    state_.fingers.clear();
    state_.keysHeld.clear();
    fingerIds_.clear();
    nextFingerId_ = 1;
    realMouseDown_ = false;
}

// Copies what is held now, not what happened since the last sample: a press and release handled
// between two samples leave no trace in the buttons.
void SdlInput::Sample(engine::RawInput& raw, double /*time*/) {
    raw = state_;
}

}  // namespace window
#endif
