#pragma once
// Batches textured, coloured quads (glyphs, particles, UI rectangles, billboards) into one dynamic buffer and
// draws them with the sprite program. Everything shares one texture: the font atlas.
#include "Gl.h"

#include <string>
#include <vector>

#include "GlProgram.h"
#include "Shaders.h"
#include "engine/math/Color.h"
#include "engine/math/Matrix4x4.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"

namespace window {

struct UvRect {
    float u0 = 0, v0 = 0, u1 = 1, v1 = 1;  // v0 at the quad's bottom edge
};

class SpriteBatch {
  public:
    SpriteBatch() = default;
    ~SpriteBatch();
    SpriteBatch(const SpriteBatch&) = delete;
    SpriteBatch& operator=(const SpriteBatch&) = delete;

    bool Init(std::string& error);
    void SetAtlas(GLuint texture) { atlas_ = texture; }

    void Begin(const engine::Matrix4x4& mvp);
    // Leaves a circle (framebuffer pixels) out of what is drawn from now on; radius 0 ends it. Flushes.
    void SetCutout(engine::Vector2 centre, float radius);
    // Corners bottom-left, top-left, top-right, bottom-right. `size` is the quad's size in pixels for the
    // shaped modes, `radius` the rounded corner.
    void Quad(const engine::Vector3 corners[4], UvRect uv, engine::Color color, SpriteMode mode,
              engine::Vector2 size = {}, float radius = 0.0f);
    // An axis-aligned rectangle in the x/y plane (screen pixels for the UI).
    void Rect(float x, float y, float w, float h, engine::Color color, SpriteMode mode = SpriteMode::Solid,
              float radius = 0.0f);
    // Same, with a colour per corner (bottom-left, top-left, top-right, bottom-right): gradients.
    void GradientRect(float x, float y, float w, float h, const engine::Color colors[4]);
    void Flush();
    // GL draw calls made since the last reset.
    int drawCalls() const { return drawCalls_; }
    void ResetDrawCalls() { drawCalls_ = 0; }

  private:
    struct Vertex {
        float x, y, z, u, v, r, g, b, a, mode, sw, sh, radius;
    };
    GlProgram program_;
    GLuint vao_ = 0, vbo_ = 0, atlas_ = 0;
    std::vector<Vertex> vertices_;
    engine::Matrix4x4 mvp_;
    float cutout_[3] = {0, 0, 0};
    int drawCalls_ = 0;
};

}  // namespace window
