#pragma once
// A plain RGBA picture to draw a level map on: filled rectangles, circles and convex polygons, thick
// lines and text (DejaVu Sans through stb_truetype), blended by their alpha, written as a PNG. Pixel
// coordinates from the top-left.
#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "engine/math/Color.h"
#include "engine/math/Vector2.h"

namespace tools {

enum class TextAnchor { Left, Centre, Right };

class MapCanvas {
  public:
    static constexpr const char* kFontFile = "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf";

    // Throws std::runtime_error when the font cannot be read.
    MapCanvas(int width, int height, engine::Color background);

    int width() const { return width_; }
    int height() const { return height_; }
    engine::Color Pixel(int x, int y) const;

    void FillRect(float x0, float y0, float x1, float y1, engine::Color c);
    void FillCircle(engine::Vector2 centre, float radius, engine::Color c);
    void FillPolygon(const std::vector<engine::Vector2>& convex, engine::Color c);
    void Line(engine::Vector2 a, engine::Vector2 b, float width, engine::Color c);
    // `y` is the text's vertical middle; `size` its pixel height.
    void Text(float x, float y, float size, const std::string& text, engine::Color c,
              TextAnchor anchor = TextAnchor::Left);
    float TextWidth(float size, const std::string& text) const;

    // False when the file cannot be written.
    bool WritePng(const std::filesystem::path& file) const;

  private:
    void Blend(int x, int y, engine::Color c, float coverage);

    int width_, height_;
    std::vector<std::uint8_t> pixels_;
    std::vector<unsigned char> font_;
    struct FontInfo;
    std::shared_ptr<FontInfo> info_;
};

}  // namespace tools
