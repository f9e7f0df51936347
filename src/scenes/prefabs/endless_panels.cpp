#include "scenes/prefabs/endless_panels.h"

#include "frontend/LanguageTextComponent.h"
#include "frontend/SkipPanel.h"
#include "platform/ui/ui_button.h"
#include "platform/ui/ui_image.h"
#include "platform/ui/ui_rect.h"
#include "platform/ui/ui_text.h"
#include "scenes/assets/endless_textures.h"
#include "world/ControlHint.h"
#include "world/GamePanel.h"
#include "world/MoveButton.h"
#include "world/PressFeedback.h"
#include "world/translate.h"
#include "world/turn.h"

namespace kr::scenes {
namespace {

// Thumb-sized round controls in the bottom corners, where the hands hold a phone in landscape.
constexpr float kButton = 130, kMargin = 36, kGap = 18;

UiRect* element(World& w, const std::string& name, GameObject* parent) {
    GameObject* go = w.create(name, parent);
    return go->addComponent<UiRect>();
}

// Every text of the panels in both languages; the language manager and the component
// itself (when the panel opens) pick one.
UiText* text(GameObject& go, const std::string& english, const std::string& chinese) {
    auto* t = go.addComponent<UiText>();
    t->text = LanguageTextComponent::lineBreaks(english);
    auto* l = go.addComponent<LanguageTextComponent>();
    l->EnglishText = english;
    l->ChineseText = chinese;
    return t;
}

// Anchored to a bottom corner: `fromRight` counts columns from the right edge.
UiRect* cornerButton(World& w, GameObject* panel, const std::string& name, const char* texture, int column, int row,
                     bool fromRight) {
    UiRect* r = element(w, name, panel);
    float ax = fromRight ? 1.0f : 0.0f;
    r->anchorMin = r->anchorMax = {ax, 1};
    r->pivot = {ax, 1};
    float x = kMargin + static_cast<float>(column) * (kButton + kGap);
    float y = kMargin + static_cast<float>(row) * (kButton + kGap);
    r->anchoredPosition = {fromRight ? -x : x, -y};
    r->sizeDelta = {kButton, kButton};
    r->controlName = name;
    r->gameObject().addComponent<UiImage>()->texture = texture;
    r->gameObject().addComponent<PressFeedback>();
    // The key or pad button that presses it, in a dark tag at its top corner.
    UiRect* hint = element(w, name + "Hint", &r->gameObject());
    // In the square's corner toward the screen's middle, which the round picture leaves free.
    hint->anchorMin = hint->anchorMax = hint->pivot = {fromRight ? 0.0f : 1.0f, 0};
    hint->sizeDelta = {56, 28};
    auto* t = hint->gameObject().addComponent<UiText>();
    t->fontSize = 20;
    t->bold = true;
    t->color = {1, 0.9f, 0.3f, 1};
    t->raycastTarget = false;
    hint->gameObject().addComponent<ControlHint>()->control = name;
    return r;
}

// The action's name on the control's lower rim, so a new player knows which is which.
void actionLabel(World& w, UiRect& control, const std::string& english, const std::string& chinese) {
    UiRect* label = element(w, control.gameObject().name() + "Label", &control.gameObject());
    label->anchorMin = {0, 1};
    label->anchorMax = {1, 1};
    label->pivot = {0.5f, 1};
    label->anchoredPosition = {0, -8};
    label->sizeDelta = {0, 26};
    UiText* t = text(label->gameObject(), english, chinese);
    t->fontSize = 22;
    t->bold = true;
    t->color = Color::white();
    t->raycastTarget = false;
}

MoveButton* holdButton(World& w, GameObject* panel, const std::string& name, const char* texture, int column,
                       const char* action) {
    UiRect* r = cornerButton(w, panel, name, texture, column, 0, false);
    auto* b = r->gameObject().addComponent<MoveButton>();
    b->onLongPress = {std::string("GamePanel / GamePanel . ") + action};
    b->onUpPress = {"GamePanel / GamePanel . MoveStop"};
    return b;
}

void attackButton(World& w, GameObject* panel, const std::string& name, const char* texture, int column, int row,
                  int atk, const std::string& rider, const std::string& english, const std::string& chinese) {
    UiRect* r = cornerButton(w, panel, name, texture, column, row, true);
    actionLabel(w, *r, english, chinese);
    auto* b = r->gameObject().addComponent<UiButton>();
    b->onClick = {rider + " / endlessmodeControl . MotouAtk(" + std::to_string(atk) + ")"};
}

// The panel with its two steering hold buttons, still shown.
GamePanel* steeringPanel(World& w, ::turn* steering, ::translate* sideways) {
    UiRect* root = element(w, "GamePanel", nullptr);
    root->stretch();
    root->sortOrder = 10;
    auto* panel = root->gameObject().addComponent<GamePanel>();
    panel->turn = steering;
    panel->translate = sideways;
    holdButton(w, &root->gameObject(), kMoveLeftButton, textures::kButtonLeft, 0, "MoveLeft");
    holdButton(w, &root->gameObject(), kMoveRightButton, textures::kButtonRight, 1, "MoveRight");
    return panel;
}

}  // namespace

GamePanel* buildSteeringPanel(World& w, ::turn* steering, ::translate* sideways) {
    GamePanel* panel = steeringPanel(w, steering, sideways);
    panel->gameObject().setActive(false);  // the countdown shows it
    return panel;
}

GamePanel* buildGamePanel(World& w, ::turn* steering, const std::string& rider) {
    GamePanel* panel = steeringPanel(w, steering, nullptr);
    UiRect* root = panel->gameObject().getComponent<UiRect>();
    // Punch, the most used, sits nearest the right thumb; the gun farthest.
    attackButton(w, &root->gameObject(), kPunchButton, textures::kButtonPunch, 0, 0, 3, rider, "Punch", "出拳");
    attackButton(w, &root->gameObject(), kKickButton, textures::kButtonKick, 1, 0, 2, rider, "Kick", "踢腿");
    attackButton(w, &root->gameObject(), kStuntButton, textures::kButtonStunt, 0, 1, 4, rider, "Stunt", "特技");
    attackButton(w, &root->gameObject(), kGunButton, textures::kButtonGun, 1, 1, 1, rider, "Gun", "开枪");
    root->gameObject().setActive(false);  // the countdown shows it
    return panel;
}

GameObject* buildSkipPanel(World& w, const std::string& rider) {
    UiRect* root = element(w, "skipPanel", nullptr);
    root->setRelative({0.3f, 0.3f, 0.4f, 0.4f});
    root->sortOrder = 20;
    root->gameObject().addComponent<UiImage>()->texture = textures::kPanel;
    UiRect* title = element(w, "skipTitle", &root->gameObject());
    title->setRelative({0.05f, 0.08f, 0.9f, 0.45f});
    auto* t = text(title->gameObject(), "Knocked down!\\nWatch a video to ride on at once",
                   "你被击倒了!\\n观看视频立即继续骑行");
    t->fontSize = 26;
    t->bold = true;
    t->color = Color::white();
    t->raycastTarget = false;
    UiRect* button = element(w, kSkipButton, &root->gameObject());
    button->setRelative({0.25f, 0.6f, 0.5f, 0.28f});
    button->controlName = kSkipButton;
    button->gameObject().addComponent<UiImage>()->texture = textures::kButtonPlain;
    auto* label = text(button->gameObject(), "Skip", "跳过");
    label->fontSize = 28;
    label->bold = true;
    label->raycastTarget = false;
    button->gameObject().addComponent<UiButton>()->onClick = {rider + " / endlessmodeControl . SikpDown"};
    // Closing without a video keeps the fall time; the panel's own component restores time.
    UiRect* close = element(w, kSkipCloseButton, &root->gameObject());
    close->anchorMin = close->anchorMax = close->pivot = {1, 0};
    close->anchoredPosition = {-8, 8};
    close->sizeDelta = {44, 44};
    close->controlName = kSkipCloseButton;
    close->gameObject().addComponent<UiImage>()->texture = textures::kButtonPlain;
    // A cross reads in both languages (and a two-character word would not fit the button).
    auto* x = text(close->gameObject(), std::string(1, 'X'), std::string(1, 'X'));
    x->fontSize = 24;
    x->bold = true;
    x->raycastTarget = false;
    close->gameObject().addComponent<UiButton>()->onClick = {"skipPanel / SkipPanel . HidePanel"};
    // The rider shows and hides the panel through it, so game time stops while it shows.
    root->gameObject().addComponent<SkipPanel>();
    root->gameObject().setActive(false);
    return &root->gameObject();
}

}  // namespace kr::scenes
