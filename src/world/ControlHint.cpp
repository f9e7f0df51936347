#include "world/ControlHint.h"

#include <cctype>

#include "platform/input/input.h"
#include "platform/ui/ui_text.h"

KR_REGISTER_CLASS(ControlHint) {
    KR_FIELDS(control);
}

std::string ControlHint::keyLabel(const std::string& key) {
    std::string k = key.rfind("gamepad ", 0) == 0 ? key.substr(8) : key;
    if (k.size() == 1) return std::string(1, static_cast<char>(std::toupper(static_cast<unsigned char>(k[0]))));
    bool start = true;
    for (char& ch : k) {  // "dpad left" -> "Dpad Left", "return" -> "Return"
        if (start) ch = static_cast<char>(std::toupper(static_cast<unsigned char>(ch)));
        start = ch == ' ';
    }
    return k;
}

void ControlHint::frameStep() {
    auto* text = gameObject().getComponent<kr::UiText>();
    kr::Input* in = kr::engine().findModule<kr::Input>();
    if (!text || !in) return;
    std::string shown;
    if (in->lastDevice() != kr::Input::Device::Touch) {
        const bool pad = in->lastDevice() == kr::Input::Device::Gamepad;
        for (const std::string& key : in->keysFor(control)) {
            if ((key.rfind("gamepad ", 0) == 0) != pad) continue;
            shown = keyLabel(key);
            break;
        }
    }
    text->text = shown;
}
