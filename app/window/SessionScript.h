#pragma once
// A scripted window session: timed SDL events pushed into the window's own event queue, so presses, drags,
// keys, focus changes and closing go through the same path as a player's. One event a line:
//   <seconds> press <x> <y> | move <x> <y> | release | key <F3|Escape> | focus-lost | focus-gained | close
// Times are seconds of the session's clock, which runs like game time (a slow frame counts at most the
// maximum frame delta) and goes on while the game is paused. Coordinates are window pixels from the
// top-left. '#' starts a comment.
#include <filesystem>
#include <string>
#include <vector>

namespace window {

struct SessionEvent {
    enum class Kind { Press, Move, Release, Key, FocusLost, FocusGained, Close };
    double time = 0;
    Kind kind = Kind::Press;
    int x = 0, y = 0;
    int key = 0;
};

// Throws std::runtime_error naming the file, the line and the reason.
std::vector<SessionEvent> LoadSessionScript(const std::filesystem::path& file);

class SessionPlayer {
public:
    explicit SessionPlayer(std::vector<SessionEvent> events) : events_(std::move(events)) {}
    // Pushes every event due by `time` (the session clock) into SDL's queue.
    void PushDue(double time, unsigned windowId);

private:
    std::vector<SessionEvent> events_;
    size_t next_ = 0;
    int x_ = 0, y_ = 0;
    bool down_ = false;
};

}  // namespace window
