/*
 * Switches the panel's own object on and off through two button actions.
 */
#include "frontend/CompletePanel.h"

KR_REGISTER_CLASS(CompletePanel) { KR_ACTIONS(ShowPanel, HidePanel); }

void CompletePanel::ShowPanel() { show(true); }

void CompletePanel::HidePanel() { show(false); }
