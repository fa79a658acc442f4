#pragma once
// A scripted window session: timed SDL events pushed into the window's own event queue, so presses, drags,
// keys, focus changes and closing go through the same path as a player's. One event a line:
//   <seconds> press <x> <y> | move <x> <y> | release | key <F3|Escape> | focus-lost | focus-gained | close
//             | shot <file.png> | resize <width> <height>
// Times are seconds of the session's clock, which runs like game time (a slow frame counts at most the
// maximum frame delta) and goes on while the game is paused. Coordinates are window pixels from the
// top-left. '#' starts a comment. `shot` writes what the window shows at that moment (a path relative to
// the working folder); `resize` sets the window's size.
//
// The game samples input once a frame, so an action that would undo one made in the same frame waits for
// the next: a key is held for one frame, and a press and its release are never in the same frame.
#include <filesystem>
#include <string>
#include <vector>

namespace window {

struct SessionEvent {
    enum class Kind { Press, Move, Release, Key, FocusLost, FocusGained, Close, Shot, Resize };
    double time = 0;
    Kind kind = Kind::Press;
    int x = 0, y = 0;  // the point of press and move; the size of resize
    int key = 0;
    std::string file;  // shot
};

// Throws std::runtime_error naming the file, the line and the reason.
std::vector<SessionEvent> LoadSessionScript(const std::filesystem::path& file);

class SessionPlayer {
  public:
    explicit SessionPlayer(std::vector<SessionEvent> events) : events_(std::move(events)) {}
    // Pushes the events due by `time` (the session clock) into SDL's queue, and returns those the window
    // must carry out itself (shot, resize), in order. Call it once a frame, before polling the queue.
    std::vector<SessionEvent> PushDue(double time, unsigned windowId);

  private:
    void PushKey(int key, bool down, unsigned windowId);

    std::vector<SessionEvent> events_;
    size_t next_ = 0;
    int x_ = 0, y_ = 0;
    bool down_ = false;
    std::vector<int> keysDown_;  // pressed last frame, released at the start of this one
};

}  // namespace window
