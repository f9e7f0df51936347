/*
 * Builds the four cards of a race: paused, knocked out, round won and championship won. Each goes
 * through card, which makes the buttons and puts a RaceSummary of the matching kind on the card's
 * figures; the panel component is then added to the card's root and returned in RacePanels.
 * Buttons carry their actions as strings, mostly made by hud. The pause card also brings the
 * options page, which is wired here at once.
 */
#include "scenes/prefabs/race_result_panels.h"

#include <string>
#include <vector>

#include "displays/RaceSummary.h"
#include "frontend/CompletePanel.h"
#include "frontend/ControlsMenu.h"
#include "frontend/OptionsMenu.h"
#include "frontend/OverPanel.h"
#include "frontend/PausePanel.h"
#include "platform/resources/resources.h"
#include "platform/ui/ui_button.h"
#include "scenes/assets/hud_textures.h"
#include "scenes/assets/menu_assets.h"
#include "scenes/prefabs/main_menu.h"
#include "scenes/prefabs/replay_row.h"
#include "scenes/prefabs/result_card.h"
#include "scenes/wiring/ControlsMenu_wiring.h"
#include "scenes/wiring/MainMenuScript_wiring.h"
#include "state/object_names.h"

namespace kr::scenes {
namespace {

// Returns the card's root, not its figures, since the panel component and the replay row are added
// to the root.
GameObject* card(World& w, const std::string& name, const char* english, const char* chinese, RaceSummary::Kind kind,
                 const std::vector<CardButton>& buttons) {
    ResultCardRig c = buildResultCard(w, name, english, chinese, buttons);
    c.figures->addComponent<RaceSummary>()->kind = kind;
    return c.root;
}

// Joins the target and the action into one string, so hud("Retry") ends in " / styleGui . Retry".
// The action is plain text, and the compiler will not notice a misspelt or renamed one.
std::string hud(const char* action) { return std::string(names::kGraphics) + " / styleGui . " + action; }

}  // namespace

RacePanels buildRacePanels(World& w) {
    textures::registerHudTextures(resources());
    RacePanels out;
    GameObject* pause = card(w, "RacePausePanel", "Paused", "暂停", RaceSummary::Kind::Pause,
                             {{kRaceResumeButton, "Resume", "继续", {hud("Resume")}},
                              {kRaceRestartButton, "Restart", "重新开始", {hud("NewGame")}},
                              {kRaceHomeButton, "Home", "主页", {hud("MenuFromPause")}},
                              {kRaceOptionsButton, "Options", "设置", {menu::openOptionsAction()}}});
    out.pause = pause->addComponent<PausePanel>();
    // Esc and gamepad B resume, as the Resume button does.
    if (GameObject* resume = w.findAny(kRaceResumeButton)) resume->getComponent<UiButton>()->backButton = true;
    // The options page stands over the pause card; its Back returns to the card.
    menu::registerMenuTextures(resources());
    menu::OptionsPageRig options = menu::buildOptionsPage(w, menu::closeOptionsAction(), 40, true);
    // Both components must already be on their pages when buildOptionsPage returns, as the
    // pointers are used directly.
    wire(*options.page->getComponent<OptionsMenu>(), options, nullptr);
    wire(*options.controls.page->getComponent<ControlsMenu>(), options.controls);

    // Home has its own action by outcome: MenuFromPause when paused, MenuAfterGameOver here and
    // MenuAfterWin on both winning cards.
    GameObject* over = card(w, "RaceOverPanel", "Knocked Out", "你被淘汰了", RaceSummary::Kind::Over,
                            {{kRaceRetryButton, "Retry", "重试", {hud("Retry")}},
                             {kRaceOverHomeButton, "Home", "主页", {hud("MenuAfterGameOver")}}});
    addReplayRow(w, *over);
    out.over = over->addComponent<OverPanel>();
    GameObject* lap = card(w, "RaceLapClearPanel", "Round Won!", "本轮胜利!", RaceSummary::Kind::LapClear,
                           {{kRaceNextButton, "Next round", "下一轮", {hud("NextRound")}},
                            {kRaceReplayButton, "Replay", "重玩", {hud("Replay")}},
                            {kRaceWinHomeButton, "Home", "主页", {hud("MenuAfterWin")}}});
    addReplayRow(w, *lap);
    out.lapClear = lap->addComponent<CompletePanel>();
    // No next-round button here: the last round, 5, has ridersIn(5) = 2 riders, so its winner has
    // nobody left to knock out. The panel type is the same as for a won round; the summary's kind
    // tells them apart.
    GameObject* final = card(w, "RaceFinalWinPanel", "Knockout Champion!", "淘汰赛冠军!", RaceSummary::Kind::FinalWin,
                             {{kRaceFinalReplayButton, "Replay", "重玩", {hud("Replay")}},
                              {kRaceFinalHomeButton, "Home", "主页", {hud("MenuAfterWin")}}});
    addReplayRow(w, *final);
    out.finalWin = final->addComponent<CompletePanel>();
    return out;
}

}  // namespace kr::scenes
