/*
 * Pointer clicks and code both end in click(), which tests interactable once, then runs the text
 * bindings before the listeners.
 */
#include "platform/ui/ui_button.h"

#include "platform/ui/ui_action.h"

namespace kr {

KR_REGISTER_CLASS(UiButton) {
    KR_FIELDS(interactable, preferFocus, backButton);
    KR_ACTIONS(click);
}

void UiButton::click() {
    if (!interactable) return;
    callActions(onClick);
    // Copied: a listener may add or clear listeners.
    auto fns = listeners;
    for (auto& fn : fns)
        if (fn) fn();
}

void UiButton::onPointerDown(const PointerEvent&) {
    if (interactable) ++holds_;
}

// Not tied to interactable, so a button switched off while held still lets go; the floor covers a
// release after onDisable() zeroed the count.
void UiButton::onPointerUp(const PointerEvent&) {
    if (holds_ > 0) --holds_;
}

void UiButton::onPointerClick(const PointerEvent&) { click(); }

}  // namespace kr
