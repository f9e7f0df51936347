#include "scenes/prefabs/controls_page.h"

#include <string>

#include "frontend/ControlsMenu.h"
#include "platform/core/game_object.h"
#include "platform/input/binding_table.h"
#include "platform/ui/ui_button.h"
#include "platform/ui/ui_image.h"
#include "platform/ui/ui_rect.h"
#include "platform/ui/ui_text.h"
#include "scenes/assets/menu_assets.h"
#include "scenes/prefabs/menu_widgets.h"

namespace kr::scenes::menu {
namespace {

const Color kGold{1, 0.8f, 0.15f, 1};

std::string act(const std::string& name) { return std::string(kControlsPage) + " / ControlsMenu . " + name; }

Ref<UiText> cellText(UiButton* b) { return Ref<UiText>(b->gameObject().getComponent<UiText>()); }

// A modal layer: the screen dimmed (and closed to the pointer) behind an opaque card in
// the menu's framed look, so nothing behind shows through the rows.
struct Modal {
    GameObject* layer;  // the root, shown and hidden
    GameObject* card;   // what the rows and buttons go on
};
Modal modalCard(World& w, const std::string& name, int sortOrder, const Rect& card) {
    UiRect* root = element(w, name, nullptr, {0, 0, 1, 1}, kTransparent);
    root->sortOrder = sortOrder;
    UiRect* c = element(w, name + "Card", &root->gameObject(), card);
    c->gameObject().addComponent<UiImage>()->color = {0.05f, 0.06f, 0.1f, 1};
    element(w, name + "Frame", &c->gameObject(), {0, 0, 1, 1}, kPanel);
    return {&root->gameObject(), &c->gameObject()};
}

}  // namespace

std::string openControlsAction() { return act("Open"); }

ControlsPageRig buildControlsPage(World& w, int sortOrder) {
    ControlsPageRig out;
    // Nearly the whole screen: fifteen rows must stay readable at 800 x 600.
    const Modal pageLayer = modalCard(w, kControlsPage, sortOrder, {0.08f, 0.03f, 0.84f, 0.94f});
    GameObject* page = pageLayer.card;
    label(element(w, "ControlsTitle", page, {0.1f, 0.01f, 0.8f, 0.07f})->gameObject(), "Controls", "操作", 36, kGold);
    // Columns: the action's name, its keyboard keys, its pad buttons.
    const float nameX = 0.04f, nameW = 0.36f, keyX = 0.42f, keyW = 0.27f, padX = 0.71f, padW = 0.25f;
    UiText* h = label(element(w, "ControlsHeadAction", page, {nameX, 0.085f, nameW, 0.04f})->gameObject(), "Action",
                      "动作", 22, kGold);
    h->alignment = TextAnchor::MiddleLeft;
    label(element(w, "ControlsHeadKeys", page, {keyX, 0.085f, keyW, 0.04f})->gameObject(), "Keyboard", "键盘", 22,
          kGold);
    label(element(w, "ControlsHeadPad", page, {padX, 0.085f, padW, 0.04f})->gameObject(), "Gamepad", "手柄", 22, kGold);
    // Rows of 4% of the card with a 0.5% gap: 15 rows end just short of the message at 81%.
    const float top = 0.125f, step = 0.045f, rowH = 0.040f;
    const auto& actions = bindingActions();
    for (size_t i = 0; i < actions.size(); ++i) {
        const float y = top + step * static_cast<float>(i);
        const std::string n = std::to_string(i);
        UiText* name = label(element(w, "ControlsName" + n, page, {nameX, y, nameW, rowH})->gameObject(),
                             actions[i].english, actions[i].chinese, 18);
        name->alignment = TextAnchor::MiddleLeft;
        out.names.emplace_back(name);
        // The texts are the component's to write; "-" until it does.
        UiButton* key = button(w, kKeyCellPrefix + n, page, {keyX, y, keyW, rowH}, kButton, "-", "-", 18,
                               {act("RebindKey(" + n + ")")});
        UiButton* pad = button(w, kPadCellPrefix + n, page, {padX, y, padW, rowH}, kButton, "-", "-", 18,
                               {act("RebindPad(" + n + ")")});
        if (i == 0) key->preferFocus = true;
        out.keyCells.push_back(cellText(key));
        out.padCells.push_back(cellText(pad));
    }
    UiText* msg = label(element(w, kControlsMessage, page, {0.04f, 0.81f, 0.92f, 0.07f})->gameObject(), "-", "-", 20);
    msg->wordWrap = true;
    out.message = Ref<UiText>(msg);
    button(w, kControlsResetButton, page, {0.1f, 0.89f, 0.36f, 0.09f}, kButton, "Reset to defaults", "恢复默认", 26,
           {act("ResetDefaults")});
    button(w, kControlsBackButton, page, {0.54f, 0.89f, 0.36f, 0.09f}, kButton, "Back", "返回", 26, {act("Close")});
    GameObject* layer = pageLayer.layer;
    layer->addComponent<ControlsMenu>();

    // The conflict dialog, over the page. Swap is the answer the player most likely wants.
    const Modal dialog = modalCard(w, kConflictDialog, sortOrder + 2, {0.22f, 0.32f, 0.56f, 0.36f});
    GameObject* d = dialog.card;
    UiText* text =
        label(element(w, "ControlsConflictText", d, {0.06f, 0.06f, 0.88f, 0.56f})->gameObject(), "-", "-", 24);
    text->wordWrap = true;
    button(w, kSwapButton, d, {0.08f, 0.68f, 0.38f, 0.24f}, kButton, "Swap", "交换", 28, {act("AcceptSwap")})
        ->preferFocus = true;
    button(w, kSwapCancelButton, d, {0.54f, 0.68f, 0.38f, 0.24f}, kButton, "Cancel", "取消", 28, {act("CancelSwap")});
    dialog.layer->setActive(false);
    out.conflictDialog = Ref<GameObject>(dialog.layer);
    out.conflictText = Ref<UiText>(text);
    layer->setActive(false);
    out.page = Ref<GameObject>(layer);
    return out;
}

}  // namespace kr::scenes::menu
