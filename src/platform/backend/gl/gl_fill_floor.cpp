/*
 * Draws a plain full-target load that a caller can time. create() builds the shader and an empty
 * vertex array; draw() then clears the bound framebuffer, stacks `layers` opaque triangles on it
 * and returns only once the GPU has finished.
 */
#include "platform/backend/gl/gl_fill_floor.h"

#include <epoxy/gl.h>

#include "platform/backend/gl/gl_program.h"

namespace kr::backend {

namespace {

// One triangle larger than the target, from the vertex index alone: nothing to fetch.
const char* kVertex = R"(#version 330 core
void main() {
    vec2 p = vec2(gl_VertexID == 1 ? 3.0 : -1.0, gl_VertexID == 2 ? 3.0 : -1.0);
    gl_Position = vec4(p, 0.5, 1.0);
}
)";

const char* kFragment = R"(#version 330 core
out vec4 fragColor;
void main() { fragColor = vec4(0.3, 0.5, 0.2, 1.0); }
)";

}  // namespace

GlFillFloor::GlFillFloor() : program_(std::make_unique<GlProgram>()) {}

GlFillFloor::~GlFillFloor() {
    if (vao_) glDeleteVertexArrays(1, &vao_);
}

std::unique_ptr<GlFillFloor> GlFillFloor::create(std::string* error) {
    std::unique_ptr<GlFillFloor> f(new GlFillFloor());
    if (!f->program_->build(kVertex, kFragment, error)) return nullptr;
    GLuint vao = 0;
    glGenVertexArrays(1, &vao);
    f->vao_ = vao;
    return f;
}

void GlFillFloor::draw(int width, int height, int layers) {
    glViewport(0, 0, width, height);
    // Clears obey the scissor box and the depth mask, so both are reset first; otherwise pixels or
    // old depth could survive.
    glDisable(GL_SCISSOR_TEST);
    glDepthMask(GL_TRUE);
    glClearColor(0.5f, 0.6f, 0.7f, 1.0f);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    program_->use();
    // A core profile refuses to draw with no vertex array bound, even though this shader reads no
    // attributes.
    glBindVertexArray(vao_);
    glEnable(GL_DEPTH_TEST);
    glDepthFunc(GL_LEQUAL);  // the scene's test: every layer passes and writes, as overdraw would
    glDisable(GL_BLEND);
    glDisable(GL_CULL_FACE);
    for (int i = 0; i < layers; ++i) glDrawArrays(GL_TRIANGLES, 0, 3);
    glBindVertexArray(0);
    glFinish();
}

}  // namespace kr::backend
