#pragma once
// A timeline of input for tests and the bot: presses, drags and fingers at given times (unscaled seconds).
#include <vector>

#include "engine/input/Input.h"

namespace engine {

class ScriptedInput final : public InputSource {
public:
    // Primary pointer (mouse button 0).
    ScriptedInput& Press(double time, Vector2 position);
    ScriptedInput& Release(double time);
    // Moves the pointer from its position at `time` to `to`, linearly over `duration` seconds.
    ScriptedInput& MoveTo(double time, Vector2 to, double duration);
    // Press at `from`, drag to `to` over `duration`, release.
    ScriptedInput& Drag(double time, Vector2 from, Vector2 to, double duration);
    // Touch fingers.
    ScriptedInput& FingerDown(double time, int id, Vector2 position);
    ScriptedInput& FingerMove(double time, int id, Vector2 to, double duration);
    ScriptedInput& FingerUp(double time, int id);
    ScriptedInput& KeyDown(double time, int key);
    ScriptedInput& KeyUp(double time, int key);

    void Sample(RawInput& raw, double time) override;
    // Time of the last scripted action (end of its motion).
    double endTime() const;

private:
    enum class Kind { Press, Release, Move, FingerDown, FingerMove, FingerUp, KeyDown, KeyUp };
    struct Action {
        Kind kind;
        double time;
        double duration;
        int id;
        Vector2 to;
        Vector2 from;  // filled when a motion starts
        bool started = false;
        bool finished = false;
    };
    ScriptedInput& Add(Action a);

    std::vector<Action> actions_;
};

}  // namespace engine
