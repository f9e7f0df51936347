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
#include <vector>

#include "platform/backend/gl/gl_program.h"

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
    int culled = 0;  // meshes wholly outside the view
};

class GlScenePainter {
public:
    GlScenePainter(FontAtlas& atlas, GlTextureCache& textures);
    ~GlScenePainter();
    bool init(std::string* error);
    // Clears to the background and draws the scene; with no camera, clears to
    // `fallbackClear` only.
    SceneStats paint(Engine& engine, int width, int height, GLuint glyphAtlas);
    size_t cachedMeshes() const { return meshes_.size(); }

private:
    struct GpuMesh;
    struct QuadVertex;
    GpuMesh* upload(const Mesh* mesh, const std::shared_ptr<const Mesh>* owner);
    void collectGarbage();

    FontAtlas& atlas_;
    GlTextureCache& textures_;
    GlProgram meshPrograms_[2];  // untextured, textured
    GlProgram quadProgram_;
    std::map<const Mesh*, std::unique_ptr<GpuMesh>> meshes_;
    GLuint quadVao_ = 0, quadVbo_ = 0;
    // Scratch kept across frames so drawing allocates nothing once warmed up.
    std::vector<QuadVertex> quads_;
    std::vector<const DrawItem*> blended_;
    std::vector<GlyphQuad> glyphs_;
    std::vector<std::string> lines_;
    std::vector<float> widths_;
    int frame_ = 0;
    struct MeshUniforms {
        GLint viewProj, model, normalMat, lightDir, lightColor, ambient, unlit, color, tiling, camPos, camForward, tex,
            fogColor, fog;
    } um_[2]{};
    struct QuadUniforms {
        GLint viewProj, camPos, camForward, tex, mode, fogColor, fog;
    } uq_{};
};

}  // namespace kr::backend
