/*
 * Scales a pop-up by its distance to the main camera, always starting from `madeScale`, so growth
 * never compounds between frames.
 */
#include "displays/ReadablePopUp.h"

#include "displays/pop_up.h"
#include "platform/render/camera.h"

KR_REGISTER_CLASS(ReadablePopUp) { KR_FIELDS(madeScale); }

void ReadablePopUp::fit() {
    const kr::Camera* cam = kr::Camera::main();
    if (!cam) return;
    kr::Transform& t = transform();
    const float d = (t.position() - cam->gameObject().transform().position()).magnitude();
    t.setLocalScale(madeScale * kr::display::popUpGrowthAt(d));
}
