#pragma once
// The key or pad button that presses an on-screen control, shown beside it and following
// the device the player used last: nothing for touch (the finger is on the control
// already), "J" for the keyboard, "X" for the gamepad. Writes the UiText on its object.
#include <string>

#include "platform/core/engine.h"

namespace kr {
class Input;
}

class ControlHint : public kr::Component {
    KR_COMPONENT(ControlHint)
public:
    std::string control;  // the on-screen control's name (its key-binding name)

    void frameStep() override;

    // The hint for `control` as `in` stands: the label of its first key of the device used
    // last, "" while playing by touch or when nothing of that device presses it. The label
    // is kr::keyLabel's, so a hint reads exactly as the Controls page lists the key. The
    // race's immediate-mode controls show the same.
    static std::string hintFor(const kr::Input& in, const std::string& control);
};
