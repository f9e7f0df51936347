/*
 * Draws one texture over the whole screen, while start() asks with no delay for the call that
 * loads the main menu scene.
 */
#include "frontend/splashScreen.h"

#include "platform/gui/gui.h"
#include "platform/scene/scene_manager.h"
#include "state/scene_names.h"

KR_REGISTER_CLASS(splashScreen) {
    KR_FIELDS(texture, black);
    // start() names this method in a string, so rename both together.
    KR_CALLS(mainMenu);
}

void splashScreen::start() { invoke("mainMenu", 0); }

void splashScreen::mainMenu() { kr::engine().scenes().load(kr::scenes::kMainMenu); }

void splashScreen::onGui() {
    const float W = float(kr::engine().screen().width()), H = float(kr::engine().screen().height());
    kr::gui().drawTexture({0, 0, W, H}, black);
}
