#pragma once
// A linked GLSL program with its uniform locations looked up by name once.
#include "platform/backend/backend_only.h"

#include <epoxy/gl.h>

#include <map>
#include <string>

namespace kr::backend {

class GlProgram {
public:
    GlProgram() = default;
    ~GlProgram();
    GlProgram(const GlProgram&) = delete;
    GlProgram& operator=(const GlProgram&) = delete;

    // False with the compiler's or linker's log in `error`.
    bool build(const char* vertexSource, const char* fragmentSource, std::string* error);
    void use() const { glUseProgram(id_); }
    GLint uniform(const char* name);
    GLuint id() const { return id_; }

private:
    GLuint id_ = 0;
    std::map<std::string, GLint> uniforms_;
};

}  // namespace kr::backend
