/*
 * Tests the live touches against the control's rectangle each frame step and recolours the picture
 * when the held state changes. The colour saved at start is the base for both shades.
 */
#include "world/PressFeedback.h"

#include "platform/input/input.h"
#include "platform/ui/ui_image.h"
#include "platform/ui/ui_rect.h"

KR_REGISTER_CLASS(PressFeedback) { KR_FIELDS(pressedShade, pressed); }

void PressFeedback::start() {
    if (auto* image = gameObject().getComponent<kr::UiImage>()) base_ = image->color;
}

void PressFeedback::frameStep() {
    auto* image = gameObject().getComponent<kr::UiImage>();
    auto* rect = gameObject().getComponent<kr::UiRect>();
    kr::Input* in = kr::engine().findModule<kr::Input>();
    if (!image || !rect || !in) return;
    kr::Rect r = rect->rect();
    bool down = false;
    // An ending touch no longer counts, so the picture brightens as the finger lifts.
    for (const kr::Touch& t : in->touches())
        if (!t.ending() && r.contains(in->toGui(t.position))) down = true;
    if (down == pressed) return;
    pressed = down;
    float f = down ? pressedShade : 1.0f;
    // Scales the saved colour, not the current one, so repeated presses never darken it further;
    // alpha stays.
    image->color = {base_.r * f, base_.g * f, base_.b * f, base_.a};
}
