#pragma once
// The host's pause screen over the game: a veil, "PAUSED", a hint how to resume and, when asked for, the
// sound switch. Sizes follow the drawable's smaller side; coordinates are drawable pixels from the
// bottom-left. The window and the browser page draw the same one.
#include <string>

#include "FontAtlas.h"
#include "SpriteBatch.h"
#include "engine/math/Vector2.h"

namespace window {

struct PauseScreen {
    struct Rect {
        float x, y, w, h;
        bool Contains(engine::Vector2 p) const {
            return p.x >= x && p.x <= x + w && p.y >= y && p.y <= y + h;
        }
    };

    // Where the sound switch sits on a drawable of `width` x `height`.
    static Rect SoundSwitch(int width, int height);
    static void Draw(SpriteBatch& batch, const FontAtlas& font, int width, int height,
                     const std::string& hint, bool soundSwitch);
};

}  // namespace window
