/*
 * Builds the pause, game-over and level-complete cards of the endless scenes. Each card comes from
 * buildResultCard, gets a RunSummary whose kind picks its figures, and then receives its panel
 * component on the root, which ResultPanels hands back to the caller. Button presses travel as
 * text actions, to the HUD object or to a panel by name, so nothing here calls the HUD directly.
 * The pause card also brings the options page and its controls page, built and wired after the
 * card.
 */
#include "scenes/prefabs/endless_result_panels.h"

#include <string>
#include <vector>

#include "displays/RunSummary.h"
#include "frontend/CompletePanel.h"
#include "frontend/ControlsMenu.h"
#include "frontend/OptionsMenu.h"
#include "frontend/OverPanel.h"
#include "frontend/PausePanel.h"
#include "platform/resources/resources.h"
#include "platform/ui/ui_button.h"
#include "scenes/assets/menu_assets.h"
#include "scenes/prefabs/main_menu.h"
#include "scenes/prefabs/replay_row.h"
#include "scenes/prefabs/result_card.h"
#include "scenes/wiring/ControlsMenu_wiring.h"
#include "scenes/wiring/MainMenuScript_wiring.h"
#include "state/object_names.h"

namespace kr::scenes {
namespace {

// The endless screens' figures: score and distance, and at game over the cash banked.
GameObject* card(World& w, const std::string& name, const char* english, const char* chinese, RunSummary::Kind kind,
                 const std::vector<CardButton>& buttons) {
    ResultCardRig c = buildResultCard(w, name, english, chinese, buttons);
    c.figures->addComponent<RunSummary>()->kind = kind;
    return c.root;
}

// hud("Restart") yields the graphics object's name followed by " / endlessmodeGraphics . Restart".
// The target is plain text, so renaming the component or its method does not fail the build here.
std::string hud(const char* action) { return std::string(names::kGraphics) + " / endlessmodeGraphics . " + action; }

}  // namespace

ResultPanels buildResultPanels(World& w) {
    ResultPanels out;
    const std::string restart = hud("Restart"), home = hud("GoHome");
    // Resume carries two actions: one hides the card, the other tells the HUD. The first finds the
    // card by its name, so "PausePanel" must change in both places together.
    GameObject* pause = card(w, "PausePanel", "Paused", "暂停", RunSummary::Kind::Pause,
                             {{kResumeButton, "Resume", "继续", {"PausePanel / PausePanel . HidePanel", hud("Resume")}},
                              {kRestartButton, "Restart", "重新开始", {restart}},
                              {kHomeButton, "Home", "主页", {home}},
                              {"PauseOptionsButton", "Options", "设置", {menu::openOptionsAction()}}});
    out.pause = pause->addComponent<PausePanel>();
    // Esc and gamepad B resume, as the Resume button does.
    if (GameObject* resume = w.findAny(kResumeButton)) resume->getComponent<UiButton>()->backButton = true;
    // The options page stands over the pause card; its Back returns to the card.
    menu::registerMenuTextures(resources());
    menu::OptionsPageRig options = menu::buildOptionsPage(w, menu::closeOptionsAction(), 40, true);
    wire(*options.page->getComponent<OptionsMenu>(), options, nullptr);
    wire(*options.controls.page->getComponent<ControlsMenu>(), options.controls);
    GameObject* over =
        card(w, "OverPanel", "Game Over", "游戏结束", RunSummary::Kind::Over,
             {{"OverRestartButton", "Restart", "重新开始", {restart}}, {"OverHomeButton", "Home", "主页", {home}}});
    // Only the two cards that end a run get a replay row; the pause card has none.
    addReplayRow(w, *over);
    out.over = over->addComponent<OverPanel>();
    GameObject* complete = card(w, "CompletePanel", "Level Complete!", "关卡完成!", RunSummary::Kind::Complete,
                                {{"CompleteRestartButton", "Play again", "再玩一次", {restart}},
                                 {"CompleteHomeButton", "Home", "主页", {home}}});
    addReplayRow(w, *complete);
    out.complete = complete->addComponent<CompletePanel>();
    return out;
}

}  // namespace kr::scenes
