/*
 * Each frame, looks up the keys bound to the control and writes the label of the first one that
 * suits the last-used device into the UiText on the same object.
 */
#include "world/ControlHint.h"

#include "platform/input/binding_table.h"
#include "platform/input/input.h"
#include "platform/ui/ui_text.h"

KR_REGISTER_CLASS(ControlHint) { KR_FIELDS(control); }

std::string ControlHint::hintFor(const kr::Input& in, const std::string& control) {
    if (in.lastDevice() == kr::Input::Device::Touch) return "";
    // Whatever is neither touch nor gamepad counts as keyboard, so pad keys are then skipped.
    const bool pad = in.lastDevice() == kr::Input::Device::Gamepad;
    for (const std::string& key : in.keysFor(control))
        if (kr::isPadKey(key) == pad) return kr::keyLabel(key);
    return "";
}

void ControlHint::frameStep() {
    auto* text = gameObject().getComponent<kr::UiText>();
    kr::Input* in = kr::engine().findModule<kr::Input>();
    if (!text || !in) return;
    text->text = hintFor(*in, control);
}
