/*
 * Compiles a vertex and a fragment shader behind a shared prelude, links them and looks uniforms
 * up by name. Build must succeed before uniforms are looked up, and the program must be in use
 * when they are set, because glUniform calls act on the current program.
 */
#ifdef NOODLE_HAVE_WINDOW
#include "GlProgram.h"

#include <vector>

#include "Shaders.h"

namespace window {

namespace {

GLuint Compile(GLenum type, const char* source, std::string& error) {
    GLuint shader = glCreateShader(type);
    const char* parts[2] = {kShaderPrelude, source};
    glShaderSource(shader, 2, parts, nullptr);
    glCompileShader(shader);
    GLint ok = 0;
    glGetShaderiv(shader, GL_COMPILE_STATUS, &ok);
    if (!ok) {
        GLint length = 0;
        glGetShaderiv(shader, GL_INFO_LOG_LENGTH, &length);
        // At least one zeroed char, so the log reads as an empty string when the driver has none.
        std::vector<char> log(static_cast<size_t>(length > 1 ? length : 1));
        glGetShaderInfoLog(shader, length, nullptr, log.data());
        error = std::string(type == GL_VERTEX_SHADER ? "vertex shader: " : "fragment shader: ") + log.data();
        glDeleteShader(shader);
        return 0;
    }
    return shader;
}

}  // namespace

GlProgram::~GlProgram() {
    if (program_) glDeleteProgram(program_);
}

bool GlProgram::Build(const char* vertexSource, const char* fragmentSource, std::string& error) {
    GLuint vs = Compile(GL_VERTEX_SHADER, vertexSource, error);
    if (!vs) return false;
    GLuint fs = Compile(GL_FRAGMENT_SHADER, fragmentSource, error);
    if (!fs) {
        glDeleteShader(vs);
        return false;
    }
    program_ = glCreateProgram();
    glAttachShader(program_, vs);
    glAttachShader(program_, fs);
    glLinkProgram(program_);
    // An attached shader is only marked for deletion and lives as long as the program needs it.
    glDeleteShader(vs);
    glDeleteShader(fs);
    GLint ok = 0;
    glGetProgramiv(program_, GL_LINK_STATUS, &ok);
    if (!ok) {
        GLint length = 0;
        glGetProgramiv(program_, GL_INFO_LOG_LENGTH, &length);
        std::vector<char> log(static_cast<size_t>(length > 1 ? length : 1));
        glGetProgramInfoLog(program_, length, nullptr, log.data());
        error = std::string("link: ") + log.data();
        glDeleteProgram(program_);
        // Zero keeps the destructor from deleting the program a second time.
        program_ = 0;
        return false;
    }
    return true;
}

// A name the program lacks gives -1, which is cached too; glUniform calls ignore that location.
GLint GlProgram::Location(const char* name) {
    auto it = locations_.find(name);
    if (it != locations_.end()) return it->second;
    GLint loc = glGetUniformLocation(program_, name);
    locations_.emplace(name, loc);
    return loc;
}

}  // namespace window
#endif
