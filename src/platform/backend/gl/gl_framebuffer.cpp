/*
 * Builds and binds a framebuffer made of two renderbuffers, which can be drawn to and read back
 * but not sampled as textures. create() has to succeed before bind() is of use, and the destructor
 * needs the context still current.
 */
#include "platform/backend/gl/gl_framebuffer.h"

namespace kr::backend {

GlFramebuffer::~GlFramebuffer() {
    if (fbo_) glDeleteFramebuffers(1, &fbo_);
    if (color_) glDeleteRenderbuffers(1, &color_);
    if (depth_) glDeleteRenderbuffers(1, &depth_);
}

bool GlFramebuffer::create(int width, int height, std::string* error) {
    width_ = width;
    height_ = height;
    glGenFramebuffers(1, &fbo_);
    glBindFramebuffer(GL_FRAMEBUFFER, fbo_);
    glGenRenderbuffers(1, &color_);
    glBindRenderbuffer(GL_RENDERBUFFER, color_);
    glRenderbufferStorage(GL_RENDERBUFFER, GL_RGBA8, width, height);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_RENDERBUFFER, color_);
    glGenRenderbuffers(1, &depth_);
    glBindRenderbuffer(GL_RENDERBUFFER, depth_);
    glRenderbufferStorage(GL_RENDERBUFFER, GL_DEPTH_COMPONENT24, width, height);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_RENDERBUFFER, depth_);
    GLenum status = glCheckFramebufferStatus(GL_FRAMEBUFFER);
    if (status != GL_FRAMEBUFFER_COMPLETE) {
        if (error) *error = "offscreen framebuffer incomplete (status " + std::to_string(status) + ")";
        // The window becomes the target again; the objects made so far keep their names and go
        // with the destructor.
        glBindFramebuffer(GL_FRAMEBUFFER, 0);
        return false;
    }
    // The new framebuffer is still bound here.
    return true;
}

void GlFramebuffer::bind() const {
    glBindFramebuffer(GL_FRAMEBUFFER, fbo_);
    // Reads such as glReadPixels then take this colour buffer.
    glReadBuffer(GL_COLOR_ATTACHMENT0);
}

void GlFramebuffer::bindWindow() { glBindFramebuffer(GL_FRAMEBUFFER, 0); }

}  // namespace kr::backend
