/*
 * Plays a timeline of input actions into the raw state that InputState samples each frame. The
 * builder calls all go through Add, which keeps actions_ sorted by time, and Sample walks that
 * list and applies what is due. Instant actions finish at once, while motions stay active over
 * several samples until they reach their target. Progress is kept in the actions themselves, so a
 * script plays once, with times that go forward. Press, Release and Move act on the mouse, not on
 * the finger list.
 */
#include "engine/input/ScriptedInput.h"

#include <algorithm>

namespace engine {

// upper_bound finds the first later action, so with times 1 and 2 in the list a new action at 1
// goes between them.
ScriptedInput& ScriptedInput::Add(Action a) {
    // Keep actions in time order; equal times keep the order they were given.
    auto at = std::upper_bound(actions_.begin(), actions_.end(), a.time,
                               [](double t, const Action& x) { return t < x.time; });
    actions_.insert(at, a);
    return *this;
}

ScriptedInput& ScriptedInput::Press(double t, Vector2 p) { return Add({Kind::Press, t, 0, 0, p, {}}); }
ScriptedInput& ScriptedInput::Release(double t) { return Add({Kind::Release, t, 0, 0, {}, {}}); }
ScriptedInput& ScriptedInput::MoveTo(double t, Vector2 to, double d) { return Add({Kind::Move, t, d, 0, to, {}}); }
// The release sorts behind the move, so in the sample where the button goes up the pointer has
// already been put at `to`.
ScriptedInput& ScriptedInput::Drag(double t, Vector2 from, Vector2 to, double d) {
    Press(t, from);
    MoveTo(t, to, d);
    return Release(t + d + 1e-9);
}
ScriptedInput& ScriptedInput::FingerDown(double t, int id, Vector2 p) {
    return Add({Kind::FingerDown, t, 0, id, p, {}});
}
ScriptedInput& ScriptedInput::FingerMove(double t, int id, Vector2 to, double d) {
    return Add({Kind::FingerMove, t, d, id, to, {}});
}
ScriptedInput& ScriptedInput::FingerUp(double t, int id) { return Add({Kind::FingerUp, t, 0, id, {}, {}}); }
// Key actions carry the key code in `id`.
ScriptedInput& ScriptedInput::KeyDown(double t, int key) { return Add({Kind::KeyDown, t, 0, key, {}, {}}); }
ScriptedInput& ScriptedInput::KeyUp(double t, int key) { return Add({Kind::KeyUp, t, 0, key, {}, {}}); }

// Looks at every action, since an early motion can outlast later ones: a move at 1 lasting 3
// seconds ends at 4, after a key press at 2. An empty script gives 0.
double ScriptedInput::endTime() const {
    double end = 0;
    for (const Action& a : actions_) end = std::max(end, a.time + a.duration);
    return end;
}

// `raw` still holds last frame's state, so a press needs applying only once and stays in force
// until its release clears it.
void ScriptedInput::Sample(RawInput& raw, double time) {
    auto finger = [&](int id) {
        return std::find_if(raw.fingers.begin(), raw.fingers.end(), [&](const RawFinger& f) { return f.id == id; });
    };
    for (Action& a : actions_) {
        // The small tolerance lets an action run in the frame meant for it when summed frame times
        // fall just short.
        if (a.finished || a.time > time + 1e-9) continue;
        switch (a.kind) {
            case Kind::Press:
                raw.buttons[0] = true;
                raw.mousePosition = a.to;
                a.finished = true;
                break;
            case Kind::Release:
                raw.buttons[0] = false;
                a.finished = true;
                break;
            case Kind::Move:
            case Kind::FingerMove: {
                Vector2* pos = nullptr;
                if (a.kind == Kind::Move) {
                    pos = &raw.mousePosition;
                } else if (auto f = finger(a.id); f != raw.fingers.end()) {
                    pos = &f->position;
                }
                // A finger that is not down, or that lifts during its motion, has no position to
                // move, so the motion ends there.
                if (!pos) {
                    a.finished = true;
                    break;
                }
                // The start point is taken at the first sample of the motion, after the earlier
                // actions have run, so chained moves join up.
                if (!a.started) {
                    a.started = true;
                    a.from = *pos;
                }
                // A move at 1 lasting 2 seconds, sampled at 1.5, has u = 0.25 and goes from (0,0)
                // towards (100,0) as far as (25,0). The clamp stops a late frame from
                // overshooting, and zero duration jumps straight to the target without dividing.
                double u = a.duration > 0 ? std::clamp((time - a.time) / a.duration, 0.0, 1.0) : 1.0;
                *pos = a.from + (a.to - a.from) * static_cast<float>(u);
                if (u >= 1.0) a.finished = true;
                break;
            }
            case Kind::FingerDown:
                // A finger already down keeps its place; a second entry with the same id would
                // confuse the matching by id.
                if (finger(a.id) == raw.fingers.end()) raw.fingers.push_back({a.id, a.to});
                a.finished = true;
                break;
            case Kind::FingerUp:
                if (auto f = finger(a.id); f != raw.fingers.end()) raw.fingers.erase(f);
                a.finished = true;
                break;
            case Kind::KeyDown:
                // The key is listed once however often it is pressed.
                if (std::find(raw.keysHeld.begin(), raw.keysHeld.end(), a.id) == raw.keysHeld.end())
                    raw.keysHeld.push_back(a.id);
                a.finished = true;
                break;
            case Kind::KeyUp:
                raw.keysHeld.erase(std::remove(raw.keysHeld.begin(), raw.keysHeld.end(), a.id), raw.keysHeld.end());
                a.finished = true;
                break;
        }
    }
}

}  // namespace engine
