/*
 * Builds small pictures out of discs, pills and rounded rectangles and queues them as quads in the
 * sprite batch. PaintUiArt picks a picture by name; the picture function wraps the target rect in
 * a Frame, which turns each piece's -1 to 1 coordinates into corners. Pieces paint in list order,
 * so later ones cover earlier ones. Nothing is flushed here: the caller has to have begun the
 * batch and flushes it.
 */
#ifdef NOODLE_HAVE_WINDOW
#include "UiArt.h"

#include <cmath>
#include <initializer_list>

namespace window {

using engine::Color;
using engine::Vector3;

namespace {

enum class Shape { Disc, Pill, Rounded };

// Position and half sizes are in units of the rect's half extents: a piece at 0, 0 with half sizes
// 1, 1 and no angle fills the rect exactly.
struct Piece {
    float x, y;   // centre
    float w, h;   // half sizes
    float angle;  // degrees, counter-clockwise
    Shape shape;
    Color color;
};

// Multiplies component by component, so a white, opaque tint leaves the colour as it is.
Color Tinted(Color c, Color tint) {
    return {c.r * tint.r, c.g * tint.g, c.b * tint.b, c.a * tint.a};
}

class Frame {
  public:
    // The axes are half edges, from the centre to the right and to the top edge. For an upright
    // rect of 200 x 100 pixels ex_ is (100, 0, 0) and ey_ is (0, 50, 0), so a piece at x = -0.4
    // sits 40 pixels left of the centre.
    explicit Frame(const Vector3 c[4])
        : centre_((c[0] + c[2]) * 0.5f), ex_((c[3] - c[0]) * 0.5f), ey_((c[1] - c[0]) * 0.5f) {}

    // `grow` widens the piece by that many pixels on every side (for outlines).
    void Draw(SpriteBatch& batch, const Piece& p, Color color, float grow = 0.0f) const {
        const float rad = p.angle * 3.14159265f / 180.0f;
        const float c = std::cos(rad), s = std::sin(rad);
        // Turns the piece's own axes inside the frame: at 90 degrees ax becomes ey_ and ay becomes
        // -ex_. On a rect that is not square this changes their lengths, hence the measuring after
        // the turn.
        const Vector3 ax = ex_ * c + ey_ * s, ay = ey_ * c - ex_ * s;
        const float axLen = ax.magnitude(), ayLen = ay.magnitude();
        // A collapsed rect draws nothing; the divisions below need both lengths above zero.
        if (axLen <= 0.0f || ayLen <= 0.0f) return;
        // Converts pixels to frame units: with axLen 100, a grow of 2 adds 0.02 to the half width,
        // which is 2 pixels on each side.
        const float w = p.w + grow / axLen, h = p.h + grow / ayLen;
        const Vector3 mid = centre_ + ex_ * p.x + ey_ * p.y;
        const Vector3 corners[4] = {mid - ax * w - ay * h, mid - ax * w + ay * h, mid + ax * w + ay * h,
                                    mid + ax * w - ay * h};
        // Full side lengths in pixels, with the outline's growth included; the corner radii below
        // follow from them.
        const engine::Vector2 size{2.0f * w * axLen, 2.0f * h * ayLen};
        const float shortest = std::min(size.x, size.y);
        switch (p.shape) {
            case Shape::Disc:
                batch.Quad(corners, {}, color, SpriteMode::Disc, size);
                break;
            case Shape::Pill:
                // A radius of half the shorter side turns the two short ends into half circles.
                batch.Quad(corners, {}, color, SpriteMode::RoundedRect, size, shortest * 0.5f);
                break;
            case Shape::Rounded:
                batch.Quad(corners, {}, color, SpriteMode::RoundedRect, size, shortest * 0.3f);
                break;
        }
    }

