/*
 * Showing makes the pause advert call first; hiding makes none.
 */
#include "frontend/PausePanel.h"

#include "frontend/AdShow.h"

KR_REGISTER_CLASS(PausePanel) { KR_ACTIONS(ShowPanel, HidePanel); }

void PausePanel::ShowPanel() {
    AdShow::AdPause();
    show(true);
}

void PausePanel::HidePanel() { show(false); }
