#pragma once
// DejaVu Sans (regular and bold) baked once into one 8-bit atlas with stb_truetype, Latin-1 glyphs at a
// fixed pixel height, scaled to the size asked for when drawn.
#include "Gl.h"

#include <memory>
#include <string>
#include <vector>

#include "SpriteBatch.h"
#include "engine/math/Color.h"
#include "engine/math/Vector3.h"
#include "engine/render/TextLabel.h"

namespace window {

class FontAtlas {
  public:
    static constexpr float kBakedPixelHeight = 48.0f;
    static constexpr int kAtlasSize = 2048;

    FontAtlas();
    ~FontAtlas();
    FontAtlas(const FontAtlas&) = delete;
    FontAtlas& operator=(const FontAtlas&) = delete;

    // Loads both faces and uploads the atlas; false with a reason when a font cannot be read.
    bool Load(const std::string& regularPath, const std::string& boldPath, std::string& error);
    GLuint texture() const { return texture_; }

    // Width of the widest line, in units of the line height 1.
    float MeasureWidth(const std::string& utf8, bool bold) const;

    // Draws `utf8` centred vertically on `anchor`, aligned horizontally on it; `right` and `up` are the
    // world (or pixel) vectors of one line height.
    void Draw(SpriteBatch& batch, const std::string& utf8, engine::Vector3 anchor, engine::Vector3 right,
              engine::Vector3 up, bool bold, engine::TextAlign align, engine::Color color) const;

  private:
    struct Face;
    std::unique_ptr<Face> faces_[2];
    GLuint texture_ = 0;
};

}  // namespace window
