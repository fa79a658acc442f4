#pragma once
// A linked shader program (its sources behind kShaderPrelude) with cached uniform locations.
#include "Gl.h"

#include <string>
#include <unordered_map>

#include "engine/math/Color.h"
#include "engine/math/Matrix4x4.h"
#include "engine/math/Vector3.h"
#include "engine/math/Vector4.h"

namespace window {

class GlProgram {
  public:
    GlProgram() = default;
    ~GlProgram();
    GlProgram(const GlProgram&) = delete;
    GlProgram& operator=(const GlProgram&) = delete;

    // Compiles and links; on failure returns false and puts the driver's log in `error`.
    bool Build(const char* vertexSource, const char* fragmentSource, std::string& error);
    void Use() const { glUseProgram(program_); }
    GLint Location(const char* name);

    void Set(const char* name, int v) { glUniform1i(Location(name), v); }
    void Set(const char* name, float v) { glUniform1f(Location(name), v); }
    void Set(const char* name, engine::Vector3 v) { glUniform3f(Location(name), v.x, v.y, v.z); }
    void Set(const char* name, engine::Vector4 v) { glUniform4f(Location(name), v.x, v.y, v.z, v.w); }
    void Set(const char* name, engine::Color c) { glUniform4f(Location(name), c.r, c.g, c.b, c.a); }
    void Set(const char* name, const engine::Matrix4x4& m) {
        glUniformMatrix4fv(Location(name), 1, GL_FALSE, m.m);
    }

  private:
    GLuint program_ = 0;
    std::unordered_map<std::string, GLint> locations_;
};

}  // namespace window
