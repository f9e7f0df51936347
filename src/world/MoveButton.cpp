#include "world/MoveButton.h"

#include "platform/ui/ui_action.h"

KR_REGISTER_CLASS(MoveButton) {
    KR_FIELDS(holdTime, isDown);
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
