#pragma once
// Draws the 3D scene of one frame: every camera by depth, the opaque meshes, then the
// blended ones back to front, 3D text and particles. Lighting is per vertex (one sun
// plus the scene's ambient) and fog linear by distance, which keeps large surfaces cheap
// on software rasterisers. The left-handed scene goes to GL unchanged: the projection
// looks down +z and front faces wind clockwise, so only the winding state changes.
#include "platform/backend/backend_only.h"

#include <epoxy/gl.h>

#include <map>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "platform/backend/gl/gl_program.h"
#include "platform/math/vec.h"
#include "platform/render/material.h"
#include "platform/render/matrix.h"

namespace kr {
class Engine;
class Mesh;
class Resources;
struct DrawItem;
}  // namespace kr

namespace kr::backend {

class FontAtlas;
class GlTextureCache;
struct GlyphQuad;

struct SceneStats {
    int drawCalls = 0;
    int meshesDrawn = 0;
    int textsDrawn = 0;
    int particlesDrawn = 0;
    int cameras = 0;
    int culled = 0;         // meshes wholly outside the view or lost in the fog
    int trianglesSent = 0;  // to the vertex stage, every copy counted
    int farCopies = 0;      // drawn with a simpler stand-in
};

class GlScenePainter {
public:
    GlScenePainter(FontAtlas& atlas, GlTextureCache& textures);
    ~GlScenePainter();
    bool init(std::string* error);
    // Clears to the background and draws the scene; with no camera, clears to
    // `fallbackClear` only.
    SceneStats paint(Engine& engine, int width, int height, GLuint glyphAtlas);
    // Draws one pixel (bottom-left of the bound framebuffer) with every program in every
    // state the scene uses, so the driver builds its shader variants now, when the
    // renderer starts, rather than in the middle of the first race. The next frame's
    // clear removes the pixel.
    void warmUp(GLuint glyphAtlas);
    size_t cachedMeshes() const { return meshes_.size(); }

private:
    struct GpuMesh;
    struct QuadVertex;
    GpuMesh* upload(const Mesh* mesh, const std::shared_ptr<const Mesh>* owner);
    void collectGarbage();
    void bindInstances(GLuint vao, size_t first);
    static const std::shared_ptr<const Mesh>* ownerOf(const DrawItem& item);

    FontAtlas& atlas_;
    GlTextureCache& textures_;
    static constexpr int kMeshPrograms = 5;
    // Untextured, textured, untextured faceted, then the untextured and faceted ones without fog.
    GlProgram meshPrograms_[kMeshPrograms];
    GlProgram quadProgram_;
    std::map<const Mesh*, std::unique_ptr<GpuMesh>> meshes_;
    std::vector<std::unique_ptr<GpuMesh>> retired_;  // replaced this frame, freed after its draws

    // One copy of a mesh: where it is and how it is painted.
    struct Instance {
        float mvp[16];   // the camera's view-projection x the model
        float depth[4];  // view depth = dot(xyz, model point) + w
        float normal[9];
        float color[4];
        float unlit;
    };
    // Copies of one mesh drawn in one call.
    struct Batch {
        GpuMesh* mesh = nullptr;
        bool textured = false;
        GLuint texture = 0;
        Vec2 tiling{1, 1};
        bool mirrored = false;
        bool unlit = false;  // every copy: the mesh's normals do not show
        BlendMode blend = BlendMode::Opaque;
        size_t first = 0, count = 0;  // in instances_
        float farthest = 0;           // the largest view depth of its copies' bounds
    };
    struct BatchKey {
        const GpuMesh* mesh;
        GLuint texture;
        float tilingX, tilingY;
        bool textured, mirrored, unlit;
        bool operator==(const BatchKey&) const = default;
    };
    struct BatchKeyHash {
        size_t operator()(const BatchKey& k) const {
            size_t h = std::hash<const void*>()(k.mesh);
            h ^=
                (size_t(k.texture) << 1 | size_t(k.textured) << 40 | size_t(k.mirrored) << 41 | size_t(k.unlit) << 42) *
                0x9e3779b97f4a7c15ull;
            h ^= std::hash<float>()(k.tilingX) * 31 + std::hash<float>()(k.tilingY);
            return h;
        }
    };
    GLuint instanceVbo_ = 0;
    std::vector<Instance> instances_;
    std::vector<Batch> batches_;
    // The programs a draw of the batch takes with and without fog, and the depth up to
    // which a draw needs none.
    struct Programs {
        int fogged, unfogged;
        float unfoggedUpTo;
    };
    void addUnlitFacets(GpuMesh& g, const Mesh& mesh);
    void useProgram(int program);
    void drawStretches(const Batch& b, GLuint vao, float fogCut, const Programs& programs, SceneStats& stats);
    std::unordered_map<BatchKey, size_t, BatchKeyHash> batchOf_;
    std::vector<std::pair<size_t, const DrawItem*>> opaqueRefs_;
    struct OpaqueItem {
        float farthest;  // largest view depth of its bounds: the drawing order
        const DrawItem* item;
        Batch batch;
    };
    std::vector<OpaqueItem> opaqueItems_;
    GLuint quadVao_ = 0, quadVbo_ = 0;
    // Scratch kept across frames so drawing allocates nothing once warmed up.
    std::vector<QuadVertex> quads_;
    std::vector<const DrawItem*> blended_;
    std::vector<GlyphQuad> glyphs_;
    std::vector<std::string> lines_;
    std::vector<float> widths_;
    int frame_ = 0;
    int currentProgram_ = -1;  // while a frame's meshes are drawn
    struct MeshUniforms {
        GLint lightDir, lightColor, ambient, tiling, tex, fogColor, fog;
    } um_[kMeshPrograms]{};
    struct QuadUniforms {
        GLint viewProj, camPos, camForward, tex, mode, fogColor, fog;
    } uq_{};
};

}  // namespace kr::backend
