/*
 * Collects what one frame draws into flat lists, reading the world without drawing anything.
 * Cameras come first, then meshes split into opaque and blended, texts, particle systems and one
 * light as the sun. Model matrices come from a cache that lives for one call and climbs the parent
 * chain, adding the animation pose at each joint. The items point into live components, so they
 * hold only as long as those do.
 */
#include "platform/render/render_frame.h"

#include <unordered_map>

#include "platform/anim/animation.h"
#include "platform/core/engine.h"
#include "platform/core/game_object.h"

namespace kr {
namespace {

// The pose a joint takes from the nearest Animation above it, if that one keys it.
const JointPose* jointPose(const Transform& t) {
    // The search starts at the parent, so an Animation does not pose its own object. It ends at
    // the first Animation found, even if that one has no key for this name; one further up is not
    // asked.
    for (const Transform* p = t.parent(); p; p = p->parent()) {
        if (const Animation* a = p->gameObject().getComponent<Animation>()) {
            const Pose& pose = a->currentPose();
            auto it = pose.find(t.gameObject().name());
            return it != pose.end() ? &it->second : nullptr;
        }
    }
    return nullptr;
}

Mat4 posedLocal(const Transform& t) {
    Vec3 pos = t.localPosition();
    Quat rot = t.localRotation();
    if (const JointPose* j = jointPose(t)) {
        pos += j->offset;
        // Multiplied on the right, the pose turns the joint about its own axes, after its rest
        // rotation.
        rot = rot * Quat::euler(j->rotation);
    }
    return Mat4::trs(pos, rot, t.localScale());
}

class MatrixCache {
public:
    const Mat4& world(const Transform& t) {
        if (auto it = cache_.find(&t); it != cache_.end()) return it->second;
        // The parent's matrix is found first and cached on the way, so siblings share the work and
        // each transform is computed once per cache.
        Mat4 m = t.parent() ? world(*t.parent()) * posedLocal(t) : posedLocal(t);
        return cache_[&t] = m;
    }

private:
    // Entries are not refreshed, so a cache must not outlive a change to a transform or pose.
    // References from world() survive later insertions, since an unordered_map does not move its
    // elements when it grows.
    std::unordered_map<const Transform*, Mat4> cache_;
};

bool isMirrored(const Mat4& m) {
    // Determinant of the upper 3 x 3 part: a scale of (-1, 1, 1) gives -1 and is mirrored, while
    // (-1, -1, 1) gives 1 and is only a half turn.
    float det = m.at(0, 0) * (m.at(1, 1) * m.at(2, 2) - m.at(1, 2) * m.at(2, 1)) -
                m.at(0, 1) * (m.at(1, 0) * m.at(2, 2) - m.at(1, 2) * m.at(2, 0)) +
                m.at(0, 2) * (m.at(1, 0) * m.at(2, 1) - m.at(1, 1) * m.at(2, 0));
    return det < 0;
}

}  // namespace

Mat4 posedWorldMatrix(const Transform& t) {
    MatrixCache cache;
    return cache.world(t);
}

RenderFrame gatherRenderFrame(World& world, const SceneLook& look) {
    RenderFrame f;
    f.look = look;
    MatrixCache cache;

    for (Camera* c : Camera::allCameras(world)) {
        CameraItem ci;
        ci.camera = c;
        ci.view = c->viewMatrix();
        ci.projection = c->projectionMatrix();
        ci.clearColor = c->clear == ClearMode::Sky ? look.sky : c->clearColor;
        f.cameras.push_back(ci);
    }

    for (MeshRenderer* r : world.findObjectsOfType<MeshRenderer>()) {
        if (!r->enabled() || !r->mesh || r->mesh->indices.empty()) continue;
        DrawItem d;
        d.mesh = r->mesh.get();
        d.material = &r->material;
        d.model = cache.world(r->transform());
        d.mirrored = isMirrored(d.model);
        d.renderer = r;
        // A colour alpha below 1 is enough to count as blended, even when the material's mode is
        // Opaque.
        bool blended = r->material.blend != BlendMode::Opaque || r->material.color.a < 1.0f;
        (blended ? f.blended : f.opaque).push_back(d);
    }
    for (TextMesh* t : world.findObjectsOfType<TextMesh>())
        if (t->enabled() && !t->text.empty()) f.texts.push_back({t, cache.world(t->transform())});
    for (ParticleSystem* p : world.findObjectsOfType<ParticleSystem>())
        if (p->enabled() && p->particleCount() > 0) f.particles.push_back({p});
    for (Light* l : world.findObjectsOfType<Light>())
        if (l->enabled()) {
            // The first enabled light in the list wins; the rest are ignored, and without one the
            // sun stays null.
            f.sun = l;
            break;
        }
    return f;
}

RenderFrame gatherRenderFrame(Engine& e) {
    // Only looks the module up: without it the default look is used, and gathering a frame does
    // not install it.
    const RenderSettings* rs = e.findModule<RenderSettings>();
    return gatherRenderFrame(e.world(), rs ? rs->look() : SceneLook{});
}

}  // namespace kr
