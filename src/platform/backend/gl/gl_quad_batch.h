#pragma once
// Screen-space quads in as few draw calls as possible: one vertex buffer a frame, a new
// draw call only when the texture changes (an image's, or the glyph atlas for text; solid
// quads join any run). Clipping is done on the CPU by cutting each quad (and its uvs) to
// the clip rectangle, so clip changes cost nothing.
#include "platform/backend/backend_only.h"

#include <epoxy/gl.h>

#include <string>
#include <vector>

#include "platform/backend/gl/gl_program.h"
#include "platform/math/vec.h"
#include "platform/resources/color.h"

namespace kr::backend {

struct ScreenRect {
    float x0, y0, x1, y1;  // pixels, y downwards
};

class GlQuadBatch {
public:
    enum Mode { Image = 0, Glyph = 1, Solid = 2 };

    bool init(std::string* error);
    ~GlQuadBatch();

    void begin(int screenWidth, int screenHeight, GLuint glyphAtlas);
    // uv: u0, v0 at (x0, y0). Quads entirely outside `clip` are dropped.
    void quad(const ScreenRect& r, const ScreenRect& uv, const Color& c, Mode mode, GLuint texture,
              const ScreenRect& clip);
    void solid(const ScreenRect& r, const Color& c, const ScreenRect& clip) {
        quad(r, {0, 0, 1, 1}, c, Solid, 0, clip);
    }
    // An image quad drawn as only the part of it inside `outline` (a convex polygon in the
    // texture's uv, see texture_outline.h): the same pixels as quad() where the picture
    // shows, none where it is transparent. An empty outline draws the whole quad.
    void image(const ScreenRect& r, const ScreenRect& uv, const Color& c, GLuint texture, const ScreenRect& clip,
               const std::vector<Vec2>& outline);
    // Draws what is queued; returns the draw calls it took.
    int end();

    int quadCount() const { return quads_; }
    // Screen area (pixels) of what was queued since begin(): what the rasteriser visits.
    double area() const { return area_; }

private:
    struct Vertex {
        float x, y, u, v;
        float r, g, b, a;
        float mode;
    };
    struct Run {
        GLuint texture;
        size_t first, count;  // vertices
    };
    // The run the next vertices of `mode` join (a new one when the texture changes).
    Run& runFor(Mode mode, GLuint texture);
    GlProgram program_;
    GLuint vao_ = 0, vbo_ = 0, sampler_ = 0;
    GLint uScreen_ = -1, uImage_ = -1;
    std::vector<Vertex> vertices_;
    std::vector<Run> runs_;
    std::vector<Vec2> polygon_;  // scratch of image()
    int width_ = 1, height_ = 1;
    GLuint glyphs_ = 0;
    int quads_ = 0;
    double area_ = 0;
};

}  // namespace kr::backend
