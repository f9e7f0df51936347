/*
 * Copies object references from the two menu rigs, and sound and picture names from the menu
 * assets, into the main menu and its options page. Both overloads only assign fields, so each rig
 * must be filled in before its call.
 */
#include "scenes/wiring/MainMenuScript_wiring.h"

#include "frontend/MainMenuScript.h"
#include "frontend/OptionsMenu.h"
#include "scenes/assets/menu_assets.h"

namespace kr::scenes {

void wire(MainMenuScript& m, const menu::MainMenuRig& rig) {
    m.BgMusic = rig.music;
    m.btnclickSound = menu::kClick;
    m.soundButton = rig.soundButton;
    m.soundImage = rig.soundImage;
    m.mainPage = rig.mainPage;
    m.quitDialog = rig.quitDialog;
    m.optionsPage = rig.optionsPage;
    m.yesButton = rig.yesButton;
    m.noButton = rig.noButton;
    m.transparent = menu::kTransparent;
    m.emptyProgressBar = menu::kEmptyBar;
    m.fullProgressBar = menu::kFullBar;
    m.helpTexture = menu::kHelp;
}

void wire(OptionsMenu& o, const menu::OptionsPageRig& rig, MainMenuScript* menu) {
    o.volumeValue = rig.volumeValue;
    o.displayValue = rig.displayValue;
    o.languageValue = rig.languageValue;
    o.frameTimesValue = rig.frameTimesValue;
    o.rumbleValue = rig.rumbleValue;
    // The parameter is a plain pointer and the field a Ref, hence the explicit wrap.
    o.menu = Ref<MainMenuScript>(menu);
}

}  // namespace kr::scenes
