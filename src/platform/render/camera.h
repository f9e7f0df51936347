#pragma once
// A camera. The main camera is the first enabled Camera on an active object tagged
// "MainCamera"; the renderer draws every enabled camera in ascending depth, each
// clearing with its clear colour (or the scene's sky colour when useSkyColor).
#include <vector>

#include "platform/core/component.h"
#include "platform/render/matrix.h"
#include "platform/resources/color.h"

namespace kr {

struct Ray {
    Vec3 origin;
    Vec3 direction;  // unit length
    Vec3 point(float distance) const { return origin + direction * distance; }
};

class World;

enum class ClearMode { Sky, Color, DepthOnly };

class Camera : public Component {
    KR_COMPONENT(Camera)
public:
    float fieldOfView = 60.0f;  // vertical, degrees
    float nearClip = 0.3f;
    float farClip = 1000.0f;
    ClearMode clear = ClearMode::Sky;
    Color clearColor{0.19f, 0.30f, 0.47f, 1.0f};
    float depth = 0.0f;  // lower draws first
    // Viewport as fractions of the screen (x, y from the bottom-left, width, height).
    float viewportX = 0, viewportY = 0, viewportWidth = 1, viewportHeight = 1;

    // Null when no camera qualifies.
    static Camera* main();
    // Enabled cameras on active objects, by depth (creation order breaks ties).
    static std::vector<Camera*> allCameras();
    static std::vector<Camera*> allCameras(const World& world);

    // Screen size from the engine; aspect of this camera's viewport.
    float aspect() const;
    Mat4 viewMatrix() const;        // world -> camera (camera looks down +z)
    Mat4 projectionMatrix() const;  // with aspect()
    Mat4 viewProjection() const { return projectionMatrix() * viewMatrix(); }
    // A pixel position, origin bottom-left (touch coordinates), to a ray from the near plane.
    Ray screenPointToRay(Vec2 pixel) const;
    // World point to pixels (origin bottom-left) in x, y and distance in front of the
    // camera in z (negative behind it).
    Vec3 worldToScreenPoint(Vec3 world) const;
};

}  // namespace kr
