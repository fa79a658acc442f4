/*
 * Lays out and draws the pause overlay in drawable pixels, with every size derived from the
 * smaller side. The switch's rectangle comes from its own function, so code that tests a pointer
 * against it can use the same one that is drawn.
 */
#ifdef NOODLE_HAVE_WINDOW
#include "PauseScreen.h"

#include <algorithm>

#include "UiRenderer.h"
#include "content/GameSounds.h"

namespace window {

// On a 1000 x 1000 drawable, size is 120 and the switch is 408 x 108 with its lower left corner at
// (296, 148).
PauseScreen::Rect PauseScreen::SoundSwitch(int width, int height) {
    const float w = static_cast<float>(width), h = static_cast<float>(height);
    const float size = std::min(w, h) * 0.12f;
    const float sw = size * 3.4f, sh = size * 0.9f;
    return {w * 0.5f - sw * 0.5f, h * 0.55f - size * 2.9f - sh * 0.5f, sw, sh};
}

void PauseScreen::Draw(SpriteBatch& batch, const FontAtlas& font, int width, int height,
                       const std::string& hint, bool soundSwitch) {
    const float w = static_cast<float>(width), h = static_cast<float>(height);
    batch.Begin(engine::Matrix4x4::Ortho(0, w, 0, h, -1, 1));
    batch.Rect(0, 0, w, h, engine::Color(0.08f, 0.1f, 0.2f, 0.55f));
    // The same size and 0.55 height as in SoundSwitch; change them together or the switch shifts
    // against the text.
    const float size = std::min(w, h) * 0.12f;
    UiRenderer::DrawScreenText(batch, font, "PAUSED", w * 0.5f, h * 0.55f, size, engine::Color::white(),
                               engine::TextAlign::Center, true);
    UiRenderer::DrawScreenText(batch, font, hint, w * 0.5f, h * 0.55f - size * 1.3f, size * 0.4f,
                               engine::Color(1, 1, 1, 0.9f), engine::TextAlign::Center, true);
    if (soundSwitch) {
        const bool on = GameSounds::IsSoundOn();
        const Rect r = SoundSwitch(width, height);
        batch.Rect(r.x, r.y, r.w, r.h,
                   on ? engine::Color::Hex(0x3DBE5A) : engine::Color(0.35f, 0.35f, 0.42f, 1.0f),
                   SpriteMode::RoundedRect, r.h * 0.5f);
        UiRenderer::DrawScreenText(batch, font, on ? "SOUND ON" : "SOUND OFF", r.x + r.w * 0.5f,
                                   r.y + r.h * 0.5f, r.h * 0.45f, engine::Color::white(),
                                   engine::TextAlign::Center, false);
    }
    batch.Flush();
}

}  // namespace window
#endif
