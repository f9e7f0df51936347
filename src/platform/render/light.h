#pragma once
// A directional light (the sun): it shines along its object's forward axis. The
// renderer uses the first enabled one on an active object; the scene's ambient colour
// (RenderSettings) fills in the shadows.
#include "platform/core/component.h"
#include "platform/resources/color.h"

namespace kr {

enum class LightKind { Directional };

class Light : public Component {
    KR_COMPONENT(Light)
public:
    LightKind kind = LightKind::Directional;
    Color color{1.0f, 0.96f, 0.88f, 1.0f};
    float intensity = 1.0f;
    bool shadows = false;

    Vec3 direction() const;  // unit vector the light travels along (world)
    // The first enabled light on an active object, or null.
    static Light* sun();
};

}  // namespace kr
