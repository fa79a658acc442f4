/*
 * Parses a text script into events sorted by time, then replays them against a clock as SDL
 * events. PushDue keeps a cursor into the list and remembers the pointer position, the button and
 * the keys it pressed, so each call continues where the last stopped. Events that SDL has no part
 * in producing here, shots and resizes, go back to the caller instead of into the queue.
 */
#include "SessionScript.h"

#ifdef NOODLE_HAVE_WINDOW

#include <SDL.h>

#include <algorithm>
#include <fstream>
#include <sstream>
#include <stdexcept>

#include "Keys.h"

namespace window {

// One malformed line rejects the whole script. Words left over after a complete action are not
// read.
std::vector<SessionEvent> LoadSessionScript(const std::filesystem::path& file) {
    std::ifstream in(file);
    if (!in) throw std::runtime_error(file.string() + ": cannot open the session script");
    std::vector<SessionEvent> events;
    std::string line;
    for (int number = 1; std::getline(in, line); ++number) {
        // The comment is cut before any parsing, so a file name cannot contain '#': "shot a#b.png"
        // yields the name "a".
        if (auto hash = line.find('#'); hash != std::string::npos) line.erase(hash);
        std::istringstream words(line);
        SessionEvent e;
        std::string action;
        if (!(words >> e.time)) {
            // A failed time read is an error only if the line has other text. The '\r' lets blank
            // lines with Windows line endings pass.
            if (line.find_first_not_of(" \t\r") == std::string::npos) continue;
            throw std::runtime_error(file.string() + ":" + std::to_string(number) + ": expected a time");
        }
        // This always throws, so the code after a failed check never runs with half-read values.
        auto fail = [&](const std::string& why) {
            throw std::runtime_error(file.string() + ":" + std::to_string(number) + ": " + why);
        };
        if (!(words >> action)) fail("expected an action after the time");
        if (action == "press" || action == "move") {
            e.kind = action == "press" ? SessionEvent::Kind::Press : SessionEvent::Kind::Move;
            if (!(words >> e.x >> e.y)) fail(action + " needs x and y");
        } else if (action == "release") {
            e.kind = SessionEvent::Kind::Release;
        } else if (action == "key") {
            std::string name;
            // A missing name leaves the string empty, which ends in the unknown key error below.
            words >> name;
            e.kind = SessionEvent::Kind::Key;
            if (name == "F3") e.key = window_keys::kKeyDebugPanel;
            else if (name == "Escape") e.key = window_keys::kKeyEscape;
            else fail("unknown key '" + name + "' (F3 or Escape)");
        } else if (action == "focus-lost") {
            e.kind = SessionEvent::Kind::FocusLost;
        } else if (action == "focus-gained") {
            e.kind = SessionEvent::Kind::FocusGained;
        } else if (action == "close") {
            e.kind = SessionEvent::Kind::Close;
        } else if (action == "shot") {
            e.kind = SessionEvent::Kind::Shot;
            if (!(words >> e.file)) fail("shot needs a file name");
        } else if (action == "resize") {
            e.kind = SessionEvent::Kind::Resize;
            if (!(words >> e.x >> e.y)) fail("resize needs a width and a height");
            // Both limits are inclusive: 64 and 8192 are accepted, 63 and 8193 are not.
            if (e.x < 64 || e.y < 64 || e.x > 8192 || e.y > 8192) fail("resize: sizes run from 64 to 8192");
        } else {
            fail("unknown action '" + action + "'");
        }
        events.push_back(e);
    }
    // PushDue stops at the first event not yet due, so times must ascend. The stable sort keeps
    // the script's order for equal times, so a press written before a release at 1.0 still comes
    // first.
    std::stable_sort(events.begin(), events.end(),
                     [](const SessionEvent& a, const SessionEvent& b) { return a.time < b.time; });
    return events;
}

void SessionPlayer::PushKey(int key, bool down, unsigned windowId) {
    SDL_Event e{};
    e.type = down ? SDL_KEYDOWN : SDL_KEYUP;
    e.key.windowID = windowId;
    e.key.state = down ? SDL_PRESSED : SDL_RELEASED;
    e.key.keysym.sym = key;
    // SDL copies the event into its queue, so a local one is enough.
    SDL_PushEvent(&e);
}

std::vector<SessionEvent> SessionPlayer::PushDue(double time, unsigned windowId) {
    // Releasing last frame's keys already counts as this frame's key change. Two keys both due at
    // 1.0 therefore take three calls: the first key goes down, then up, and only then does the
    // second go down.
    bool keyChanged = !keysDown_.empty();
    for (int key : keysDown_) PushKey(key, false, windowId);
    keysDown_.clear();
    bool buttonChanged = false;
    std::vector<SessionEvent> forHost;
    // Leaving by break skips the increment, so the delayed event is the first one looked at in the
    // next call, even if the clock has not moved.
    for (; next_ < events_.size() && events_[next_].time <= time; ++next_) {
        const SessionEvent& s = events_[next_];
        const bool isButton = s.kind == SessionEvent::Kind::Press || s.kind == SessionEvent::Kind::Release;
        // This and every later event wait for the next frame, so the order stays as written.
        if ((isButton && buttonChanged) || (s.kind == SessionEvent::Kind::Key && keyChanged)) break;
        SDL_Event e{};
        switch (s.kind) {
            case SessionEvent::Kind::Press:
            case SessionEvent::Kind::Release:
                // A release has no coordinates of its own and happens at the last press or move
                // point.
                if (s.kind == SessionEvent::Kind::Press) {
                    x_ = s.x;
                    y_ = s.y;
                }
                down_ = s.kind == SessionEvent::Kind::Press;
                buttonChanged = true;
                e.type = down_ ? SDL_MOUSEBUTTONDOWN : SDL_MOUSEBUTTONUP;
                e.button.windowID = windowId;
                e.button.button = SDL_BUTTON_LEFT;
                e.button.state = down_ ? SDL_PRESSED : SDL_RELEASED;
                e.button.x = x_;
                e.button.y = y_;
                break;
            case SessionEvent::Kind::Move:
                e.type = SDL_MOUSEMOTION;
                e.motion.windowID = windowId;
                e.motion.state = down_ ? SDL_BUTTON_LMASK : 0;
                // The relative motion needs the old position, so it is computed before x_ and y_
                // are overwritten. Moving from (100, 200) to (130, 190) gives 30 and -10.
                e.motion.xrel = s.x - x_;
                e.motion.yrel = s.y - y_;
                x_ = e.motion.x = s.x;
                y_ = e.motion.y = s.y;
                break;
            case SessionEvent::Kind::Key:
                PushKey(s.key, true, windowId);
                // Remembered so that the next call releases it, however little time has passed by
                // then.
                keysDown_.push_back(s.key);
                keyChanged = true;
                // PushKey has already queued its own event; going on to the push below would add
                // an empty one.
                continue;
            case SessionEvent::Kind::FocusLost:
            case SessionEvent::Kind::FocusGained:
                e.type = SDL_WINDOWEVENT;
                e.window.windowID = windowId;
                e.window.event = s.kind == SessionEvent::Kind::FocusLost ? SDL_WINDOWEVENT_FOCUS_LOST
                                                                         : SDL_WINDOWEVENT_FOCUS_GAINED;
                break;
            case SessionEvent::Kind::Close:
                e.type = SDL_QUIT;
                break;
            case SessionEvent::Kind::Shot:
            case SessionEvent::Kind::Resize:
                // The copy stays valid for the caller whatever happens to the player. Input events
                // ahead of it in the script are only queued at this point, not yet handled.
                forHost.push_back(s);
                continue;
        }
        SDL_PushEvent(&e);
    }
    return forHost;
}

}  // namespace window

#endif  // NOODLE_HAVE_WINDOW
