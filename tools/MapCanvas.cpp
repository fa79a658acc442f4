/*
 * Draws into a buffer of four bytes a pixel, stored row by row from the top. Lines become
 * polygons, polygons become rectangles one row high, and rectangles, circles and letters all end
 * in one blending step that clips to the picture and mixes by coverage. The font is loaded on
 * construction, so a canvas that exists can draw text. Stored alpha stays at 255, which makes the
 * written picture opaque.
 */
#include "tools/MapCanvas.h"

#include <stb/stb_image_write.h>
#include <stb/stb_truetype.h>

#include <algorithm>
#include <cmath>
#include <fstream>
#include <iterator>
#include <memory>
#include <stdexcept>

namespace tools {

using engine::Color;
using engine::Vector2;

// Wraps the stb type so that the header need not include stb.
struct MapCanvas::FontInfo {
    stbtt_fontinfo font{};
};

// Sizes below 1 are raised to 1, so the buffer is never empty. The factors are widened before
// multiplying, so a large picture's byte count does not overflow int.
MapCanvas::MapCanvas(int width, int height, Color background)
    : width_(std::max(width, 1)),
      height_(std::max(height, 1)),
      pixels_(static_cast<size_t>(width_) * static_cast<size_t>(height_) * 4) {
    for (size_t i = 0; i < pixels_.size(); i += 4) {
        pixels_[i] = static_cast<std::uint8_t>(std::lround(background.r * 255.0f));
        pixels_[i + 1] = static_cast<std::uint8_t>(std::lround(background.g * 255.0f));
        pixels_[i + 2] = static_cast<std::uint8_t>(std::lround(background.b * 255.0f));
        pixels_[i + 3] = 255;
    }
    std::ifstream in(kFontFile, std::ios::binary);
    font_.assign(std::istreambuf_iterator<char>(in), {});
    // stb keeps a pointer into the font's bytes instead of copying them, so font_ must stay
    // unchanged for as long as this is used.
    info_ = std::make_shared<FontInfo>();
    // A file that cannot be opened leaves font_ empty. That is tested first, because the stb calls
    // read from the data straight away.
    if (font_.empty() ||
        !stbtt_InitFont(&info_->font, font_.data(), stbtt_GetFontOffsetForIndex(font_.data(), 0)))
        throw std::runtime_error(std::string("cannot read the font ") + kFontFile +
                                 " (install fonts-dejavu-core)");
}

// Needs x from 0 to width - 1 and y from 0 to height - 1, as the index is computed directly from
// them.
Color MapCanvas::Pixel(int x, int y) const {
    const size_t i = (static_cast<size_t>(y) * static_cast<size_t>(width_) + static_cast<size_t>(x)) * 4;
    return {pixels_[i] / 255.0f, pixels_[i + 1] / 255.0f, pixels_[i + 2] / 255.0f, 1.0f};
}

// Pixels outside the picture are ignored, so shapes may run over its edges. The colour's alpha is
// multiplied by the coverage: white at 0.5 over a channel of 100 gives 127.5 + 50, rounded to 178.
void MapCanvas::Blend(int x, int y, Color c, float coverage) {
    if (x < 0 || y < 0 || x >= width_ || y >= height_) return;
    const float a = std::clamp(c.a * coverage, 0.0f, 1.0f);
    if (a <= 0.0f) return;
    std::uint8_t* p =
        &pixels_[(static_cast<size_t>(y) * static_cast<size_t>(width_) + static_cast<size_t>(x)) * 4];
    const float src[3] = {c.r, c.g, c.b};
    for (int k = 0; k < 3; ++k) {
        const float mixed = src[k] * 255.0f * a + static_cast<float>(p[k]) * (1.0f - a);
        p[k] = static_cast<std::uint8_t>(std::clamp(std::lround(mixed), 0L, 255L));
    }
}

void MapCanvas::FillRect(float x0, float y0, float x1, float y1, Color c) {
    if (x0 > x1) std::swap(x0, x1);
    if (y0 > y1) std::swap(y0, y1);
    // Rounding outwards takes in pixels that are only partly covered, and the limits keep the
    // loops inside the picture.
    const int ix0 = std::max(0, static_cast<int>(std::floor(x0))),
              ix1 = std::min(width_, static_cast<int>(std::ceil(x1)));
    const int iy0 = std::max(0, static_cast<int>(std::floor(y0))),
              iy1 = std::min(height_, static_cast<int>(std::ceil(y1)));
    for (int y = iy0; y < iy1; ++y)
        for (int x = ix0; x < ix1; ++x) {
            // The share of the pixel the rectangle covers, so thin things still show.
            const float cx = std::min(x1, x + 1.0f) - std::max(x0, static_cast<float>(x));
            const float cy = std::min(y1, y + 1.0f) - std::max(y0, static_cast<float>(y));
            // From x 2.25 to 4.5, pixel 2 gets 0.75, pixel 3 gets 1 and pixel 4 gets 0.5; the
            // vertical share multiplies in the same way.
            Blend(x, y, c, std::clamp(cx, 0.0f, 1.0f) * std::clamp(cy, 0.0f, 1.0f));
        }
}

void MapCanvas::FillCircle(Vector2 centre, float radius, Color c) {
    const int x0 = static_cast<int>(std::floor(centre.x - radius)),
              x1 = static_cast<int>(std::ceil(centre.x + radius));
    const int y0 = static_cast<int>(std::floor(centre.y - radius)),
              y1 = static_cast<int>(std::ceil(centre.y + radius));
    for (int y = y0; y <= y1; ++y)
        for (int x = x0; x <= x1; ++x) {
            const float d = std::hypot(x + 0.5f - centre.x, y + 0.5f - centre.y);
            // Fades the rim over one pixel, measured from pixel centres. With radius 5, a distance
            // of 4.5 gives 1, 5 gives 0.5 and 5.5 gives 0.
            Blend(x, y, c, std::clamp(radius - d + 0.5f, 0.0f, 1.0f));
        }
}

// Each row is filled from its leftmost to its rightmost crossing with the outline, so a notch
// would be filled as well; that is why the shape must be convex. The corners may run in either
// direction.
void MapCanvas::FillPolygon(const std::vector<Vector2>& poly, Color c) {
    if (poly.size() < 3) return;
    float minY = poly[0].y, maxY = poly[0].y;
    for (const Vector2& p : poly) {
        minY = std::min(minY, p.y);
        maxY = std::max(maxY, p.y);
    }
    const int y0 = std::max(0, static_cast<int>(std::floor(minY))),
              y1 = std::min(height_ - 1, static_cast<int>(std::ceil(maxY)));
    for (int y = y0; y <= y1; ++y) {
        const float sy = y + 0.5f;
        float lo = 1e9f, hi = -1e9f;
        for (size_t i = 0; i < poly.size(); ++i) {
            const Vector2 a = poly[i], b = poly[(i + 1) % poly.size()];
            // One end is inclusive and the other exclusive, so a horizontal edge never passes and
            // the division below cannot be by zero.
            if ((a.y <= sy && b.y > sy) || (b.y <= sy && a.y > sy)) {
                // For an edge from (0, 0) to (10, 4), row 2 is tested at 2.5 and crosses at 2.5 /
                // 4 * 10 = 6.25.
                const float x = a.x + (sy - a.y) / (b.y - a.y) * (b.x - a.x);
                lo = std::min(lo, x);
                hi = std::max(hi, x);
            }
        }
        // A row with no crossing still has lo above hi and is skipped.
        if (lo <= hi) FillRect(lo, static_cast<float>(y), hi, y + 1.0f, c);
    }
}

void MapCanvas::Line(Vector2 a, Vector2 b, float width, Color c) {
    Vector2 d = b - a;
    const float length = d.magnitude();
    // Points this close give no usable direction to divide by, so a dot is drawn instead.
    if (length < 1e-4f) {
        FillCircle(a, width * 0.5f, c);
        return;
    }
    const Vector2 n = Vector2{-d.y, d.x} * (0.5f * width / length);
    FillPolygon({a + n, b + n, b - n, a - n}, c);
}

// Adds up the same advances that Text moves its pen by, without kerning, so centred and
// right-aligned text lands where it was measured.
float MapCanvas::TextWidth(float size, const std::string& text) const {
    const float scale = stbtt_ScaleForPixelHeight(&info_->font, size);
    float w = 0.0f;
    for (unsigned char ch : text) {
        int advance = 0, lsb = 0;
        stbtt_GetCodepointHMetrics(&info_->font, ch, &advance, &lsb);
        w += static_cast<float>(advance) * scale;
    }
    return w;
}

void MapCanvas::Text(float x, float y, float size, const std::string& text, Color c, TextAnchor anchor) {
    const float scale = stbtt_ScaleForPixelHeight(&info_->font, size);
    int ascent = 0, descent = 0, gap = 0;
    stbtt_GetFontVMetrics(&info_->font, &ascent, &descent, &gap);
    // stb gives the descent as a negative number. With an ascent of 15 and a descent of -5 pixels
    // the baseline lies 5 below y, and the text spans y - 10 to y + 10.
    const float baseline = y + 0.5f * static_cast<float>(ascent + descent) * scale;
    float pen = x;
    if (anchor == TextAnchor::Centre) pen -= 0.5f * TextWidth(size, text);
    if (anchor == TextAnchor::Right) pen -= TextWidth(size, text);
    for (unsigned char ch : text) {
        int advance = 0, lsb = 0, w = 0, h = 0, ox = 0, oy = 0;
        stbtt_GetCodepointHMetrics(&info_->font, ch, &advance, &lsb);
        unsigned char* glyph = stbtt_GetCodepointBitmap(&info_->font, scale, scale, ch, &w, &h, &ox, &oy);
        // Only the glyph's position is rounded to whole pixels; the pen keeps its fraction, so
        // rounding errors do not add up along the text.
        const int gx = static_cast<int>(std::lround(pen)) + ox,
                  gy = static_cast<int>(std::lround(baseline)) + oy;
        // The bitmap's bytes are coverage from 0 to 255. A space has no bitmap and zero size, so
        // nothing is blended for it.
        for (int j = 0; j < h; ++j)
            for (int i = 0; i < w; ++i) Blend(gx + i, gy + j, c, glyph[j * w + i] / 255.0f);
        stbtt_FreeBitmap(glyph, nullptr);
        pen += static_cast<float>(advance) * scale;
    }
}

bool MapCanvas::WritePng(const std::filesystem::path& file) const {
    return stbi_write_png(file.string().c_str(), width_, height_, 4, pixels_.data(), width_ * 4) != 0;
}

}  // namespace tools
