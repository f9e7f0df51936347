/*
 * Collects clipped, coloured triangles on the CPU and draws them from one vertex buffer. quad and
 * image cut their shape to the clip, ask runFor which draw call it belongs to, then append
 * vertices and raise that run's count. Runs are consecutive ranges of the vertex array, so
 * submission order is also drawing order. end uploads the array, issues one draw per run and
 * empties the queue, while the quad count and area stay readable until the next begin.
 */
#include "platform/backend/gl/gl_quad_batch.h"

#include <algorithm>
#include <cmath>
#include <cstddef>

#include "platform/backend/gl/texture_outline.h"

namespace kr::backend {

namespace {

// Maps pixels to clip space with y flipped: on an 800 wide screen x 400 becomes 0, and y 0 becomes
// +1, the top edge. The mode travels as a float, and adding 0.5 before truncation guards against
// it landing just under its integer.
const char* kVertex = R"(#version 330 core
layout(location = 0) in vec2 aPos;
layout(location = 1) in vec2 aUv;
layout(location = 2) in vec4 aColor;
layout(location = 3) in float aMode;
uniform vec2 uScreen;
out vec2 vUv;
out vec4 vColor;
flat out int vMode;
void main() {
    gl_Position = vec4(aPos.x / uScreen.x * 2.0 - 1.0, 1.0 - aPos.y / uScreen.y * 2.0, 0.0, 1.0);
    vUv = aUv;
    vColor = aColor;
    vMode = int(aMode + 0.5);
}
)";

// The mode numbers must match the Mode enum. Images are tinted, glyphs take their alpha from the
// atlas's red channel, and solids ignore the texel, which is why they can share a run with any
// texture.
const char* kFragment = R"(#version 330 core
in vec2 vUv;
in vec4 vColor;
flat in int vMode;
uniform sampler2D uImage;
out vec4 fragColor;
void main() {
    // One texture read whatever the mode: a software rasteriser runs every branch.
    vec4 t = texture(uImage, vUv);
    if (vMode == 0) fragColor = t * vColor;
    else if (vMode == 1) fragColor = vec4(vColor.rgb, vColor.a * t.r);
    else fragColor = vColor;
}
)";

}  // namespace

