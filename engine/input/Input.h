#pragma once
// Pointer, touches and keys as the game reads them. An InputSource (the window, or a script in tests and
// the bot) reports the raw state each frame; the engine derives presses, releases and touch phases.
#include <memory>
#include <vector>

#include "engine/math/Vector2.h"

namespace engine {

enum class TouchPhase { Began, Moved, Stationary, Ended, Canceled };

struct Touch {
    int fingerId = 0;
    Vector2 position;
    Vector2 deltaPosition;
    TouchPhase phase = TouchPhase::Began;
};

struct RawFinger {
    int id = 0;
    Vector2 position;
};

// What a source reports for one frame. Screen coordinates in pixels, origin bottom-left.
struct RawInput {
    bool buttons[3] = {false, false, false};
    Vector2 mousePosition;
    std::vector<RawFinger> fingers;
    std::vector<int> keysHeld;

    // A mouse is also finger `id` while its button is down, at the mouse position; up, it lifts.
    void SetMouseFinger(int id, bool down);
};

class InputSource {
public:
    virtual ~InputSource() = default;
    // Fills `raw` with the state at `time` (unscaled seconds since start). `raw` holds last frame's state.
    virtual void Sample(RawInput& raw, double time) = 0;
};

class InputState {
public:
    void SetSource(std::shared_ptr<InputSource> source) { source_ = std::move(source); }
    const std::shared_ptr<InputSource>& source() const { return source_; }
    // Samples the source and derives this frame's edges and phases.
    void Sample(double time);
    // Applies a raw state directly (used by Sample and by tests).
    void Apply(const RawInput& raw);

    bool GetMouseButton(int button) const;
    bool GetMouseButtonDown(int button) const;
    bool GetMouseButtonUp(int button) const;
    Vector2 mousePosition() const { return current_.mousePosition; }
    int touchCount() const { return static_cast<int>(touches_.size()); }
    const Touch& GetTouch(int index) const { return touches_.at(static_cast<size_t>(index)); }
    const std::vector<Touch>& touches() const { return touches_; }
    bool GetKey(int key) const;
    bool GetKeyDown(int key) const;

private:
    static bool Held(const std::vector<int>& keys, int key);

    std::shared_ptr<InputSource> source_;
    RawInput previous_;
    RawInput current_;
    std::vector<Touch> touches_;
};

// Reads the current World's input.
struct Input {
    static bool GetMouseButton(int button);
    static bool GetMouseButtonDown(int button);
    static bool GetMouseButtonUp(int button);
    static Vector2 mousePosition();
    static int touchCount();
    static Touch GetTouch(int index);
    static bool GetKey(int key);
    static bool GetKeyDown(int key);
};

}  // namespace engine
