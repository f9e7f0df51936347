#include "world/ControlHint.h"

#include <cctype>

#include "platform/input/input.h"
#include "platform/ui/ui_text.h"

KR_REGISTER_CLASS(ControlHint) {
    KR_FIELDS(control);
}

std::string ControlHint::keyLabel(const std::string& key) {
    const bool pad = key.rfind("gamepad ", 0) == 0;
    std::string k = pad ? key.substr(8) : key;
    // One letter, or a pad's shoulder or trigger (LB, RT), reads as printed on it.
    if (k.size() == 1 || (pad && k.size() == 2)) {
        for (char& ch : k) ch = static_cast<char>(std::toupper(static_cast<unsigned char>(ch)));
        return k;
    }
    bool start = true;
    for (char& ch : k) {  // "dpad left" -> "Dpad Left", "return" -> "Return"
        if (start) ch = static_cast<char>(std::toupper(static_cast<unsigned char>(ch)));
        start = ch == ' ';
    }
    return k;
}

std::string ControlHint::hintFor(const kr::Input& in, const std::string& control) {
    if (in.lastDevice() == kr::Input::Device::Touch) return "";
    const bool pad = in.lastDevice() == kr::Input::Device::Gamepad;
    for (const std::string& key : in.keysFor(control))
        if ((key.rfind("gamepad ", 0) == 0) == pad) return keyLabel(key);
    return "";
}

void ControlHint::frameStep() {
    auto* text = gameObject().getComponent<kr::UiText>();
    kr::Input* in = kr::engine().findModule<kr::Input>();
    if (!text || !in) return;
    text->text = hintFor(*in, control);
}