bool GlQuadBatch::init(std::string* error) {
    if (!program_.build(kVertex, kFragment, error)) return false;
    uScreen_ = program_.uniform("uScreen");
    uImage_ = program_.uniform("uImage");
    // GUI images are drawn near their own size: plain bilinear, no mipmaps (a quarter of
    // trilinear's texel reads on a software rasteriser), clamped so edges do not pick up
    // the opposite border.
    glGenSamplers(1, &sampler_);
    // A sampler object overrides the parameters stored in the textures, so the settings made
    // elsewhere for the same images are left alone.
    glSamplerParameteri(sampler_, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glSamplerParameteri(sampler_, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    glSamplerParameteri(sampler_, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glSamplerParameteri(sampler_, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    glGenVertexArrays(1, &vao_);
    glGenBuffers(1, &vbo_);
    glBindVertexArray(vao_);
    // Each glVertexAttribPointer call records the buffer bound at that moment, so this binding has
    // to come first.
    glBindBuffer(GL_ARRAY_BUFFER, vbo_);
    glEnableVertexAttribArray(0);
    glVertexAttribPointer(0, 2, GL_FLOAT, GL_FALSE, sizeof(Vertex), reinterpret_cast<void*>(offsetof(Vertex, x)));
    glEnableVertexAttribArray(1);
    glVertexAttribPointer(1, 2, GL_FLOAT, GL_FALSE, sizeof(Vertex), reinterpret_cast<void*>(offsetof(Vertex, u)));
    glEnableVertexAttribArray(2);
    glVertexAttribPointer(2, 4, GL_FLOAT, GL_FALSE, sizeof(Vertex), reinterpret_cast<void*>(offsetof(Vertex, r)));
    glEnableVertexAttribArray(3);
    glVertexAttribPointer(3, 1, GL_FLOAT, GL_FALSE, sizeof(Vertex), reinterpret_cast<void*>(offsetof(Vertex, mode)));
    glBindVertexArray(0);
    return true;
}

GlQuadBatch::~GlQuadBatch() {
    if (sampler_) glDeleteSamplers(1, &sampler_);
    if (vbo_) glDeleteBuffers(1, &vbo_);
    if (vao_) glDeleteVertexArrays(1, &vao_);
}

// The counters are reset here and not in end, so a caller can still read them after drawing.
void GlQuadBatch::begin(int w, int h, GLuint glyphAtlas) {
    width_ = std::max(1, w);
    height_ = std::max(1, h);
    glyphs_ = glyphAtlas;
    vertices_.clear();
    runs_.clear();
    quads_ = 0;
    area_ = 0;
}

void GlQuadBatch::quad(const ScreenRect& r, const ScreenRect& uv, const Color& c, Mode mode, GLuint texture,
                       const ScreenRect& clip) {
    // All rejections come before runFor, so a dropped quad never opens a run or changes a texture.
    if (c.a <= 0.0f) return;
    float x0 = std::max(r.x0, clip.x0), y0 = std::max(r.y0, clip.y0);
    float x1 = std::min(r.x1, clip.x1), y1 = std::min(r.y1, clip.y1);
    if (x1 <= x0 || y1 <= y0) return;
    // The uvs follow the cut, linearly across the original quad.
    float w = r.x1 - r.x0, h = r.y1 - r.y0;
    // For a quad from x 0 to 100 with u from 0 to 1, a clip starting at 25 gives the new left edge
    // u 0.25, so the picture is cut and not squeezed.
    auto u = [&](float x) { return uv.x0 + (uv.x1 - uv.x0) * (w != 0 ? (x - r.x0) / w : 0); };
    auto v = [&](float y) { return uv.y0 + (uv.y1 - uv.y0) * (h != 0 ? (y - r.y0) / h : 0); };
    Run& run = runFor(mode, texture);
    float m = static_cast<float>(mode);
    Vertex a{x0, y0, u(x0), v(y0), c.r, c.g, c.b, c.a, m};
    Vertex b{x1, y0, u(x1), v(y0), c.r, c.g, c.b, c.a, m};
    Vertex d{x1, y1, u(x1), v(y1), c.r, c.g, c.b, c.a, m};
    Vertex e{x0, y1, u(x0), v(y1), c.r, c.g, c.b, c.a, m};
    // Two triangles sharing the diagonal from a to d, six vertices without an index buffer.
    vertices_.insert(vertices_.end(), {a, b, d, a, d, e});
    run.count += 6;
    ++quads_;
    area_ += static_cast<double>(x1 - x0) * (y1 - y0);
}

// Call this before appending, because a new run takes the current vertex count as its start. The
// reference holds only until the next call, which may grow the vector. Only the last run is
// considered, as joining an earlier one would change what covers what.
GlQuadBatch::Run& GlQuadBatch::runFor(Mode mode, GLuint texture) {
    // Glyphs read the atlas, images their texture; solid quads read nothing they use and
    // join any run. A new draw call only when the texture changes.
    GLuint needs = mode == Glyph ? glyphs_ : mode == Image ? texture : 0;
    if (runs_.empty() || (needs && runs_.back().texture && runs_.back().texture != needs)) {
        // Solid, image, solid, glyph makes two runs: the first solid opens one with texture 0, the
        // image gives it its texture, the next solid joins, and the glyph needs the atlas and
        // opens the second.
        runs_.push_back({needs, vertices_.size(), 0});
    } else if (needs && !runs_.back().texture) {
        runs_.back().texture = needs;
    }
    return runs_.back();
}

void GlQuadBatch::image(const ScreenRect& r, const ScreenRect& uv, const Color& c, GLuint texture,
                        const ScreenRect& clip, const std::vector<Vec2>& outline) {
    float w = r.x1 - r.x0, h = r.y1 - r.y0, du = uv.x1 - uv.x0, dv = uv.y1 - uv.y0;
    // Zero extents would divide by zero in the mapping below, so they take the plain quad path
    // too.
    if (outline.empty() || w == 0 || h == 0 || du == 0 || dv == 0) return quad(r, uv, c, Image, texture, clip);
    if (c.a <= 0.0f) return;
    float x0 = std::max(r.x0, clip.x0), y0 = std::max(r.y0, clip.y0);
    float x1 = std::min(r.x1, clip.x1), y1 = std::min(r.y1, clip.y1);
    if (x1 <= x0 || y1 <= y0) return;
    // The outline placed on the screen through the quad's own uv-to-pixel map, then cut to
    // the part of the quad inside the clip; the uvs of the corners come back through the
    // same map quad() uses, so each pixel samples where it would have.
    polygon_.clear();
    // With a quad from x 100 to 200 and u from 0 to 1, an outline point at u 0.25 lands on x 125.
    // A mirrored uv has a negative du or dv and maps just as well.
    for (Vec2 p : outline) polygon_.push_back({r.x0 + (p.x - uv.x0) / du * w, r.y0 + (p.y - uv.y0) / dv * h});
    clipToBox(polygon_, x0, y0, x1, y1);
    // Fewer than three corners means no part of the outline lies inside the clip.
    if (polygon_.size() < 3) return;
    Run& run = runFor(Image, texture);
    const float m = static_cast<float>(Image);
    auto vertex = [&](Vec2 p) {
        return Vertex{p.x, p.y, uv.x0 + du * ((p.x - r.x0) / w), uv.y0 + dv * ((p.y - r.y0) / h), c.r, c.g, c.b,
                      c.a, m};
    };
    const Vertex first = vertex(polygon_[0]);
    double twice = 0;
    // A fan around corner 0, which fills the shape correctly only because it is convex. Five
    // corners give 3 triangles and 9 vertices.
    for (size_t i = 1; i + 1 < polygon_.size(); ++i) {
        vertices_.insert(vertices_.end(), {first, vertex(polygon_[i]), vertex(polygon_[i + 1])});
        Vec2 a = polygon_[i] - polygon_[0], b = polygon_[i + 1] - polygon_[0];
        twice += static_cast<double>(a.x) * b.y - static_cast<double>(a.y) * b.x;
    }
    // Half the summed cross products is the polygon's area; the sign depends on winding, which a
    // mirrored uv reverses, hence the absolute value.
    area_ += std::abs(twice) / 2;
    run.count += 3 * (polygon_.size() - 2);
    ++quads_;
}

int GlQuadBatch::end() {
    // With nothing queued, no GL state is touched.
    if (vertices_.empty()) return 0;
    program_.use();
    glUniform2f(uScreen_, static_cast<float>(width_), static_cast<float>(height_));
    glUniform1i(uImage_, 0);
    glActiveTexture(GL_TEXTURE0);
    glBindSampler(0, sampler_);
    glBindVertexArray(vao_);
    glBindBuffer(GL_ARRAY_BUFFER, vbo_);
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(vertices_.size() * sizeof(Vertex)), vertices_.data(),
                 GL_STREAM_DRAW);
    int calls = 0;
    for (const Run& run : runs_) {
        if (run.count == 0) continue;
        // A run of solids alone has no texture of its own, so the atlas is bound to give the
        // shader's unconditional read a source.
        glBindTexture(GL_TEXTURE_2D, run.texture ? run.texture : glyphs_);
        glDrawArrays(GL_TRIANGLES, static_cast<GLint>(run.first), static_cast<GLsizei>(run.count));
        ++calls;
    }
    glBindVertexArray(0);
    // Left bound, the sampler would go on overriding the filtering of whatever is drawn next
    // through unit 0.
    glBindSampler(0, 0);
    vertices_.clear();
    runs_.clear();
    return calls;
}

}  // namespace kr::backend
