/*
 * Switches its own object on or off and makes no advert call.
 */
#include "frontend/OverPanel.h"

KR_REGISTER_CLASS(OverPanel) { KR_ACTIONS(ShowPanel, HidePanel); }

void OverPanel::ShowPanel() { show(true); }

void OverPanel::HidePanel() { show(false); }
