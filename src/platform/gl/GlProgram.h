#pragma once

#include <string>

namespace vc::platform {

// A linked vertex + fragment shader program. Compile errors are logged with the shader log.
class GlProgram {
public:
    GlProgram() = default;
    ~GlProgram();
    GlProgram(const GlProgram&) = delete;
    GlProgram& operator=(const GlProgram&) = delete;

    bool Build(const char* vertexSource, const char* fragmentSource);
    unsigned Id() const { return _program; }
    int Uniform(const char* name) const;
    void Use() const;

private:
    unsigned _program = 0;
};

}  // namespace vc::platform
