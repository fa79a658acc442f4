#pragma once
// Draws the UI on top of the scene: every root canvas by sorting order, its objects in hierarchy order.
// Images are plain rectangles in their colour, or shapes picked from the sprite name, first match wins:
// the pictures of UiArt.h (a hand, the company logos); "restart" draws a circular arrow; "button", "panel",
// "window", "rounded", "bar" a rounded rectangle; "coin", "money" a coin; "circle", "dot", "knob" a disc; a
// "cutout" is a hole through its siblings (the loading curtain). Filled images are cut from the left by their
// fill amount. Texts sit centred in their rect with the label's horizontal alignment. Canvas-group alpha and
// button tints apply. Overlay canvases are in screen pixels already; the corners of a camera canvas go
// through its camera.
#include "FontAtlas.h"
#include "SpriteBatch.h"

namespace engine {
class World;
class Transform;
}  // namespace engine

namespace window {

class UiRenderer {
  public:
    void Render(engine::World& world, int width, int height, SpriteBatch& batch, const FontAtlas& font);

    // Text in screen pixels, for the host's own overlays (pause, stats).
    static void DrawScreenText(SpriteBatch& batch, const FontAtlas& font, const std::string& text, float x,
                               float y, float pixelHeight, engine::Color color, engine::TextAlign align,
                               bool shadow);
};

}  // namespace window
