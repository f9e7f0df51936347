#pragma once
// The words on the race's immediate-mode controls: the action's name (in the run's
// language) along the control's bottom edge and, along its top edge, the key or pad
// button that presses it for the device used last (nothing while playing by touch), as
// the endless controls show them.
#include <string>

#include "platform/gui/gui.h"

namespace kr::race {

// The action's name as the Controls page gives it, English or Chinese; "" for a control
// the binding table does not know.
std::string controlName(const std::string& control, bool chinese);

// Draws both texts over `r` (GUI pixels, top-left). Labels take no pointer, so the
// button calls' numbering stays as it was.
void drawControlLabel(Gui& g, const Rect& r, const std::string& control);

}  // namespace kr::race
