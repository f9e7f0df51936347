#include "platform/backend/gl/gl_scene_painter.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <limits>

#include "platform/backend/freetype/font_atlas.h"
#include "platform/backend/gl/gl_gui_painter.h"
#include "platform/backend/gl/gl_texture_cache.h"
#include "platform/core/engine.h"
#include "platform/core/game_object.h"
#include "platform/core/log.h"
#include "platform/render/mesh_clusters.h"
#include "platform/render/mesh_corners.h"
#include "platform/render/render_frame.h"
#include "platform/resources/resources.h"

namespace kr::backend {

// ---- shaders ----

namespace {

// One source, three programs: with TEXTURED defined for textured materials, without it
// for the rest (most of the scene: vertex colours only), which spares the rasteriser a
// varying and a texture fetch per pixel; with FACETED for untextured faceted meshes drawn
// with shared corners (see mesh_corners.h), whose colour is flat across each triangle.
// Fog goes by depth along the view axis, linear in position, so its factor interpolates
// exactly from the vertices even across a road piece whose corners are far away. With
// UNFOGGED (untextured and faceted ones) there is no fog at all: what lies wholly nearer
// than where the fog starts is drawn so, without the fog's varying and blend per pixel.
const char* kMeshVertex = R"(
layout(location = 0) in vec3 aPos;
layout(location = 1) in vec3 aNormal;
layout(location = 2) in vec2 aUv;
layout(location = 3) in vec4 aColor;
// Per instance: copies of one mesh (traffic, rivals, trees, posts) go in one draw. The
// model and the camera's view-projection come multiplied, and the view depth as one row
// of its own: a vertex costs one matrix, not two, and no world position.
layout(location = 4) in mat4 iModelViewProj;
layout(location = 8) in mat3 iNormalMat;
layout(location = 11) in vec4 iColor;
layout(location = 12) in float iUnlit;
layout(location = 13) in vec4 iDepth;
uniform vec3 uLightDir;
uniform vec3 uLightColor;
uniform vec3 uAmbient;
uniform vec3 uFog;  // start, end, on
#ifdef FACETED
flat out vec4 vColor;
#else
out vec4 vColor;
#endif
#ifndef UNFOGGED
out float vFog;
#endif
#ifdef TEXTURED
uniform vec2 uTiling;
out vec2 vUv;
#endif
void main() {
    gl_Position = iModelViewProj * vec4(aPos, 1.0);
    vec3 n = normalize(iNormalMat * aNormal);
    vec3 light = uAmbient + uLightColor * max(dot(n, -uLightDir), 0.0);
    vec3 lit = mix(light, vec3(1.0), iUnlit);
    vColor = vec4(aColor.rgb * lit, aColor.a) * iColor;
#ifndef UNFOGGED
    float depth = dot(iDepth.xyz, aPos) + iDepth.w;
    vFog = uFog.z > 0.5 ? (uFog.y - depth) / max(uFog.y - uFog.x, 0.001) : 1.0;
#endif
#ifdef TEXTURED
    vUv = aUv * uTiling;
#endif
}
)";

const char* kMeshFragment = R"(
#ifdef FACETED
flat in vec4 vColor;
#else
in vec4 vColor;
#endif
#ifndef UNFOGGED
in float vFog;
uniform vec3 uFogColor;
#endif
#ifdef TEXTURED
in vec2 vUv;
uniform sampler2D uTex;
#endif
out vec4 fragColor;
void main() {
    vec4 c = vColor;
#ifdef TEXTURED
    c *= texture(uTex, vUv);
#endif
#ifdef UNFOGGED
    fragColor = c;
#else
    fragColor = vec4(mix(uFogColor, c.rgb, clamp(vFog, 0.0, 1.0)), c.a);
#endif
}
)";

// World-space quads built on the CPU: 3D text (glyph coverage) and particles.
const char* kQuadVertex = R"(#version 330 core
layout(location = 0) in vec3 aPos;
layout(location = 1) in vec2 aUv;
layout(location = 2) in vec4 aColor;
uniform mat4 uViewProj;
uniform vec3 uCamPos;
uniform vec3 uCamForward;
uniform vec3 uFog;  // start, end, on
out vec2 vUv;
out vec4 vColor;
out float vFog;
void main() {
    gl_Position = uViewProj * vec4(aPos, 1.0);
    vUv = aUv;
    vColor = aColor;
    float depth = dot(aPos - uCamPos, uCamForward);
    vFog = uFog.z > 0.5 ? (uFog.y - depth) / max(uFog.y - uFog.x, 0.001) : 1.0;
}
)";

const char* kQuadFragment = R"(#version 330 core
in vec2 vUv;
in vec4 vColor;
in float vFog;
uniform sampler2D uTex;
uniform int uMode;  // 0 image, 1 glyph coverage, 2 soft round dot
uniform vec3 uFogColor;
out vec4 fragColor;
void main() {
    vec4 c;
    if (uMode == 0) c = texture(uTex, vUv) * vColor;
    else if (uMode == 1) c = vec4(vColor.rgb, vColor.a * texture(uTex, vUv).r);
    else {
        float d = length(vUv * 2.0 - 1.0);
        c = vec4(vColor.rgb, vColor.a * clamp(1.0 - d, 0.0, 1.0));
    }
    fragColor = vec4(mix(uFogColor, c.rgb, clamp(vFog, 0.0, 1.0)), c.a);
}
)";

struct MeshVertex {
    float px, py, pz, nx, ny, nz, u, v, r, g, b, a;
};

// The mesh programs, by index: untextured, textured, untextured faceted, and the
// untextured and faceted ones without fog.
constexpr int kTexturedProgram = 1, kFacetedProgram = 2, kUnfoggedProgram = 3, kUnfoggedFacetedProgram = 4;
constexpr bool isFaceted(int program) { return program == kFacetedProgram || program == kUnfoggedFacetedProgram; }
// The program for a draw: textured ones always take the fog (few, and small).
int meshProgram(bool textured, bool faceted, bool fogged) {
    if (textured) return kTexturedProgram;
    if (faceted) return fogged ? kFacetedProgram : kUnfoggedFacetedProgram;
    return fogged ? 0 : kUnfoggedProgram;
}

