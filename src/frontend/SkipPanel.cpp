/*
 * Ties the panel's visibility to game time, changing the time scale before the object.
 */
#include "frontend/SkipPanel.h"

#include "frontend/AdShow.h"

KR_REGISTER_CLASS(SkipPanel) { KR_ACTIONS(ShowPanel, HidePanel); }

void SkipPanel::ShowPanel() {
    kr::time::setTimeScale(0.0f);
    AdShow::AdInGamePause();
    gameObject().setActive(true);
}

void SkipPanel::HidePanel() {
    // Set to 1 whatever the scale was before.
    kr::time::setTimeScale(1.0f);
    gameObject().setActive(false);
}
