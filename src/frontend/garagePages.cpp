#include "frontend/garagePages.h"

#include "frontend/bikeSelection.h"

KR_REGISTER_CLASS(garagePages) {
    KR_FIELDS(garage, skinPage, modePage, objectivePage, briefing, knockoutLock, knockoutPage, toHeavyLabel,
              toLightLabel);
}

namespace {

void show(const kr::Ref<kr::GameObject>& go, bool on) {
    if (go && go->activeSelf() != on) go->setActive(on);
}

}  // namespace

void garagePages::follow() {
    if (!garage) return;
    const bikeSelection& g = *garage;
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
    for (size_t road = 0; road < 2; ++road)
        for (size_t heavy = 0; heavy < 2; ++heavy) show(roadNotes[heavy][road], heavyShown == (heavy == 1));
    show(toHeavyLabel, !heavyShown);
    show(toLightLabel, heavyShown);
}
