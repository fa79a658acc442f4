/*
 * Collects quads as triangles in a CPU-side list and sends the whole list to GL in one draw call
 * per flush. The matrix and the cutout are read at flush time, so Begin and SetCutout flush before
 * changing them and pending quads still go out with the old values. Init has to succeed before
 * anything is drawn, and the last quads reach the screen only when the caller flushes.
 */
#ifdef NOODLE_HAVE_WINDOW
#include "SpriteBatch.h"

#include <cstddef>

namespace window {

SpriteBatch::~SpriteBatch() {
    if (vbo_) glDeleteBuffers(1, &vbo_);
    if (vao_) glDeleteVertexArrays(1, &vao_);
}

bool SpriteBatch::Init(std::string& error) {
    if (!program_.Build(kSpriteVertexShader, kSpriteFragmentShader, error)) return false;
    glGenVertexArrays(1, &vao_);
    glGenBuffers(1, &vbo_);
    glBindVertexArray(vao_);
    glBindBuffer(GL_ARRAY_BUFFER, vbo_);
    const GLsizei stride = sizeof(Vertex);
    glEnableVertexAttribArray(0);
    glVertexAttribPointer(0, 3, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<void*>(offsetof(Vertex, x)));
    glEnableVertexAttribArray(1);
    glVertexAttribPointer(1, 2, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<void*>(offsetof(Vertex, u)));
    glEnableVertexAttribArray(2);
    glVertexAttribPointer(2, 4, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<void*>(offsetof(Vertex, r)));
    glEnableVertexAttribArray(3);
    // The four floats from mode on (mode, sw, sh, radius) travel as one vec4, so their order in
    // Vertex must not change.
    glVertexAttribPointer(3, 4, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<void*>(offsetof(Vertex, mode)));
    glBindVertexArray(0);
    return true;
}

void SpriteBatch::Begin(const engine::Matrix4x4& mvp) {
    Flush();
    mvp_ = mvp;
}

void SpriteBatch::SetCutout(engine::Vector2 centre, float radius) {
    Flush();
    cutout_[0] = centre.x;
    cutout_[1] = centre.y;
    // A negative radius is stored as 0, which means no hole.
    cutout_[2] = radius > 0 ? radius : 0;
}

void SpriteBatch::Quad(const engine::Vector3 corners[4], UvRect uv, engine::Color c, SpriteMode mode,
                       engine::Vector2 size, float radius) {
    const float m = static_cast<float>(static_cast<int>(mode));
    auto vertex = [&](int i, float u, float v) {
        vertices_.push_back(
            {corners[i].x, corners[i].y, corners[i].z, u, v, c.r, c.g, c.b, c.a, m, size.x, size.y, radius});
    };
    // Two triangles, 0-1-2 and 0-2-3, share the diagonal from bottom-left to top-right.
    vertex(0, uv.u0, uv.v0);
    vertex(1, uv.u0, uv.v1);
    vertex(2, uv.u1, uv.v1);
    vertex(0, uv.u0, uv.v0);
    vertex(2, uv.u1, uv.v1);
    vertex(3, uv.u1, uv.v0);
}

void SpriteBatch::Rect(float x, float y, float w, float h, engine::Color color, SpriteMode mode,
                       float radius) {
    const engine::Vector3 corners[4] = {{x, y, 0}, {x, y + h, 0}, {x + w, y + h, 0}, {x + w, y, 0}};
    Quad(corners, {}, color, mode, {w, h}, radius);
}

void SpriteBatch::GradientRect(float x, float y, float w, float h, const engine::Color colors[4]) {
    const engine::Vector3 p[4] = {{x, y, 0}, {x, y + h, 0}, {x + w, y + h, 0}, {x + w, y, 0}};
    const float uv[4][2] = {{0, 0}, {0, 1}, {1, 1}, {1, 0}};
    for (int i : {0, 1, 2, 0, 2, 3}) {
        const engine::Color& c = colors[i];
        // The 0 after the colour is SpriteMode::Solid; the last 0 is the corner radius.
        vertices_.push_back({p[i].x, p[i].y, p[i].z, uv[i][0], uv[i][1], c.r, c.g, c.b, c.a, 0, w, h, 0});
    }
}

void SpriteBatch::Flush() {
    // An empty batch touches no GL state and is not counted as a draw call.
    if (vertices_.empty()) return;
    program_.Use();
    program_.Set("uMVP", mvp_);
    program_.Set("uAtlas", 0);
    glUniform3f(program_.Location("uCutout"), cutout_[0], cutout_[1], cutout_[2]);
    glActiveTexture(GL_TEXTURE0);
    glBindTexture(GL_TEXTURE_2D, atlas_);
    glBindVertexArray(vao_);
    glBindBuffer(GL_ARRAY_BUFFER, vbo_);
    // The buffer's storage is specified anew on each flush, so it fits a list of whatever length.
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(vertices_.size() * sizeof(Vertex)),
                 vertices_.data(), GL_STREAM_DRAW);
    glDrawArrays(GL_TRIANGLES, 0, static_cast<GLsizei>(vertices_.size()));
    ++drawCalls_;
    glBindVertexArray(0);
    vertices_.clear();
}

}  // namespace window
#endif