// Attribute locations of the per-instance data (see kMeshVertex).
constexpr GLuint kModelLoc = 4, kNormalLoc = 8, kColorLoc = 11, kUnlitLoc = 12, kDepthLoc = 13;

// How often the warm-up moves its triangle's instance attributes: Mesa 22 takes a vertex
// array for one that changes often after four moves (measured on llvmpipe); four times
// that leaves room for other versions. Each costs a one-pixel draw.
constexpr size_t kWarmUpMoves = 16;

// Inverse transpose of the upper 3x3 (normals under non-uniform scale), column-major.
void normalMatrix(const Mat4& m, float out[9]) {
    float a = m.at(0, 0), b = m.at(0, 1), c = m.at(0, 2);
    float d = m.at(1, 0), e = m.at(1, 1), f = m.at(1, 2);
    float g = m.at(2, 0), h = m.at(2, 1), i = m.at(2, 2);
    float A = e * i - f * h, B = -(d * i - f * g), C = d * h - e * g;
    float det = a * A + b * B + c * C;
    if (std::fabs(det) < 1e-12f) {
        for (int k = 0; k < 9; ++k) out[k] = (k % 4 == 0) ? 1.0f : 0.0f;
        return;
    }
    float inv = 1.0f / det;
    // inverse(M)^T = cofactor(M) / det; stored column-major: out[col * 3 + row].
    float cof[3][3] = {{A, B, C},
                       {-(b * i - c * h), a * i - c * g, -(a * h - b * g)},
                       {b * f - c * e, -(a * f - c * d), a * e - b * d}};
    for (int row = 0; row < 3; ++row)
        for (int col = 0; col < 3; ++col) out[col * 3 + row] = cof[row][col] * inv;
}

// True when the box (mesh bounds under `mvp`) lies wholly outside one clip plane: the
// road piece behind the camera or past the far clip costs the rasteriser nothing then.
// `nearest` gets the box's smallest clip w: its nearest depth in front of the camera;
// `farthest`, when asked for, its largest.
bool outsideFrustum(const Bounds& b, const Mat4& mvp, float* nearest, float* farthest = nullptr) {
    float w = 1e30f, far = -1e30f;
    int outside[6] = {0, 0, 0, 0, 0, 0};
    for (int i = 0; i < 8; ++i) {
        Vec3 p{(i & 1) ? b.max.x : b.min.x, (i & 2) ? b.max.y : b.min.y, (i & 4) ? b.max.z : b.min.z};
        float c[4];
        mvp.transform4(p, c);
        w = std::min(w, c[3]);
        far = std::max(far, c[3]);
        if (c[0] < -c[3]) ++outside[0];
        if (c[0] > c[3]) ++outside[1];
        if (c[1] < -c[3]) ++outside[2];
        if (c[1] > c[3]) ++outside[3];
        if (c[2] < -c[3]) ++outside[4];
        if (c[2] > c[3]) ++outside[5];
    }
    *nearest = w;
    if (farthest) *farthest = far;
    for (int k : outside)
        if (k == 8) return true;
    return false;
}

// The box's largest clip w (its farthest view depth) under `mvp`.
float farthestDepth(const Bounds& b, const Mat4& mvp) {
    float nearest = 0, farthest = 0;
    outsideFrustum(b, mvp, &nearest, &farthest);
    return farthest;
}

// The same colour once stored in the 8-bit picture.
bool samePixel(const Color& a, const Color& b) {
    auto q = [](float v) { return std::lround(std::clamp(v, 0.0f, 1.0f) * 255.0f); };
    return q(a.r) == q(b.r) && q(a.g) == q(b.g) && q(a.b) == q(b.b);
}

// Vertices `order` (indices into the mesh) and triangles `indices` (into `order`) in a
// new vertex array with its own buffers.
void makeVertexArray(const Mesh& m, const std::vector<uint32_t>& order, const std::vector<uint32_t>& indices,
                     GLuint* vao, GLuint* vbo, GLuint* ebo) {
    std::vector<MeshVertex> v(order.size());
    for (size_t i = 0; i < v.size(); ++i) {
        uint32_t o = order[i];
        const Vec3& p = m.positions[o];
        const Vec3& n = m.normals[o];
        const Vec2& uv = m.uvs[o];
        const Color& c = m.colors[o];
        v[i] = {p.x, p.y, p.z, n.x, n.y, n.z, uv.x, uv.y, c.r, c.g, c.b, c.a};
    }
    glGenVertexArrays(1, vao);
    glGenBuffers(1, vbo);
    glGenBuffers(1, ebo);
    glBindVertexArray(*vao);
    glBindBuffer(GL_ARRAY_BUFFER, *vbo);
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(v.size() * sizeof(MeshVertex)), v.data(), GL_STATIC_DRAW);
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, *ebo);
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(indices.size() * sizeof(uint32_t)), indices.data(),
                 GL_STATIC_DRAW);
    const GLsizei stride = sizeof(MeshVertex);
    glEnableVertexAttribArray(0);
    glVertexAttribPointer(0, 3, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<void*>(offsetof(MeshVertex, px)));
    glEnableVertexAttribArray(1);
    glVertexAttribPointer(1, 3, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<void*>(offsetof(MeshVertex, nx)));
    glEnableVertexAttribArray(2);
    glVertexAttribPointer(2, 2, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<void*>(offsetof(MeshVertex, u)));
    glEnableVertexAttribArray(3);
    glVertexAttribPointer(3, 4, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<void*>(offsetof(MeshVertex, r)));
    // The instance attributes step once per copy; where they read from is set per draw.
    for (GLuint loc = kModelLoc; loc <= kDepthLoc; ++loc) {
        glEnableVertexAttribArray(loc);
        glVertexAttribDivisor(loc, 1);
    }
    glBindVertexArray(0);
}

