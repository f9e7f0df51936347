/*
 * Turns the garage's flags into visible pages once at start and again late in each frame. It
 * changes no garage state; the only memory it keeps is which subpage was open last time, used to
 * choose the focused button on return.
 */
#include "frontend/garagePages.h"

#include "frontend/bikeSelection.h"
#include "platform/ui/ui_button.h"

KR_REGISTER_CLASS(garagePages) {
    KR_FIELDS(garage, skinPage, modePage, objectivePage, briefing, knockoutLock, knockoutPage, toHeavyLabel,
              toLightLabel, objectiveButton, knockoutButton);
}

namespace {

void show(const kr::Ref<kr::GameObject>& go, bool on) {
    // follow() runs in each frame, so setActive() is called only on a real change.
    if (go && go->activeSelf() != on) go->setActive(on);
}

}  // namespace

// The pages are shown below, before this frame's interface pass finds the mode page
// newly in front and starts it on its preferred button.
void garagePages::focusOnReturn(const bikeSelection& g) {
    auto prefer = [](const kr::Ref<kr::UiButton>& b, bool on) {
        if (b) b->preferFocus = on;
    };
    // Coming from the skin page, neither button is preferred.
    if (g.skinPageShown()) {
        prefer(objectiveButton, false);
        prefer(knockoutButton, false);
    } else if (bikeSelection::GameMode && (objectiveWasOpen || knockoutWasOpen)) {
        prefer(objectiveButton, objectiveWasOpen);
        prefer(knockoutButton, knockoutWasOpen);
    }
    // Saved after the test above, which needs the previous frame's values: on Back, GameMode is
    // already true while objectiveWasOpen still is.
    objectiveWasOpen = g.objectiveMode;
    knockoutWasOpen = g.knockoutPage;
}

void garagePages::follow() {
    if (!garage) return;
    const bikeSelection& g = *garage;
    focusOnReturn(g);
    show(skinPage, g.skinPageShown());
    show(modePage, bikeSelection::GameMode);
    show(objectivePage, g.objectiveMode);
    const int chosen = g.chosenLevel();
    show(briefing, chosen != 0);
    for (int n = 1; n <= 6; ++n) {
        show(levelLocks[static_cast<size_t>(n - 1)], !bikeSelection::levelOpen(n));
        show(briefings[static_cast<size_t>(n - 1)], chosen == n);
    }
    show(knockoutLock, !bikeSelection::knockoutOpen());
    show(knockoutPage, g.knockoutPage);
    const bool heavyShown = bikeSelection::classOf(bikeSelection::bikeCount) == bikeSelection::BikeClass::Heavy;
    // Both roads show the line of the class on the stand and hide the other's.
    for (size_t road = 0; road < 2; ++road)
        for (size_t heavy = 0; heavy < 2; ++heavy) show(roadNotes[heavy][road], heavyShown == (heavy == 1));
    show(toHeavyLabel, !heavyShown);
    show(toLightLabel, heavyShown);
}
