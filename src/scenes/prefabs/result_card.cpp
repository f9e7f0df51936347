/*
 * Builds a result card as a tree of relative rectangles: a root panel, then title, figures and a
 * row of buttons as its children. The row's widths come from the number of buttons, and one label
 * size is worked out for the whole row before any button is made. The card is returned hidden,
 * with its figures text left empty for the caller to fill.
 */
#include "scenes/prefabs/result_card.h"

#include "frontend/LanguageTextComponent.h"
#include "platform/ui/ui_button.h"
#include "platform/ui/ui_image.h"
#include "platform/ui/ui_rect.h"
#include "platform/ui/ui_text.h"
#include "scenes/assets/hud_textures.h"
#include "scenes/prefabs/menu_widgets.h"

namespace kr::scenes {
namespace {

UiRect* element(World& w, const std::string& name, GameObject* parent) {
    return w.create(name, parent)->addComponent<UiRect>();
}

}  // namespace

// Starts out in English; the language component beside the text carries both versions. The label
// takes no pointer hits, so on a button it does not compete with the button's own picture.
UiText* bilingualText(GameObject& go, const std::string& english, const std::string& chinese, int size, Color color) {
    auto* t = go.addComponent<UiText>();
    t->text = english;
    t->fontSize = menu::screenFontSize(size);
    t->bold = true;
    t->color = color;
    t->raycastTarget = false;
    auto* l = go.addComponent<LanguageTextComponent>();
    l->EnglishText = english;
    l->ChineseText = chinese;
    return t;
}

ResultCardRig buildResultCard(World& w, const std::string& name, const char* english, const char* chinese,
                              const std::vector<CardButton>& buttons) {
    UiRect* root = element(w, name, nullptr);
    root->setRelative({0.22f, 0.14f, 0.56f, 0.72f});
    root->sortOrder = 30;  // over the game panel and the skip panel
    root->gameObject().addComponent<UiImage>()->texture = textures::kResultPanel;

    UiRect* title = element(w, name + "Title", &root->gameObject());
    title->setRelative({0.05f, 0.04f, 0.9f, 0.2f});
    bilingualText(title->gameObject(), english, chinese, 44, {1, 0.8f, 0.15f, 1});

    UiRect* figures = element(w, name + "Figures", &root->gameObject());
    figures->setRelative({0.1f, 0.26f, 0.8f, 0.4f});
    auto* f = figures->gameObject().addComponent<UiText>();
    f->fontSize = menu::screenFontSize(28);
    f->color = Color::white();
    f->raycastTarget = false;

    // The row spans 0.05 to 0.95 of the card. Three buttons give (0.9 - 0.08) / 3, about 0.273
    // each, starting at 0.05, 0.363 and 0.677.
    float n = static_cast<float>(buttons.size()), gap = 0.04f, width = (0.9f - gap * (n - 1)) / n;
    // One size for every label of the row, the largest at which each keeps clear of its
    // button's edges in both languages.
    const float buttonWidth = 0.56f * width * float(engine().screen().width());
    // The 0.56 above repeats the root's relative width and must change with it. On a 1280-wide
    // screen three buttons come to about 196 each.
    int labelSize = menu::screenFontSize(30);
    for (const CardButton& b : buttons) labelSize = menu::fittedFontSize(labelSize, buttonWidth, b.english, b.chinese);
    for (size_t i = 0; i < buttons.size(); ++i) {
        const CardButton& b = buttons[i];
        UiRect* r = element(w, b.name, &root->gameObject());
        r->setRelative({0.05f + static_cast<float>(i) * (width + gap), 0.72f, width, 0.2f});
        r->controlName = b.name;
        r->gameObject().addComponent<UiImage>()->texture = textures::kResultButton;
        // Replaces the size bilingualText derived from 30 with the row's shared one.
        bilingualText(r->gameObject(), b.english, b.chinese, 30, Color::white())->fontSize = labelSize;
        r->gameObject().addComponent<UiButton>()->onClick = b.onClick;
    }
    root->gameObject().setActive(false);
    return {&root->gameObject(), &figures->gameObject()};
}

}  // namespace kr::scenes
