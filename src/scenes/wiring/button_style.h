#pragma once
// An immediate-mode button's look: one picture, pressed or not.
#include "platform/gui/gui_style.h"

namespace kr::scenes {

inline GuiStyle buttonStyle(const char* name, const char* texture) {
    GuiStyle s(name);
    s.normal.background = texture;
    s.pressed.background = texture;
    return s;
}

}  // namespace kr::scenes
