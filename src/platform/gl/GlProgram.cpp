/*
 * Compiles two shaders, links them into one GL program and keeps its name for binding and uniform
 * look-ups. Build has to succeed before Uniform or Use means anything, and every method that calls
 * GL needs the context current. When compiling or linking fails, the GL objects made on the way
 * are deleted.
 */
#include "platform/gl/GlProgram.h"

#include <epoxy/gl.h>

#include <vector>

#include "engine/log/Log.h"

namespace vc::platform {
namespace {

GLuint Compile(GLenum type, const char* source) {
    GLuint shader = glCreateShader(type);
    glShaderSource(shader, 1, &source, nullptr);
    glCompileShader(shader);
    GLint ok = GL_FALSE;
    glGetShaderiv(shader, GL_COMPILE_STATUS, &ok);
    if (ok != GL_TRUE) {
        GLint length = 0;
        glGetShaderiv(shader, GL_INFO_LOG_LENGTH, &length);
        // GL's length includes the closing zero, so one zeroed byte is the minimum that still
        // gives a valid C string when the driver has no log.
        std::vector<char> log(static_cast<std::size_t>(length > 1 ? length : 1), '\0');
        glGetShaderInfoLog(shader, length, nullptr, log.data());
        engine::Log::Error(std::string("Renderer: shader does not compile: ") + log.data());
        glDeleteShader(shader);
        return 0;
    }
    return shader;
}

}  // namespace

GlProgram::~GlProgram() {
    if (_program) {
        glDeleteProgram(_program);
    }
}

bool GlProgram::Build(const char* vertexSource, const char* fragmentSource) {
    GLuint vs = Compile(GL_VERTEX_SHADER, vertexSource);
    GLuint fs = Compile(GL_FRAGMENT_SHADER, fragmentSource);
    // Tested only after both compiles, so one run logs the errors of both shaders.
    if (!vs || !fs) {
        if (vs) {
            glDeleteShader(vs);
        }
        if (fs) {
            glDeleteShader(fs);
        }
        return false;
    }
    _program = glCreateProgram();
    glAttachShader(_program, vs);
    glAttachShader(_program, fs);
    glLinkProgram(_program);
    // The linked program keeps its own code; attached shaders are only marked here and go away
    // with the program.
    glDeleteShader(vs);
    glDeleteShader(fs);
    GLint ok = GL_FALSE;
    glGetProgramiv(_program, GL_LINK_STATUS, &ok);
    if (ok != GL_TRUE) {
        char log[1024] = {};
        glGetProgramInfoLog(_program, sizeof log, nullptr, log);
        engine::Log::Error(std::string("Renderer: shader program does not link: ") + log);
        glDeleteProgram(_program);
        _program = 0;
        return false;
    }
    return true;
}

int GlProgram::Uniform(const char* name) const {
    return glGetUniformLocation(_program, name);
}

void GlProgram::Use() const {
    glUseProgram(_program);
}

}  // namespace vc::platform
