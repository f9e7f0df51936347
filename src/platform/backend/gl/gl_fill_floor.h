#pragma once
// The rasteriser's own floor in the current context: a clear of colour and depth, then
// `layers` flat-coloured triangles over the whole target, depth-tested as the scene's
// surfaces are, waited for with glFinish. What any frame of that size costs before our
// shaders, meshes or HUD add anything, so a drawn figure can be read against it.
#include "platform/backend/backend_only.h"

#include <memory>
#include <string>

namespace kr::backend {

class GlProgram;

class GlFillFloor {
public:
    // Null with the reason in `error` when the shader cannot be built. Needs a current
    // context, and must go before it does.
    static std::unique_ptr<GlFillFloor> create(std::string* error);
    ~GlFillFloor();
    GlFillFloor(const GlFillFloor&) = delete;
    GlFillFloor& operator=(const GlFillFloor&) = delete;

    void draw(int width, int height, int layers);

private:
    GlFillFloor();
    std::unique_ptr<GlProgram> program_;
    unsigned vao_ = 0;
};

}  // namespace kr::backend
