#pragma once
// What one frame shows, gathered from the world for the renderer (and for tests and the
// scenario runner, which can count what would be drawn). Pointers in a RenderFrame are
// valid until the world changes: gather, draw, drop it within the same frame.
//
// Animation poses: an Animation's current pose applies to the objects below it whose
// names are the pose's joint names (the nearest Animation up the parent chain owns a
// joint). A joint's drawn local pose is its transform's local position + the pose's
// offset and its local rotation x the pose's rotation (Euler z, x, y); the pose never
// writes transforms, so gameplay and physics see the unposed rig.
#include <vector>

#include "platform/core/world.h"
#include "platform/render/camera.h"
#include "platform/render/light.h"
#include "platform/render/matrix.h"
#include "platform/render/mesh_renderer.h"
#include "platform/render/particle_system.h"
#include "platform/render/render_settings.h"
#include "platform/render/text_mesh.h"

namespace kr {

struct DrawItem {
    const Mesh* mesh = nullptr;
    const Material* material = nullptr;
    Mat4 model;             // local -> world, animation pose included
    bool mirrored = false;  // odd number of negative scale axes: the winding flips
    const MeshRenderer* renderer = nullptr;
};

struct TextItem {
    const TextMesh* text = nullptr;
    Mat4 model;
};

struct ParticleItem {
    const ParticleSystem* system = nullptr;  // particles are already in world space
};

struct CameraItem {
    const Camera* camera = nullptr;
    Mat4 view;
    Mat4 projection;
    Color clearColor;  // the scene's sky colour for ClearMode::Sky
};

struct RenderFrame {
    std::vector<CameraItem> cameras;  // by depth
    std::vector<DrawItem> opaque;     // creation order
    std::vector<DrawItem> blended;    // creation order; sort by distance per camera
    std::vector<TextItem> texts;
    std::vector<ParticleItem> particles;
    const Light* sun = nullptr;
    SceneLook look;
};

// Live objects of the scene only (no templates, inactive objects or disabled components).
RenderFrame gatherRenderFrame(World& world, const SceneLook& look);
RenderFrame gatherRenderFrame(Engine& e);

// The drawn local-to-world matrix of an object, poses applied (exposed for tests).
Mat4 posedWorldMatrix(const Transform& t);

}  // namespace kr