  private:
    Vector3 centre_, ex_, ey_;
};

// Draws every piece's outline first, then the fills, so touching pieces share one outline.
void Paint(SpriteBatch& batch, const Frame& frame, std::initializer_list<Piece> pieces, Color tint,
           Color outline, float outlinePixels) {
    // The outline takes only the tint's alpha, so it fades with the picture but keeps its own
    // colour.
    if (outlinePixels > 0.0f)
        for (const Piece& p : pieces) frame.Draw(batch, p, Tinted(outline, {1, 1, 1, tint.a}), outlinePixels);
    for (const Piece& p : pieces) frame.Draw(batch, p, Tinted(p.color, tint));
}

// The rect's shorter side, by which the outline width scales: for 200 x 100 the hand's outline is
// 100 * 0.025 = 2.5 pixels.
float PixelSize(const Vector3 c[4]) {
    return std::min((c[3] - c[0]).magnitude(), (c[1] - c[0]).magnitude());
}

// A hand pointing up, the fingertip at the top of the index finger (0.2 below the rect's top edge).
void Hand(SpriteBatch& batch, const Vector3 c[4], Color tint) {
    const Color skin = Color::Hex(0xFFE3C8), shade = Color::Hex(0xF2C9A6), sleeve = Color::Hex(0x3D8BE5);
    // The index finger comes after the palm and so covers its edge. Its tip lies at 0.25 + 0.55 =
    // 0.80; a caller that points at something with the hand depends on that sum.
    Paint(batch, Frame(c),
          {
              {-0.40f, -0.20f, 0.11f, 0.27f, 35.0f, Shape::Pill, shade},    // thumb
              {0.05f, -0.36f, 0.40f, 0.34f, 0.0f, Shape::Rounded, skin},    // palm
              {0.12f, -0.05f, 0.12f, 0.21f, 0.0f, Shape::Pill, shade},      // middle finger, folded
              {0.35f, -0.10f, 0.11f, 0.18f, 0.0f, Shape::Pill, shade},      // ring finger
              {0.55f, -0.17f, 0.09f, 0.14f, 0.0f, Shape::Pill, shade},      // little finger
              {-0.17f, 0.25f, 0.13f, 0.55f, 0.0f, Shape::Pill, skin},       // index finger
              {0.05f, -0.80f, 0.38f, 0.13f, 0.0f, Shape::Rounded, sleeve},  // cuff
          },
          tint, Color(0.12f, 0.10f, 0.18f, 0.9f), PixelSize(c) * 0.025f);
}

// A running ostrich in navy on a gold badge with a white rim.
void OstrelLogo(SpriteBatch& batch, const Vector3 c[4], Color tint) {
    const Color white = Color::white(), gold = Color::Hex(0xFFC83D), navy = Color::Hex(0x1E2A44),
                orange = Color::Hex(0xE5533D);
    // The gold disc on top of the white one leaves a rim 0.1 wide. With an outline width of 0,
    // Paint skips the outline pass.
    Paint(batch, Frame(c),
          {
              {0.0f, 0.0f, 1.0f, 1.0f, 0.0f, Shape::Disc, white},
              {0.0f, 0.0f, 0.9f, 0.9f, 0.0f, Shape::Disc, gold},
              {0.14f, -0.68f, 0.05f, 0.24f, -25.0f, Shape::Pill, navy},    // back leg
              {-0.06f, -0.66f, 0.05f, 0.25f, 20.0f, Shape::Pill, navy},    // front leg
              {0.45f, 0.12f, 0.20f, 0.09f, 30.0f, Shape::Pill, navy},      // tail
              {0.08f, -0.12f, 0.44f, 0.27f, -8.0f, Shape::Pill, navy},     // body
              {-0.30f, 0.28f, 0.08f, 0.36f, -18.0f, Shape::Pill, navy},    // neck
              {-0.40f, 0.60f, 0.14f, 0.14f, 0.0f, Shape::Disc, navy},      // head
              {-0.60f, 0.56f, 0.13f, 0.05f, -10.0f, Shape::Pill, orange},  // beak
              {-0.40f, 0.64f, 0.04f, 0.04f, 0.0f, Shape::Disc, white},     // eye
              {0.16f, -0.02f, 0.24f, 0.10f, -20.0f, Shape::Pill, gold},    // wing
          },
          tint, Color::clear(), 0.0f);
}

// Three maroon peaks, an "M", on a white badge.
void MorvicLogo(SpriteBatch& batch, const Vector3 c[4], Color tint) {
    const Color white = Color::white(), maroon = Color::Hex(0x8A2E2A);
    // The slanted strokes lean outwards: the left one runs from about (0.01, -0.17) up to (-0.41,
    // 0.41), and the right one mirrors it, so they meet near the middle.
    Paint(batch, Frame(c),
          {
              {0.0f, 0.0f, 1.0f, 1.0f, 0.0f, Shape::Disc, white},
              {-0.42f, 0.0f, 0.11f, 0.50f, 0.0f, Shape::Pill, maroon},
              {-0.20f, 0.12f, 0.10f, 0.36f, 35.0f, Shape::Pill, maroon},
              {0.20f, 0.12f, 0.10f, 0.36f, -35.0f, Shape::Pill, maroon},
              {0.42f, 0.0f, 0.11f, 0.50f, 0.0f, Shape::Pill, maroon},
          },
          tint, Color::clear(), 0.0f);
}

// A sun: a disc and eight rays.
void SundralLogo(SpriteBatch& batch, const Vector3 c[4], Color tint) {
    const Color sun = Color::Hex(0xFFC83D);
    const Frame frame(c);
    for (int i = 0; i < 8; ++i) {
        const float a = static_cast<float>(i) * 45.0f, r = a * 3.14159265f / 180.0f;
        // Each ray is centred 0.72 from the middle and points outwards, covering 0.50 to 0.94; the
        // disc ends at 0.48, which leaves a thin gap. Draw takes its colour from the argument, not
        // from the piece.
        frame.Draw(batch, {0.72f * std::cos(r), 0.72f * std::sin(r), 0.22f, 0.07f, a, Shape::Pill, sun},
                   Tinted(sun, tint));
    }
    frame.Draw(batch, {0.0f, 0.0f, 0.48f, 0.48f, 0.0f, Shape::Disc, sun}, Tinted(sun, tint));
}

}  // namespace

bool PaintUiArt(SpriteBatch& batch, const std::string& name, const Vector3 corners[4], Color tint) {
    // The words may stand anywhere in the name and the search is case-sensitive, hence the
    // lower-case rule. The first match wins, so a logo name that also contains "hand" still gives
    // the logo.
    if (name.find("ostrellogo") != std::string::npos)
        OstrelLogo(batch, corners, tint);
    else if (name.find("morviclogo") != std::string::npos)
        MorvicLogo(batch, corners, tint);
    else if (name.find("sundrallogo") != std::string::npos)
        SundralLogo(batch, corners, tint);
    else if (name.find("hand") != std::string::npos)
        Hand(batch, corners, tint);
    else
        return false;
    return true;
}

}  // namespace window
#endif
