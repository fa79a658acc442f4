/*
 * Walks the canvases of a world and queues their images and texts in the sprite batch, in the
 * order they should cover each other. Render sets the GL state and a pixel projection, sorts the
 * root canvases and hands each one to a CanvasPainter, which recurses from parent to children.
 * Corners brings each rect into screen pixels first, so the painting code need not know which kind
 * of canvas it serves. With the depth test off, the order of painting alone decides what lies on
 * top.
 */
#ifdef NOODLE_HAVE_WINDOW
#include "UiRenderer.h"

#include "UiArt.h"

#include <algorithm>
#include <cctype>
#include <cmath>

#include "engine/object/GameObject.h"
#include "engine/object/World.h"
#include "engine/render/Camera.h"
#include "engine/render/TextLabel.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroupState.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"

namespace window {

using engine::Color;
using engine::Vector3;

namespace {

Color Multiply(Color a, Color b) {
    return {a.r * b.r, a.g * b.g, a.b * b.b, a.a * b.a};
}

std::string Lower(const std::string& s) {
    std::string n = s;
    // The unsigned char parameter matters: std::tolower is undefined for negative values, which a
    // plain char above 127 can be.
    std::transform(n.begin(), n.end(), n.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return n;
}

// The order of the tests decides for names with several words: "restart_button" gives the arrow,
// "coin_bar" a rounded rectangle. A name without a known word stays a plain rectangle.
SpriteMode ShapeOf(const std::string& spriteName) {
    const std::string n = Lower(spriteName);
    auto has = [&](const char* word) { return n.find(word) != std::string::npos; };
    if (has("restart")) return SpriteMode::Restart;
    if (has("button") || has("panel") || has("window") || has("rounded") || has("bar"))
        return SpriteMode::RoundedRect;
    if (has("coin") || has("money")) return SpriteMode::Coin;
    if (has("circle") || has("dot") || has("knob")) return SpriteMode::Disc;
    return SpriteMode::Solid;
}

bool IsCutout(const engine::Image& image) {
    return Lower(image.spriteName()).find("cutout") != std::string::npos;
}

// Paints one canvas. It holds references to the batch and the font, so it must not outlive the
// Render call that makes it.
class CanvasPainter {
  public:
    // A null camera means that the world corners are already screen pixels.
    CanvasPainter(const engine::Canvas& canvas, SpriteBatch& batch, const FontAtlas& font)
        : camera_(canvas.renderMode() == engine::Canvas::RenderMode::ScreenSpaceCamera ? canvas.worldCamera()
                                                                                       : nullptr),
          batch_(batch),
          font_(font) {}

    // Paints a node and then its subtree, so children lie over their parent. An inactive node ends
    // the walk for its whole subtree; one without a RectTransform draws nothing itself, but its
    // children are still visited.
    void Paint(engine::Transform* node) {
        engine::GameObject* go = node->gameObject();
        if (!go->activeInHierarchy()) return;
        auto* rect = dynamic_cast<engine::RectTransform*>(node);
        if (rect) {
            const float alpha = engine::EffectiveCanvasGroupState(node).alpha;
            // Skips only this node's own components; the children look up their own effective
            // alpha.
            if (alpha > 0.002f) {
                for (const auto& comp : go->components()) {
                    if (auto* image = dynamic_cast<engine::Image*>(comp.get()); image && image->enabled()) {
                        if (!IsCutout(*image)) PaintImage(*rect, *image, alpha);
                    } else if (auto* label = dynamic_cast<engine::TextLabel*>(comp.get());
                               label && label->enabled())
                        PaintText(*rect, *label, alpha);
                }
            }
        }
        // A cutout image is a hole through its siblings (the loading curtain opens with one).
        const engine::Image* cutout = nullptr;
        // The hole has to be known before the first child is drawn, because it also applies to
        // siblings that come before the cutout. With several cutouts the last one counts.
        for (engine::Transform* child : node->children())
            if (auto* image = child->gameObject()->GetComponent<engine::Image>();
                image && image->enabled() && child->gameObject()->activeInHierarchy() && IsCutout(*image))
                cutout = image;
        if (cutout) {
            Vector3 c[4];
            Corners(*cutout->rectTransform(), c);
            const Vector3 centre = (c[0] + c[2]) * 0.5f;
            // The largest circle that fits the rect: 300 x 200 gives a radius of 100.
            const float radius = std::min((c[3] - c[0]).magnitude(), (c[1] - c[0]).magnitude()) * 0.5f;
            batch_.SetCutout({centre.x, centre.y}, radius);
        }
        for (engine::Transform* child : node->children()) Paint(child);
        // Flushes the children with the hole still set, then ends it for what follows.
        if (cutout) batch_.SetCutout({}, 0);
    }

  private:
    void Corners(const engine::RectTransform& rect, Vector3 out[4]) const {
        rect.GetWorldCorners(out);
        if (camera_)
            for (int i = 0; i < 4; ++i) {
                Vector3 s = camera_->WorldToScreenPoint(out[i]);
                // The depth is dropped; z = 0 lies inside the -1 to 1 range of Render's
                // projection.
                out[i] = {s.x, s.y, 0};
            }
    }

    void PaintImage(const engine::RectTransform& rect, const engine::Image& image, float alpha) {
        Vector3 c[4];
        Corners(rect, c);
        Color color = image.color();
        // Only buttons on the image's own object that name it as their target tint it.
        for (const engine::Button* button : image.gameObject()->GetComponents<engine::Button>())
            if (button->targetGraphic() == &image) color = Multiply(color, button->currentTint());
        color.a *= alpha;
        if (image.type() == engine::Image::Type::Filled) {
            const float f = image.fillAmount();
            if (f <= 0.0f) return;
            // Pulls the right-hand corners towards the left ones: a 200 pixel wide image filled to
            // 0.25 ends 50 pixels from its left edge.
            c[2] = c[1] + (c[2] - c[1]) * f;
            c[3] = c[0] + (c[3] - c[0]) * f;
        }
        // Pictures come first, so a picture's name wins over the shape words.
        if (PaintUiArt(batch_, Lower(image.spriteName()), c, color)) return;
        // Measured after the fill cut, so the corners shrink with a short bar: 200 x 40 has a
        // radius of 12, but filled to 0.1 it is 20 x 40 with a radius of 6.
        const float w = (c[3] - c[0]).magnitude(), h = (c[1] - c[0]).magnitude();
        const SpriteMode mode = ShapeOf(image.spriteName());
        batch_.Quad(c, {}, color, mode, {w, h}, std::min(w, h) * 0.3f);
    }

    void PaintText(const engine::RectTransform& rect, const engine::TextLabel& label, float alpha) {
        if (label.text().empty()) return;
        Vector3 c[4];
        Corners(rect, c);
        const Vector3 across = c[3] - c[0], upward = c[1] - c[0];
        const float localHeight = rect.rect().height;
        // Pixels per local unit: a rect 50 units high that covers 100 pixels gives 2, so font size
        // 20 becomes 40 pixels. A rect without height falls back to the transform's scale.
        const float scale =
            localHeight > 1e-4f ? upward.magnitude() / localHeight : std::fabs(rect.lossyScale().y);
        const float px = label.fontSize() * scale;
        // The two vectors carry both the text's size and the rect's rotation to the font.
        const Vector3 right = across.normalized() * px, up = upward.normalized() * px;
        const Vector3 mid = c[0] + upward * 0.5f;
        // The anchor is at half height: the middle for centred text, the left or right edge for
        // the other alignments.
        Vector3 anchor = mid + across * 0.5f;
        if (label.alignment() == engine::TextAlign::Left) anchor = mid;
        if (label.alignment() == engine::TextAlign::Right) anchor = mid + across;
        Color color = label.color();
        color.a *= alpha;
        // The backing copy goes first, slightly right and down, so the text covers it. Its alpha
        // is a share of the already faded label's, so both fade together.
        if (label.outline())
            font_.Draw(batch_, label.text(), anchor + right * 0.05f - up * 0.06f, right, up, label.bold(),
                       label.alignment(), Color(0.1f, 0.08f, 0.15f, 0.45f * color.a));
        font_.Draw(batch_, label.text(), anchor, right, up, label.bold(), label.alignment(), color);
    }

    const engine::Camera* camera_;
    SpriteBatch& batch_;
    const FontAtlas& font_;
};

}  // namespace

void UiRenderer::Render(engine::World& world, int width, int height, SpriteBatch& batch,
                        const FontAtlas& font) {
    glDisable(GL_DEPTH_TEST);
    glEnable(GL_BLEND);
    // One unit is one pixel, with the origin at the bottom left and y upwards.
    batch.Begin(engine::Matrix4x4::Ortho(0, static_cast<float>(width), 0, static_cast<float>(height), -1, 1));
    std::vector<engine::Canvas*> roots;
    for (engine::Canvas* canvas : world.FindComponents<engine::Canvas>())
        if (canvas->enabled() && canvas->isRootCanvas()) roots.push_back(canvas);
    // Stable, so canvases with equal sorting order keep the order in which the world listed them.
    std::stable_sort(roots.begin(), roots.end(), [](const engine::Canvas* a, const engine::Canvas* b) {
        return a->sortingOrder() < b->sortingOrder();
    });
    for (engine::Canvas* canvas : roots) CanvasPainter(*canvas, batch, font).Paint(canvas->transform());
    batch.Flush();
}

void UiRenderer::DrawScreenText(SpriteBatch& batch, const FontAtlas& font, const std::string& text, float x,
                                float y, float pixelHeight, Color color, engine::TextAlign align,
                                bool shadow) {
    // Only queues glyphs: the caller must have begun the batch with a pixel projection and flushes
    // it afterwards.
    const Vector3 right{pixelHeight, 0, 0}, up{0, pixelHeight, 0};
    if (shadow)
        font.Draw(batch, text, {x + pixelHeight * 0.05f, y - pixelHeight * 0.06f, 0}, right, up, true, align,
                  Color(0.1f, 0.08f, 0.15f, 0.5f * color.a));
    font.Draw(batch, text, {x, y, 0}, right, up, true, align, color);
}

}  // namespace window
#endif
