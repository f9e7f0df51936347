/*
 * Fills the world for the start-up splash or for the main menu, both seen through a camera that
 * clears to one flat colour. The menu is put together in a fixed order: pictures and sounds are
 * registered, the showcase, options page and menu are built, and the components are wired once the
 * objects they take exist.
 */
#include "scenes/front_end_scenes.h"

#include "frontend/ControlsMenu.h"
#include "frontend/MainMenuScript.h"
#include "frontend/OptionsMenu.h"
#include "frontend/splashScreen.h"
#include "platform/audio/audio.h"
#include "platform/core/game_object.h"
#include "platform/render/camera.h"
#include "platform/resources/resources.h"
#include "platform/ui/ui_image.h"
#include "scenes/assets/menu_assets.h"
#include "scenes/assets/showcase_assets.h"
#include "scenes/prefabs/main_menu.h"
#include "scenes/prefabs/menu_showcase.h"
#include "scenes/wiring/ControlsMenu_wiring.h"
#include "scenes/wiring/MainMenuScript_wiring.h"
#include "state/object_names.h"

namespace kr::scenes {
namespace {

// The splash draws no world: the camera clears to the night blue behind the pictures.
GameObject* menuCamera(World& w) {
    GameObject* camera = w.create(kr::names::kMainCamera);
    camera->setTag(kr::tags::kMainCamera);
    auto* c = camera->addComponent<Camera>();
    c->clear = ClearMode::Color;
    c->clearColor = {0.02f, 0.02f, 0.06f, 1};
    return camera;
}

}  // namespace

void buildStartup(Engine& e) {
    World& w = e.world();
    menu::registerMenuTextures(resources());
    menuCamera(w);
    auto* splash = w.create("splash")->addComponent<splashScreen>();
    splash->texture = menu::kSplashTexture;
    splash->black = menu::kBlack;
}

void buildMainMenu(Engine& e) {
    World& w = e.world();
    menu::registerMenuTextures(resources());
    // With no audio module the sounds stay unregistered and the menu is still built.
    if (Audio* a = e.findModule<Audio>()) {
        menu::registerMenuSounds(*a);
        showcase::registerShowcaseSounds(*a);
    }
    showcase::registerShowcaseTextures(resources());
    // The showcase takes the camera by reference, so the camera is created first.
    buildMenuShowcase(w, *menuCamera(w));
    // Over the main page, under the quit dialog (20).
    menu::OptionsPageRig options =
        menu::buildOptionsPage(w, std::string(menu::kMenuObject) + " / MainMenuScript . HideOptions", 10, false);
    // Takes the options rig, which is why the options page is built before the menu.
    menu::MainMenuRig rig = menu::buildMainMenu(w, options);
    auto* script = rig.menu->getComponent<MainMenuScript>();
    wire(*script, rig);
    // The showcase rides behind the main page: only a shade behind the title covers it.
    if (auto* page = rig.mainPage->getComponent<UiImage>()) page->texture = showcase::kMenuShade;
    // Needs the script found on the finished menu, so it cannot move up beside buildOptionsPage.
    wire(*options.page->getComponent<OptionsMenu>(), options, script);
    wire(*options.controls.page->getComponent<ControlsMenu>(), options.controls);
}

}  // namespace kr::scenes
