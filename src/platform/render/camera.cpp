/*
 * Picks the cameras in use and converts between world space and screen pixels. screenPointToRay
 * and worldToScreenPoint undo each other's mapping, and both take their rectangle from pixels(),
 * as aspect() and so the projection do. A change to the viewport rule therefore belongs there, or
 * picking and drawing would drift apart.
 */
#include "platform/render/camera.h"

#include <algorithm>
#include <cmath>

#include "platform/core/engine.h"
#include "platform/core/game_object.h"

namespace kr {

KR_REGISTER_CLASS(Camera) { KR_FIELDS(fieldOfView, nearClip, farClip, depth); }

Camera* Camera::main() {
    for (GameObject* go : engine().world().findAllWithTag("MainCamera"))
        for (Camera* c : go->getComponents<Camera>())
            if (c->enabled()) return c;
    return nullptr;
}

std::vector<Camera*> Camera::allCameras() { return allCameras(engine().world()); }

std::vector<Camera*> Camera::allCameras(const World& world) {
    std::vector<Camera*> out;
    for (Camera* c : world.findObjectsOfType<Camera>())
        if (c->enabled()) out.push_back(c);
    // A stable sort, since equal depths must keep the order the world gave.
    std::stable_sort(out.begin(), out.end(), [](Camera* a, Camera* b) { return a->depth < b->depth; });
    return out;
}

namespace {
struct Viewport {
    float x, y, w, h;
};
Viewport pixels(const Camera& c) {
    const Screen& s = engine().screen();
    float W = static_cast<float>(s.width()), H = static_cast<float>(s.height());
    // At least one pixel each way, so a zero-sized viewport or screen never makes the callers
    // divide by zero.
    return {c.viewportX * W, c.viewportY * H, std::max(1.0f, c.viewportWidth * W),
            std::max(1.0f, c.viewportHeight * H)};
}
}  // namespace

float Camera::aspect() const {
    Viewport v = pixels(*this);
    return v.w / v.h;
}

Mat4 Camera::viewMatrix() const { return Mat4::rigidInverse(transform().position(), transform().rotation()); }

Mat4 Camera::projectionMatrix() const { return Mat4::perspective(fieldOfView, aspect(), nearClip, farClip); }

Ray Camera::screenPointToRay(Vec2 pixel) const {
    Viewport v = pixels(*this);
    float nx = 2.0f * (pixel.x - v.x) / v.w - 1.0f;
    float ny = 2.0f * (pixel.y - v.y) / v.h - 1.0f;
    float ty = std::tan(fieldOfView * kDeg2Rad * 0.5f);
    // With a 60 degree field on a full 1920x1080 viewport, the top right corner gives nx = ny = 1
    // and local (1.03, 0.58, 1).
    Vec3 local{nx * ty * (v.w / v.h), ny * ty, 1.0f};
    Quat rot = transform().rotation();
    Ray r;
    // Scaled before normalizing: local.z is still 1 here, so the origin lands on the near plane.
    r.origin = transform().position() + rot * (local * nearClip);
    r.direction = (rot * local).normalized();
    return r;
}

Vec3 Camera::worldToScreenPoint(Vec3 world) const {
    Viewport v = pixels(*this);
    Vec3 local = transform().rotation().inverse() * (world - transform().position());
    float ty = std::tan(fieldOfView * kDeg2Rad * 0.5f);
    // Only the division uses the nudged value. Behind the camera x and y come out mirrored, so
    // check the returned z first.
    float z = local.z != 0 ? local.z : 1e-6f;
    float nx = local.x / (z * ty * (v.w / v.h));
    float ny = local.y / (z * ty);
    return {v.x + (nx + 1.0f) * 0.5f * v.w, v.y + (ny + 1.0f) * 0.5f * v.h, local.z};
}

}  // namespace kr
