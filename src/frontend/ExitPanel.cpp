#include "frontend/ExitPanel.h"

#include "frontend/AdShow.h"

KR_REGISTER_CLASS(ExitPanel) { KR_ACTIONS(ShowPanel, HidePanel, QuitGame); }

void ExitPanel::ShowPanel() {
    // The record arrives on a later frame; the panel may be gone by then.
    kr::Ref<kr::GameObject> self(gameObject());
    AdShow::AdQuitFrom([self] {
        AdShow::AdCom();
        if (self) self->setActive(true);
    });
}

void ExitPanel::HidePanel() {
    AdShow::AdHome();
    gameObject().setActive(false);
}

void ExitPanel::QuitGame() { AdShow::AdQuit(); }
