#include "scenes/prefabs/endless_result_panels.h"

#include <string>
#include <vector>

#include "displays/RunSummary.h"
#include "frontend/CompletePanel.h"
#include "frontend/ControlsMenu.h"
#include "frontend/OptionsMenu.h"
#include "frontend/LanguageTextComponent.h"
#include "frontend/OverPanel.h"
#include "frontend/PausePanel.h"
#include "platform/ui/ui_button.h"
#include "platform/ui/ui_image.h"
#include "platform/ui/ui_rect.h"
#include "platform/ui/ui_text.h"
#include "platform/resources/resources.h"
#include "scenes/assets/hud_textures.h"
#include "scenes/assets/menu_assets.h"
#include "scenes/prefabs/main_menu.h"
#include "scenes/wiring/ControlsMenu_wiring.h"
#include "scenes/wiring/MainMenuScript_wiring.h"
#include "state/object_names.h"

namespace kr::scenes {
namespace {

struct ButtonSpec {
    const char* name;
    const char* english;
    const char* chinese;
    std::vector<std::string> onClick;
};

UiRect* element(World& w, const std::string& name, GameObject* parent) {
    return w.create(name, parent)->addComponent<UiRect>();
}

UiText* text(GameObject& go, const std::string& english, const std::string& chinese, int size, Color color) {
    auto* t = go.addComponent<UiText>();
    t->text = english;
    t->fontSize = size;
    t->bold = true;
    t->color = color;
    t->raycastTarget = false;
    auto* l = go.addComponent<LanguageTextComponent>();
    l->EnglishText = english;
    l->ChineseText = chinese;
    return t;
}

// A card in the middle of the screen: the title on top, the run's figures, then a row of
// buttons each at least a thumb high (12% of the screen height).
GameObject* card(World& w, const std::string& name, const char* english, const char* chinese, RunSummary::Kind kind,
                 const std::vector<ButtonSpec>& buttons) {
    UiRect* root = element(w, name, nullptr);
    root->setRelative({0.22f, 0.14f, 0.56f, 0.72f});
    root->sortOrder = 30;  // over the game panel and the skip panel
    root->gameObject().addComponent<UiImage>()->texture = textures::kResultPanel;

    UiRect* title = element(w, name + "Title", &root->gameObject());
    title->setRelative({0.05f, 0.04f, 0.9f, 0.2f});
    text(title->gameObject(), english, chinese, 44, {1, 0.8f, 0.15f, 1});

    UiRect* figures = element(w, name + "Figures", &root->gameObject());
    figures->setRelative({0.1f, 0.26f, 0.8f, 0.4f});
    auto* f = figures->gameObject().addComponent<UiText>();
    f->fontSize = 28;
    f->color = Color::white();
    f->raycastTarget = false;
    figures->gameObject().addComponent<RunSummary>()->kind = kind;

    float n = static_cast<float>(buttons.size()), gap = 0.04f, width = (0.9f - gap * (n - 1)) / n;
    for (size_t i = 0; i < buttons.size(); ++i) {
        const ButtonSpec& b = buttons[i];
        UiRect* r = element(w, b.name, &root->gameObject());
        r->setRelative({0.05f + static_cast<float>(i) * (width + gap), 0.72f, width, 0.2f});
        r->controlName = b.name;
        r->gameObject().addComponent<UiImage>()->texture = textures::kResultButton;
        text(r->gameObject(), b.english, b.chinese, 30, Color::white());
        r->gameObject().addComponent<UiButton>()->onClick = b.onClick;
    }
    root->gameObject().setActive(false);
    return &root->gameObject();
}

std::string hud(const char* action) { return std::string(names::kGraphics) + " / endlessmodeGraphics . " + action; }

}  // namespace

ResultPanels buildResultPanels(World& w) {
    ResultPanels out;
    const std::string restart = hud("Restart"), home = hud("GoHome");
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
    GameObject* over = card(w, "OverPanel", "Game Over", "游戏结束", RunSummary::Kind::Over,
                            {{"OverRestartButton", "Restart", "重新开始", {restart}},
                             {"OverHomeButton", "Home", "主页", {home}}});
    out.over = over->addComponent<OverPanel>();
    GameObject* complete = card(w, "CompletePanel", "Level Complete!", "关卡完成!", RunSummary::Kind::Complete,
                                {{"CompleteRestartButton", "Play again", "再玩一次", {restart}},
                                 {"CompleteHomeButton", "Home", "主页", {home}}});
    out.complete = complete->addComponent<CompletePanel>();
    return out;
}

}  // namespace kr::scenes