// Appends the clusters' triangles once more, the clusters in reverse order, to `indices`
// (which holds them in order); `reversedFirst` gets where each cluster starts there.
void appendReversedClusters(const std::vector<MeshCluster>& clusters, std::vector<uint32_t>* indices,
                            std::vector<uint32_t>* reversedFirst) {
    const size_t forward = indices->size();
    indices->reserve(forward * 2);
    if (reversedFirst) reversedFirst->assign(clusters.size(), 0);
    for (size_t i = clusters.size(); i-- > 0;) {
        const MeshCluster& c = clusters[i];
        if (reversedFirst) (*reversedFirst)[i] = static_cast<uint32_t>(indices->size());
        indices->insert(indices->end(), indices->begin() + c.firstIndex,
                        indices->begin() + c.firstIndex + c.indexCount);
    }
}

void setBlend(BlendMode mode) {
    switch (mode) {
        case BlendMode::Opaque:
            glDisable(GL_BLEND);
            break;
        case BlendMode::Alpha:
            glEnable(GL_BLEND);
            glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
            break;
        case BlendMode::Additive:
            glEnable(GL_BLEND);
            glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE, GL_ZERO, GL_ONE);
            break;
    }
}

}  // namespace

struct GlScenePainter::QuadVertex {
    float x, y, z, u, v, r, g, b, a;
};

struct GlScenePainter::GpuMesh {
    std::weak_ptr<const Mesh> owner;
    bool owned = false;
    GLuint vao = 0, vbo = 0, ebo = 0;
    // Faceted meshes also have their shared-corner layout, drawn when untextured; same
    // triangles in the same order, so the clusters' index ranges hold for both.
    GLuint facetVao = 0, facetVbo = 0, facetEbo = 0;
    // A mesh faceted but for its normals (one colour a triangle; a road piece's round tree
    // tops) has that layout for unlit copies only, which show no normal.
    GLuint unlitFacetVao = 0, unlitFacetVbo = 0, unlitFacetEbo = 0;
    bool unlitFacetsTried = false;
    GLsizei indexCount = 0;
    int lastUsed = 0;
    Bounds bounds;
    std::vector<MeshCluster> clusters;  // more than one: drawn a stretch at a time
    // With clusters, the index buffers hold the triangles a second time with the clusters
    // in reverse order (each cluster's own triangles in their order): a copy seen from its
    // far end draws its stretch nearest first too. reversedFirst[i] is where cluster i
    // starts there.
    std::vector<uint32_t> reversedFirst;
    ~GpuMesh() {
        for (GLuint b : {ebo, vbo, facetEbo, facetVbo, unlitFacetEbo, unlitFacetVbo})
            if (b) glDeleteBuffers(1, &b);
        for (GLuint a : {vao, facetVao, unlitFacetVao})
            if (a) glDeleteVertexArrays(1, &a);
    }
};

GlScenePainter::GlScenePainter(FontAtlas& atlas, GlTextureCache& textures) : atlas_(atlas), textures_(textures) {}

GlScenePainter::~GlScenePainter() {
    meshes_.clear();
    retired_.clear();
    if (instanceVbo_) glDeleteBuffers(1, &instanceVbo_);
    if (quadVbo_) glDeleteBuffers(1, &quadVbo_);
    if (quadVao_) glDeleteVertexArrays(1, &quadVao_);
}

bool GlScenePainter::init(std::string* error) {
    for (int t = 0; t < kMeshPrograms; ++t) {
        const char* defines[kMeshPrograms] = {"", "#define TEXTURED 1\n", "#define FACETED 1\n", "#define UNFOGGED 1\n",
                                              "#define FACETED 1\n#define UNFOGGED 1\n"};
        std::string head = std::string("#version 330 core\n") + defines[t];
        std::string vs = head + kMeshVertex, fs = head + kMeshFragment;
        GlProgram& m = meshPrograms_[t];
        if (!m.build(vs.c_str(), fs.c_str(), error)) return false;
        um_[t] = {m.uniform("uLightDir"), m.uniform("uLightColor"), m.uniform("uAmbient"), m.uniform("uTiling"),
                  m.uniform("uTex"),      m.uniform("uFogColor"),   m.uniform("uFog")};
    }
    if (!quadProgram_.build(kQuadVertex, kQuadFragment, error)) return false;
    GlProgram& q = quadProgram_;
    uq_ = {q.uniform("uViewProj"), q.uniform("uCamPos"),   q.uniform("uCamForward"), q.uniform("uTex"),
           q.uniform("uMode"),     q.uniform("uFogColor"), q.uniform("uFog")};
    glGenBuffers(1, &instanceVbo_);
    glGenVertexArrays(1, &quadVao_);
    glGenBuffers(1, &quadVbo_);
    glBindVertexArray(quadVao_);
    glBindBuffer(GL_ARRAY_BUFFER, quadVbo_);
    glEnableVertexAttribArray(0);
    glVertexAttribPointer(0, 3, GL_FLOAT, GL_FALSE, sizeof(QuadVertex),
                          reinterpret_cast<void*>(offsetof(QuadVertex, x)));
    glEnableVertexAttribArray(1);
    glVertexAttribPointer(1, 2, GL_FLOAT, GL_FALSE, sizeof(QuadVertex),
                          reinterpret_cast<void*>(offsetof(QuadVertex, u)));
    glEnableVertexAttribArray(2);
    glVertexAttribPointer(2, 4, GL_FLOAT, GL_FALSE, sizeof(QuadVertex),
                          reinterpret_cast<void*>(offsetof(QuadVertex, r)));
    glBindVertexArray(0);
    return true;
}

// ---- mesh upload (once per mesh; meshes are immutable once built) ----

