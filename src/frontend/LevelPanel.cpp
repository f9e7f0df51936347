/*
 * Switches its own object on or off, after the same advert call both times.
 */
#include "frontend/LevelPanel.h"

#include "frontend/AdShow.h"

KR_REGISTER_CLASS(LevelPanel) { KR_ACTIONS(ShowPanel, HidePanel); }

void LevelPanel::ShowPanel() {
    AdShow::AdLevelChoose();
    show(true);
}

void LevelPanel::HidePanel() {
    AdShow::AdLevelChoose();
    show(false);
}
