#include "platform/render/light.h"

#include "platform/core/engine.h"
#include "platform/core/game_object.h"

namespace kr {

KR_REGISTER_CLASS(Light) {
    c.field("intensity", &Light::intensity);
    c.field("shadows", &Light::shadows);
}

Vec3 Light::direction() const { return transform().forward(); }

Light* Light::sun() {
    for (Light* l : engine().world().findObjectsOfType<Light>())
        if (l->enabled()) return l;
    return nullptr;
}

}  // namespace kr