GlScenePainter::GpuMesh* GlScenePainter::upload(const Mesh* mesh, const std::shared_ptr<const Mesh>* owner) {
    auto it = meshes_.find(mesh);
    if (it != meshes_.end()) {
        GpuMesh& g = *it->second;
        // Same address but the old mesh is gone: a new mesh took its place.
        bool stale = g.owned && (!owner || g.owner.expired() || g.owner.lock().get() != mesh);
        if (!stale) {
            g.lastUsed = frame_;
            return &g;
        }
        // Freed after this frame's draws: a batch gathered earlier may still point at it.
        retired_.push_back(std::move(it->second));
        meshes_.erase(it);
    }
    if (!mesh->valid() || mesh->indices.empty()) return nullptr;
    auto g = std::make_unique<GpuMesh>();
    if (owner) {
        g->owner = *owner;
        g->owned = true;
    }
    ClusteredMesh cm = clusterTriangles(*mesh);
    std::vector<uint32_t> triangles(cm.indices.size());
    for (size_t i = 0; i < triangles.size(); ++i) triangles[i] = cm.vertexOrder[cm.indices[i]];
    SharedCorners shared;
    const bool faceted = shareCorners(*mesh, triangles, &shared);
    g->indexCount = static_cast<GLsizei>(cm.indices.size());
    if (cm.clusters.size() > 1) {
        appendReversedClusters(cm.clusters, &cm.indices, &g->reversedFirst);
        if (faceted) appendReversedClusters(cm.clusters, &shared.indices, nullptr);
    }
    makeVertexArray(*mesh, cm.vertexOrder, cm.indices, &g->vao, &g->vbo, &g->ebo);
    if (faceted) makeVertexArray(*mesh, shared.vertexOrder, shared.indices, &g->facetVao, &g->facetVbo, &g->facetEbo);
    g->unlitFacetsTried = faceted;
    g->bounds = mesh->bounds();
    if (cm.clusters.size() > 1) g->clusters = std::move(cm.clusters);
    g->lastUsed = frame_;
    GpuMesh* raw = g.get();
    meshes_[mesh] = std::move(g);
    return raw;
}

// Meshes not drawn for a while whose owner is gone (an unloaded scene's) free their buffers.
void GlScenePainter::collectGarbage() {
    for (auto it = meshes_.begin(); it != meshes_.end();) {
        if (it->second->owned && it->second->owner.expired() && frame_ - it->second->lastUsed > 120)
            it = meshes_.erase(it);
        else
            ++it;
    }
}

// Binds the mesh and points its instance attributes at instances_[first] onwards in the
// instance buffer (bound to GL_ARRAY_BUFFER by the caller).
void GlScenePainter::bindInstances(GLuint vao, size_t first) {
    glBindVertexArray(vao);
    const GLsizei stride = sizeof(Instance);
    auto at = [first](size_t offset) { return reinterpret_cast<void*>(first * sizeof(Instance) + offset); };
    for (GLuint c = 0; c < 4; ++c)
        glVertexAttribPointer(kModelLoc + c, 4, GL_FLOAT, GL_FALSE, stride,
                              at(offsetof(Instance, mvp) + c * 4 * sizeof(float)));
    for (GLuint c = 0; c < 3; ++c)
        glVertexAttribPointer(kNormalLoc + c, 3, GL_FLOAT, GL_FALSE, stride,
                              at(offsetof(Instance, normal) + c * 3 * sizeof(float)));
    glVertexAttribPointer(kColorLoc, 4, GL_FLOAT, GL_FALSE, stride, at(offsetof(Instance, color)));
    glVertexAttribPointer(kUnlitLoc, 1, GL_FLOAT, GL_FALSE, stride, at(offsetof(Instance, unlit)));
    glVertexAttribPointer(kDepthLoc, 4, GL_FLOAT, GL_FALSE, stride, at(offsetof(Instance, depth)));
}

const std::shared_ptr<const Mesh>* GlScenePainter::ownerOf(const DrawItem& item) {
    return (item.renderer && item.renderer->mesh.get() == item.mesh) ? &item.renderer->mesh : nullptr;
}

// The shared-corner layout of a mesh faceted but for its normals, made when an unlit copy
// of it is first drawn (most such meshes are lit riders and never need it).
void GlScenePainter::addUnlitFacets(GpuMesh& g, const Mesh& mesh) {
    g.unlitFacetsTried = true;
    ClusteredMesh cm = clusterTriangles(mesh);
    std::vector<uint32_t> triangles(cm.indices.size());
    for (size_t i = 0; i < triangles.size(); ++i) triangles[i] = cm.vertexOrder[cm.indices[i]];
    Mesh unlit = mesh;
    unlit.normals.assign(mesh.vertexCount(), Vec3{0, 1, 0});
    SharedCorners shared;
    if (!shareCorners(unlit, triangles, &shared)) return;
    if (cm.clusters.size() > 1) appendReversedClusters(cm.clusters, &shared.indices, nullptr);
    makeVertexArray(unlit, shared.vertexOrder, shared.indices, &g.unlitFacetVao, &g.unlitFacetVbo, &g.unlitFacetEbo);
}

void GlScenePainter::useProgram(int program) {
    if (program == currentProgram_) return;
    meshPrograms_[program].use();
    currentProgram_ = program;
}

// A long mesh, copy by copy: only its clusters in view and short of `fogCut`, adjacent
// ones in one draw (they lie in order along the mesh, so the view's stretch is one run),
// the nearest end of the stretch first, and the part of it nearer than the fog without it.
void GlScenePainter::drawStretches(const Batch& b, GLuint vao, float fogCut, const Programs& programs,
                                   SceneStats& stats) {
    const std::vector<MeshCluster>& clusters = b.mesh->clusters;
    const size_t n = clusters.size();
    for (size_t i = b.first; i < b.first + b.count; ++i) {
        const Instance& in = instances_[i];
        Mat4 mvp;
        std::copy(in.mvp, in.mvp + 16, mvp.m);
        auto depthOf = [&in](const Vec3& p) { return in.depth[0] * p.x + in.depth[1] * p.y + in.depth[2] * p.z; };
        const bool reversed = depthOf(clusters.back().bounds.center()) < depthOf(clusters.front().bounds.center());
        bool bound = false, runFogged = false;
        uint32_t runFirst = 0, runCount = 0;
        auto flush = [&] {
            if (runCount == 0) return;
            if (!bound) bindInstances(vao, i), bound = true;
            useProgram(runFogged ? programs.fogged : programs.unfogged);
            glDrawElementsInstanced(GL_TRIANGLES, static_cast<GLsizei>(runCount), GL_UNSIGNED_INT,
                                    reinterpret_cast<void*>(size_t(runFirst) * sizeof(uint32_t)), 1);
            ++stats.drawCalls;
            stats.trianglesSent += static_cast<int>(runCount / 3);
            runCount = 0;
        };
        for (size_t k = 0; k < n; ++k) {
            const size_t ci = reversed ? n - 1 - k : k;
            const MeshCluster& c = clusters[ci];
            float nearest = 0, farthest = 0;
            if (outsideFrustum(c.bounds, mvp, &nearest, &farthest) || nearest >= fogCut) {
                flush();
                continue;
            }
            const bool fogged = farthest > programs.unfoggedUpTo;
            if (fogged != runFogged) flush();
            runFogged = fogged;
            if (runCount == 0) runFirst = reversed ? b.mesh->reversedFirst[ci] : c.firstIndex;
            runCount += c.indexCount;
        }
        flush();
    }
}

