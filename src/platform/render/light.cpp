/*
 * Finds the scene's sun by taking the first enabled Light in the world, and reads its direction
 * from the transform.
 */
#include "platform/render/light.h"

#include "platform/core/engine.h"
#include "platform/core/game_object.h"

namespace kr {

KR_REGISTER_CLASS(Light) { KR_FIELDS(intensity, shadows); }

Vec3 Light::direction() const { return transform().forward(); }

Light* Light::sun() {
    for (Light* l : engine().world().findObjectsOfType<Light>())
        if (l->enabled()) return l;
    return nullptr;
}

}  // namespace kr
