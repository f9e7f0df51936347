/*
 * Makes an advert call, then switches its own object; logging out leaves the panel as it is.
 */
#include "frontend/LogoutPanel.h"

#include "frontend/AdShow.h"

KR_REGISTER_CLASS(LogoutPanel) { KR_ACTIONS(ShowPanel, HidePanel, LogoutGame); }

void LogoutPanel::ShowPanel() {
    AdShow::AdCom();
    show(true);
}

void LogoutPanel::HidePanel() {
    AdShow::AdHome();
    show(false);
}

void LogoutPanel::LogoutGame() { AdShow::AdLogout(); }
