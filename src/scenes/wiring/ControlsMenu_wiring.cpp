/*
 * Copies the references to the name, key and pad cells, the message and the conflict dialog from
 * the built page into the controls menu.
 */
#include "scenes/wiring/ControlsMenu_wiring.h"

#include "frontend/ControlsMenu.h"

namespace kr::scenes {

void wire(ControlsMenu& c, const menu::ControlsPageRig& rig) {
    c.names = rig.names;
    c.keyCells = rig.keyCells;
    c.padCells = rig.padCells;
    c.message = rig.message;
    c.conflictDialog = rig.conflictDialog;
    c.conflictText = rig.conflictText;
}

}  // namespace kr::scenes