// ---- shaders drawn in before the first frame ----

void GlScenePainter::warmUp(GLuint glyphAtlas) {
    Mesh tri;
    tri.positions = {{-1, -1, 0.5f}, {-1, 1, 0.5f}, {1, -1, 0.5f}};
    tri.normals.assign(3, Vec3{0, 0, -1});
    tri.uvs = {{0, 0}, {0, 1}, {1, 0}};
    tri.colors.assign(3, Color::white());
    tri.indices = {0, 1, 2};
    GpuMesh* g = upload(&tri, nullptr);
    if (!g) return;
    const Mat4 identity;
    Instance one{};
    std::copy(identity.m, identity.m + 16, one.mvp);
    normalMatrix(identity, one.normal);
    std::fill(one.color, one.color + 4, 1.0f);

    glEnable(GL_SCISSOR_TEST);
    glScissor(0, 0, 1, 1);
    glViewport(0, 0, 1, 1);
    glEnable(GL_DEPTH_TEST);
    glDepthFunc(GL_LEQUAL);
    glDisable(GL_CULL_FACE);
    glActiveTexture(GL_TEXTURE0);
    const Instance two[2] = {one, one};
    glBindBuffer(GL_ARRAY_BUFFER, instanceVbo_);
    glBufferData(GL_ARRAY_BUFFER, sizeof two, two, GL_STREAM_DRAW);
    // The faceted program draws the triangle's shared-corner layout, as it does meshes.
    auto vaoFor = [&](int t) { return isFaceted(t) ? g->facetVao : g->vao; };
    const BlendMode blends[] = {BlendMode::Opaque, BlendMode::Alpha, BlendMode::Additive};
    auto drawMeshStates = [&] {
        for (int t = 0; t < kMeshPrograms; ++t) {
            if (!vaoFor(t)) continue;
            bindInstances(vaoFor(t), 0);
            meshPrograms_[t].use();
            glUniform1i(um_[t].tex, 0);
            for (GLuint tex : textures_.samples()) {
                glBindTexture(GL_TEXTURE_2D, tex);
                for (BlendMode b : blends) {
                    glDepthMask(b == BlendMode::Opaque ? GL_TRUE : GL_FALSE);
                    setBlend(b);
                    glDrawElementsInstanced(GL_TRIANGLES, g->indexCount, GL_UNSIGNED_INT, nullptr, 1);
                }
                if (t != kTexturedProgram) break;  // untextured: no sampler, one pass is enough
            }
        }
    };
    drawMeshStates();
    // A mesh whose copies move around the instance buffer from draw to draw (the bike of
    // the garage, then of the run among the rivals) has its attributes re-pointed often,
    // and Mesa then lays that vertex array out another way: the vertex shaders get a
    // second variant, built at the next draw (80 ms each on llvmpipe, on the second entry
    // into a run). Moving the triangle's attributes well past that point and drawing again
    // builds those variants here. The moves alternate between two copies (pointing the
    // attributes where they already are counts for nothing), each followed by a draw,
    // which is when the driver looks at the array again.
    // Traffic and riders are faceted, so the faceted programs' arrays move the same way.
    for (int t : {0, kFacetedProgram, kUnfoggedProgram, kUnfoggedFacetedProgram}) {
        if (!vaoFor(t)) continue;
        meshPrograms_[t].use();
        for (size_t k = 1; k <= kWarmUpMoves; ++k) {
            bindInstances(vaoFor(t), k % 2);
            glDrawElementsInstanced(GL_TRIANGLES, g->indexCount, GL_UNSIGNED_INT, nullptr, 1);
        }
    }
    drawMeshStates();
    // World quads: 3D text over the glyph atlas, particles over an image or none.
    QuadVertex q[3] = {
        {-1, -1, 0.5f, 0, 0, 1, 1, 1, 1}, {-1, 1, 0.5f, 0, 1, 1, 1, 1, 1}, {1, -1, 0.5f, 1, 0, 1, 1, 1, 1}};
    quadProgram_.use();
    glUniformMatrix4fv(uq_.viewProj, 1, GL_FALSE, identity.m);
    glUniform1i(uq_.tex, 0);
    glBindVertexArray(quadVao_);
    glBindBuffer(GL_ARRAY_BUFFER, quadVbo_);
    glBufferData(GL_ARRAY_BUFFER, sizeof q, q, GL_STREAM_DRAW);
    glDepthMask(GL_FALSE);
    std::vector<GLuint> quadTextures = textures_.samples();
    quadTextures.push_back(glyphAtlas);
    quadTextures.push_back(textures_.white());
    for (GLuint tex : quadTextures) {
        glBindTexture(GL_TEXTURE_2D, tex);
        for (BlendMode b : {BlendMode::Alpha, BlendMode::Additive}) {
            setBlend(b);
            glDrawArrays(GL_TRIANGLES, 0, 3);
        }
    }
    glBindVertexArray(0);
    glDepthMask(GL_TRUE);
    glDisable(GL_BLEND);
    glEnable(GL_CULL_FACE);
    glDisable(GL_SCISSOR_TEST);
    meshes_.erase(&tri);  // the triangle goes with this scope
}

