#pragma once
// An offscreen colour + depth target the size of the picture asked for, so headless
// images do not depend on the hidden window's size.
#include "platform/backend/backend_only.h"

#include <epoxy/gl.h>

#include <string>

namespace kr::backend {

class GlFramebuffer {
public:
    GlFramebuffer() = default;
    ~GlFramebuffer();
    GlFramebuffer(const GlFramebuffer&) = delete;
    GlFramebuffer& operator=(const GlFramebuffer&) = delete;

    bool create(int width, int height, std::string* error);
    void bind() const;
    static void bindWindow();
    int width() const { return width_; }
    int height() const { return height_; }

private:
    GLuint fbo_ = 0, color_ = 0, depth_ = 0;
    int width_ = 0, height_ = 0;
};

}  // namespace kr::backend
