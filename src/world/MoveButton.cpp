#include "world/MoveButton.h"

#include "platform/ui/ui_action.h"

KR_REGISTER_CLASS(MoveButton) {
    c.field("holdTime", &MoveButton::holdTime);
    c.field("isDown", &MoveButton::isDown);
}

void MoveButton::frameStep() {
    if (isDown) kr::callActions(onLongPress);
}

void MoveButton::pointerDown() { isDown = true; }

void MoveButton::pointerUp() {
    kr::callActions(onUpPress);
    isDown = false;
}

void MoveButton::pointerExit() { pointerUp(); }