// ---- one frame ----

SceneStats GlScenePainter::paint(Engine& engine, int width, int height, GLuint glyphAtlas) {
    ++frame_;
    if (frame_ % 300 == 0) collectGarbage();
    SceneStats stats;
    Resources* resources = engine.findModule<Resources>();
    RenderFrame rf = gatherRenderFrame(engine);
    const SceneLook& look = rf.look;

    Vec3 lightDir{0.3f, -1.0f, 0.4f};
    Color lightColor{0, 0, 0, 1};
    if (rf.sun) {
        lightDir = rf.sun->direction();
        lightColor = rf.sun->color * rf.sun->intensity;
    }
    lightDir = lightDir.normalized();

    glEnable(GL_DEPTH_TEST);
    glDepthFunc(GL_LEQUAL);
    glEnable(GL_CULL_FACE);
    glCullFace(GL_BACK);
    glViewport(0, 0, width, height);
    if (rf.cameras.empty()) {
        glClearColor(0, 0, 0, 1);
        glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
        return stats;
    }

    std::vector<QuadVertex>& quads = quads_;
    quads.clear();
    for (const CameraItem& cam : rf.cameras) {
        ++stats.cameras;
        const Camera& c = *cam.camera;
        int vx = static_cast<int>(std::lround(c.viewportX * width)),
            vy = static_cast<int>(std::lround(c.viewportY * height));
        int vw = static_cast<int>(std::lround(c.viewportWidth * width)),
            vh = static_cast<int>(std::lround(c.viewportHeight * height));
        if (vw <= 0 || vh <= 0) continue;
        glViewport(vx, vy, vw, vh);
        glEnable(GL_SCISSOR_TEST);
        glScissor(vx, vy, vw, vh);
        glDepthMask(GL_TRUE);
        if (c.clear == ClearMode::DepthOnly) {
            glClear(GL_DEPTH_BUFFER_BIT);
        } else {
            glClearColor(cam.clearColor.r, cam.clearColor.g, cam.clearColor.b, 1.0f);
            glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
        }
        glDisable(GL_SCISSOR_TEST);
        Mat4 viewProj = cam.projection * cam.view;
        Vec3 camPos = c.transform().position();

        // ---- meshes ----
        Vec3 camForward{cam.view.at(2, 0), cam.view.at(2, 1), cam.view.at(2, 2)};
        for (int t = 0; t < kMeshPrograms; ++t) {
            const MeshUniforms& u = um_[t];
            meshPrograms_[t].use();
            glUniform3f(u.lightDir, lightDir.x, lightDir.y, lightDir.z);
            glUniform3f(u.lightColor, lightColor.r, lightColor.g, lightColor.b);
            glUniform3f(u.ambient, look.ambient.r, look.ambient.g, look.ambient.b);
            glUniform3f(u.fogColor, look.fogColor.r, look.fogColor.g, look.fogColor.b);
            glUniform3f(u.fog, look.fogStart, look.fogEnd, look.fog ? 1.0f : 0.0f);
            glUniform1i(u.tex, 0);
        }
        glActiveTexture(GL_TEXTURE0);

        // Past the fog's end the mesh shader paints a surface wholly in the fog colour. When
        // the camera clears to that colour, such a surface looks like the sky behind it and
        // so does anything it could hide (farther still): leaving it out changes no pixel.
        // Additive glows are the exception, as they brighten what lies under them, so one
        // reaching past the fog's end keeps everything drawn.
        float fogCut = std::numeric_limits<float>::infinity();
        if (look.fog && c.clear != ClearMode::DepthOnly && samePixel(cam.clearColor, look.fogColor)) {
            fogCut = look.fogEnd;
            for (const DrawItem& item : rf.blended)
                if (item.material->blend == BlendMode::Additive)
                    if (GpuMesh* g = upload(item.mesh, ownerOf(item));
                        g && farthestDepth(g->bounds, viewProj * item.model) > fogCut)
                        fogCut = std::numeric_limits<float>::infinity();
            for (const ParticleItem& pi : rf.particles)
                if (pi.system->params.blend == BlendMode::Additive)
                    for (const Particle& p : pi.system->particles())
                        if (dot(p.position - camPos, camForward) + pi.system->sizeAt(p) > fogCut)
                            fogCut = std::numeric_limits<float>::infinity();
        }

        // Opaque items are gathered into batches, one per mesh and surface state, each
        // drawn once with its copies as instances, in order of each batch's first item
        // (depth testing makes the order of opaque surfaces invisible). Blended items
        // stay one draw each, back to front. All instance data goes up in one buffer.
        instances_.clear();
        batches_.clear();
        batchOf_.clear();
        opaqueRefs_.clear();
        // Metres one pixel spans per metre of view depth.
        const float pixelPerDepth = 2.0f / (std::max(cam.projection.at(1, 1), 1e-6f) * static_cast<float>(vh));
        auto prepare = [&](const DrawItem& item, Batch& b, float* nearest, float* farthest) -> bool {
            GpuMesh* g = upload(item.mesh, ownerOf(item));
            if (!g) return false;
            const Mesh* drawn = item.mesh;
            if (outsideFrustum(g->bounds, viewProj * item.model, nearest, farthest) ||
                (*nearest >= fogCut && item.material->blend != BlendMode::Additive)) {
                ++stats.culled;
                return false;
            }
            // A far copy takes the simplest stand-in whose detail is under a pixel there.
            if (!item.mesh->lods.empty()) {
                float pixel = std::max(*nearest, 0.0f) * pixelPerDepth;
                const MeshLod* use = nullptr;
                for (const MeshLod& l : item.mesh->lods)
                    if (pixel >= l.fromPixelSize) use = &l;
                if (use)
                    if (GpuMesh* far = upload(use->mesh.get(), &use->mesh))
                        g = far, drawn = use->mesh.get(), ++stats.farCopies;
            }
            const Material& mat = *item.material;
            if (mat.unlit && !g->unlitFacetsTried) addUnlitFacets(*g, *drawn);
            bool known = false;
            GLuint tex = textures_.get(resources, mat.texture, &known);
            b.mesh = g;
            b.textured = known;
            b.texture = known ? tex : 0;
            b.tiling = known ? mat.tiling : Vec2{1, 1};
            b.mirrored = item.mirrored;
            b.unlit = mat.unlit;
            return true;
        };
        auto instanceOf = [&](const DrawItem& item) {
            Instance in;
            const Mat4 mvp = viewProj * item.model;
            std::copy(mvp.m, mvp.m + 16, in.mvp);
            // View depth of a model point p: dot(forward, model * p - camPos).
            const float* m = item.model.m;
            for (int c = 0; c < 3; ++c)
                in.depth[c] = camForward.x * m[c * 4] + camForward.y * m[c * 4 + 1] + camForward.z * m[c * 4 + 2];
            in.depth[3] = dot(camForward, Vec3{m[12], m[13], m[14]} - camPos);
            normalMatrix(item.model, in.normal);
            const Material& mat = *item.material;
            in.color[0] = mat.color.r;
            in.color[1] = mat.color.g;
            in.color[2] = mat.color.b;
            in.color[3] = mat.color.a;
            in.unlit = mat.unlit ? 1.0f : 0.0f;
            return in;
        };
        // What hides others first, so the rasteriser drops the hidden pixels at the depth
        // test instead of shading them. Items go by their farthest depth: a rider or a car
        // ends near, while the road, the verges and the scenery behind reach far away (a
        // road piece also starts under the camera, so its nearest depth would put it first
        // and every rider and car would be drawn over pixels already shaded).
        opaqueItems_.clear();
        for (const DrawItem& item : rf.opaque) {
            Batch b;
            float nearest = 0, farthest = 0;
            if (!prepare(item, b, &nearest, &farthest)) continue;
            opaqueItems_.push_back({farthest, &item, b});
        }
        std::stable_sort(opaqueItems_.begin(), opaqueItems_.end(),
                         [](const OpaqueItem& a, const OpaqueItem& b) { return a.farthest < b.farthest; });
        for (const OpaqueItem& oi : opaqueItems_) {
            const DrawItem& item = *oi.item;
            const Batch& b = oi.batch;
            BatchKey key{b.mesh, b.texture, b.tiling.x, b.tiling.y, b.textured, b.mirrored, b.unlit};
            auto [it, added] = batchOf_.try_emplace(key, batches_.size());
            if (added) batches_.push_back(b);
            Batch& into = batches_[it->second];
            ++into.count;
            into.farthest = std::max(into.farthest, oi.farthest);
            opaqueRefs_.push_back({it->second, &item});
        }
        // Lay the opaque copies out batch by batch.
        size_t next = 0;
        for (Batch& b : batches_) {
            b.first = next;
            next += b.count;
            b.count = 0;
        }
        instances_.resize(next);
        for (auto& [bi, item] : opaqueRefs_) {
            Batch& b = batches_[bi];
            instances_[b.first + b.count++] = instanceOf(*item);
        }
        size_t opaqueBatches = batches_.size();

        std::vector<const DrawItem*>& blended = blended_;
        blended.clear();
        for (const DrawItem& item : rf.blended) blended.push_back(&item);
        auto dist = [&](const DrawItem* d) {
            Vec3 p{d->model.m[12], d->model.m[13], d->model.m[14]};
            return (p - camPos).sqrMagnitude();
        };
        std::stable_sort(blended.begin(), blended.end(), [&](auto* a, auto* b) { return dist(a) > dist(b); });
        for (const DrawItem* item : blended) {
            Batch b;
            float nearest = 0, farthest = 0;
            if (!prepare(*item, b, &nearest, &farthest)) continue;
            b.first = instances_.size();
            b.count = 1;
            b.farthest = farthest;
            b.blend = item->material->blend;
            instances_.push_back(instanceOf(*item));
            batches_.push_back(b);
        }

        glBindBuffer(GL_ARRAY_BUFFER, instanceVbo_);
        glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(instances_.size() * sizeof(Instance)),
                     instances_.empty() ? nullptr : instances_.data(), GL_STREAM_DRAW);
        currentProgram_ = -1;
        // Nearer than the fog's start its factor is 1 at every corner, so a surface shows
        // its own colour there: drawn without fog it gives the same pixels.
        const float unfoggedUpTo = look.fog ? look.fogStart : std::numeric_limits<float>::infinity();
        glDisable(GL_BLEND);
        glDepthMask(GL_TRUE);
        for (size_t i = 0; i < batches_.size(); ++i) {
            const Batch& b = batches_[i];
            if (i == opaqueBatches) glDepthMask(GL_FALSE);
            if (i >= opaqueBatches) setBlend(b.blend);
            const GLuint facetVao = b.mesh->facetVao ? b.mesh->facetVao : b.unlit ? b.mesh->unlitFacetVao : 0;
            const bool faceted = !b.textured && facetVao;
            const Programs programs{meshProgram(b.textured, faceted, true), meshProgram(b.textured, faceted, false),
                                    unfoggedUpTo};
            const int t = b.farthest > unfoggedUpTo ? programs.fogged : programs.unfogged;
            const GLuint vao = faceted ? facetVao : b.mesh->vao;
            useProgram(t);
            if (b.textured) {
                glBindTexture(GL_TEXTURE_2D, b.texture);
                glUniform2f(um_[t].tiling, b.tiling.x, b.tiling.y);
            }
            glFrontFace(b.mirrored ? GL_CCW : GL_CW);
            stats.meshesDrawn += static_cast<int>(b.count);
            if (!b.mesh->clusters.empty()) {
                drawStretches(b, vao, b.blend == BlendMode::Additive ? std::numeric_limits<float>::infinity() : fogCut,
                              programs, stats);
                continue;
            }
            bindInstances(vao, b.first);
            glDrawElementsInstanced(GL_TRIANGLES, b.mesh->indexCount, GL_UNSIGNED_INT, nullptr,
                                    static_cast<GLsizei>(b.count));
            ++stats.drawCalls;
            stats.trianglesSent += b.mesh->indexCount / 3 * static_cast<int>(b.count);
        }
        glBindVertexArray(0);
        glFrontFace(GL_CW);

        // ---- world quads: 3D text, then particles ----
        glDisable(GL_CULL_FACE);
        quadProgram_.use();
        glUniformMatrix4fv(uq_.viewProj, 1, GL_FALSE, viewProj.m);
        glUniform3f(uq_.camPos, camPos.x, camPos.y, camPos.z);
        glUniform3f(uq_.camForward, camForward.x, camForward.y, camForward.z);
        glUniform3f(uq_.fogColor, look.fogColor.r, look.fogColor.g, look.fogColor.b);
        glUniform3f(uq_.fog, look.fogStart, look.fogEnd, look.fog ? 1.0f : 0.0f);
        glUniform1i(uq_.tex, 0);
        glBindVertexArray(quadVao_);
        glBindBuffer(GL_ARRAY_BUFFER, quadVbo_);
        auto flushQuads = [&](int mode, GLuint tex) {
            if (quads.empty()) return;
            glUniform1i(uq_.mode, mode);
            glBindTexture(GL_TEXTURE_2D, tex);
            glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(quads.size() * sizeof(QuadVertex)), quads.data(),
                         GL_STREAM_DRAW);
            glDrawArrays(GL_TRIANGLES, 0, static_cast<GLsizei>(quads.size()));
            ++stats.drawCalls;
            quads.clear();
        };
        auto pushQuad = [&](Vec3 a, Vec3 b, Vec3 cc, Vec3 d, float u0, float v0, float u1, float v1, const Color& col) {
            // a top-left, b top-right, cc bottom-right, d bottom-left
            QuadVertex qa{a.x, a.y, a.z, u0, v0, col.r, col.g, col.b, col.a};
            QuadVertex qb{b.x, b.y, b.z, u1, v0, col.r, col.g, col.b, col.a};
            QuadVertex qc{cc.x, cc.y, cc.z, u1, v1, col.r, col.g, col.b, col.a};
            QuadVertex qd{d.x, d.y, d.z, u0, v1, col.r, col.g, col.b, col.a};
            quads.insert(quads.end(), {qa, qb, qc, qa, qc, qd});
        };

        setBlend(BlendMode::Alpha);
        std::vector<GlyphQuad>& glyphs = glyphs_;
        for (const TextItem& ti : rf.texts) {
            const TextMesh& t = *ti.text;
            if (t.text.empty() || t.color.a <= 0) continue;
            // Rasterise at a size that stays sharp on screen; scale to the world line height.
            const int px = 48;
            float lh = atlas_.lineHeight(px);
            float s = t.lineHeight() / lh;
            std::vector<std::string>& lines = lines_;
            splitLines(t.text, lines);
            float step = lh * t.lineSpacing;
            float blockH = step * static_cast<float>(lines.size() - 1) + lh;
            std::vector<float>& widths = widths_;
            widths.clear();
            float blockW = 0;
            for (auto& l : lines) {
                widths.push_back(atlas_.measure(l, px, t.bold).width);
                blockW = std::max(blockW, widths.back());
            }
            int a = static_cast<int>(t.anchor);
            float ax = (a % 3) * 0.5f * blockW, ay = (a / 3) * 0.5f * blockH;
            for (size_t i = 0; i < lines.size(); ++i) {
                float lx = t.alignment == TextAlignment::Left     ? 0
                           : t.alignment == TextAlignment::Center ? (blockW - widths[i]) * 0.5f
                                                                  : blockW - widths[i];
                glyphs.clear();
                atlas_.layout(lines[i], px, t.bold, lx, step * static_cast<float>(i), glyphs);
                for (const GlyphQuad& g : glyphs) {
                    auto w = [&](float x, float y) {
                        return ti.model.transformPoint({(x - ax) * s, -(y - ay) * s, 0});
                    };
                    pushQuad(w(g.x0, g.y0), w(g.x1, g.y0), w(g.x1, g.y1), w(g.x0, g.y1), g.u0, g.v0, g.u1, g.v1,
                             t.color);
                }
            }
            ++stats.textsDrawn;
        }
        // Glyphs rasterised just now must reach the atlas texture before this draw.
        if (!quads.empty()) uploadAtlasRows(atlas_, glyphAtlas);
        flushQuads(1, glyphAtlas);

        Vec3 right{cam.view.at(0, 0), cam.view.at(0, 1), cam.view.at(0, 2)};
        Vec3 up{cam.view.at(1, 0), cam.view.at(1, 1), cam.view.at(1, 2)};
        for (const ParticleItem& pi : rf.particles) {
            const ParticleSystem& ps = *pi.system;
            if (ps.particles().empty()) continue;
            bool known = false;
            GLuint tex = textures_.get(resources, ps.params.texture, &known);
            for (const Particle& p : ps.particles()) {
                float half = ps.sizeAt(p) * 0.5f;
                float rad = p.rotation * kDeg2Rad;
                float cs = std::cos(rad) * half, sn = std::sin(rad) * half;
                Vec3 rx = right * cs + up * sn, ry = up * cs - right * sn;
                Color col = ps.colorAt(p);
                pushQuad(p.position - rx + ry, p.position + rx + ry, p.position + rx - ry, p.position - rx - ry, 0, 0,
                         1, 1, col);
            }
            stats.particlesDrawn += ps.particleCount();
            setBlend(ps.params.blend == BlendMode::Opaque ? BlendMode::Alpha : ps.params.blend);
            flushQuads(known ? 0 : 2, tex);
        }
        glBindVertexArray(0);
        glDepthMask(GL_TRUE);
        glEnable(GL_CULL_FACE);
        glDisable(GL_BLEND);
    }
    glViewport(0, 0, width, height);
    retired_.clear();
    return stats;
}

}  // namespace kr::backend
