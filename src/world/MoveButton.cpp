#include "world/MoveButton.h"

#include "platform/core/transform.h"
#include "platform/ui/ui_action.h"

KR_REGISTER_CLASS(MoveButton) { KR_FIELDS(holdTime, isDown); }

void MoveButton::frameStep() {
    if (isDown) kr::callActions(onLongPress);
}

void MoveButton::pointerDown(int fingerId) {
    fingers_.insert(fingerId);
    isDown = true;
}

void MoveButton::pointerUp(int fingerId) {
    if (fingers_.erase(fingerId) == 0 || !fingers_.empty()) return;
    letGo();
}

// A finger that was only passing over (it went down elsewhere) holds nothing here.
void MoveButton::pointerExit(int fingerId) { pointerUp(fingerId); }

// Hidden with a finger on it: the UI no longer tells this button about that finger, so
// it must not come back held. The steering fades by itself without renewal.
void MoveButton::onDisable() {
    fingers_.clear();
    isDown = false;
}

void MoveButton::letGo() {
    kr::callActions(onUpPress);
    isDown = false;
    // The release handlers stop the shared steering; a sibling button still held renews
    // it at once, so its thumb loses no physics step to the other thumb's release.
    kr::Transform* parent = transform().parent();
    if (!parent) return;
    for (kr::Transform* child : parent->children()) {
        auto* other = child->gameObject().getComponent<MoveButton>();
        if (other && other != this && other->isDown && other->isActiveAndEnabled()) kr::callActions(other->onLongPress);
    }
}
