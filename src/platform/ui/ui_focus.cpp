#include "platform/ui/ui_focus.h"

#include <cmath>
#include <limits>

#include "platform/core/game_object.h"
#include "platform/input/binding_table.h"
#include "platform/input/input.h"
#include "platform/ui/ui_button.h"
#include "platform/ui/ui_image.h"
#include "platform/ui/ui_rect.h"

namespace kr {
namespace {

bool shown(const Component* c) { return c && c->enabled(); }

bool isPanel(UiRect* root) { return root->focusPanel || shown(root->gameObject().getComponent<UiImage>()); }

UiButton* usableButton(UiRect* r) {
    UiButton* b = r->gameObject().getComponent<UiButton>();
    return shown(b) && b->interactable ? b : nullptr;
}

bool anyDown(const Input& in, std::initializer_list<const char*> keys) {
    for (const char* k : keys)
        if (in.getKeyDown(k)) return true;
    return false;
}

// The nearest button whose centre lies in direction `dir` from `from`. Distance across
// the direction counts double, so a button straight ahead wins over a nearer one far to
// the side, and a row of buttons reads as a row.
UiButton* nearestToward(const std::vector<UiButton*>& buttons, UiButton* from, Vec2 dir) {
    Vec2 c = from->gameObject().getComponent<UiRect>()->rect().center();
    UiButton* best = nullptr;
    float bestScore = std::numeric_limits<float>::max();
    for (UiButton* b : buttons) {
        if (b == from) continue;
        Vec2 d = b->gameObject().getComponent<UiRect>()->rect().center() - c;
        float along = d.x * dir.x + d.y * dir.y;
        if (along <= 0.5f) continue;
        float across = std::fabs(d.x * dir.y - d.y * dir.x);
        float score = along + 2.0f * across;
        if (score < bestScore) {
            bestScore = score;
            best = b;
        }
    }
    return best;
}

}  // namespace

bool backKeyDownAnyDevice(const Input& in) { return in.commandDown(commands::kMenuBack); }

UiButton* UiFocus::focused() const {
    GameObject* go = focused_.get();
    return go ? go->getComponent<UiButton>() : nullptr;
}

void UiFocus::focus(UiButton* button) { focused_ = Ref<GameObject>(button ? &button->gameObject() : nullptr); }

void UiFocus::clear() {
    panel_.reset();
    focused_.reset();
    hasFrame_ = false;
}

void UiFocus::step(Engine& engine, const std::vector<UiRect*>& order, const std::vector<int>& parent) {
    hasFrame_ = false;
    // Each element's root, by index: parents come before their children in draw order.
    std::vector<int>& root = rootScratch_;
    root.resize(order.size());
    int front = -1;
    for (size_t i = 0; i < order.size(); ++i) {
        root[i] = parent[i] < 0 ? static_cast<int>(i) : root[static_cast<size_t>(parent[i])];
        if (parent[i] < 0 && isPanel(order[i])) front = static_cast<int>(i);  // later roots lie in front
    }
    if (front < 0) {
        clear();
        return;
    }
    std::vector<UiButton*> buttons;
    UiButton* preferred = nullptr;
    UiButton* back = nullptr;
    for (size_t i = 0; i < order.size(); ++i) {
        if (root[i] != front) continue;
        UiButton* b = usableButton(order[i]);
        if (!b) continue;
        buttons.push_back(b);
        if (b->preferFocus && !preferred) preferred = b;
        if (b->backButton && !back) back = b;
    }
    // A panel that has just come to the front starts on its preferred button, and takes no
    // key in that frame: the press that opened it (Esc pausing a ride) must not also press
    // one of its buttons (Esc resuming).
    bool justOpened = false;
    GameObject& panel = order[static_cast<size_t>(front)]->gameObject();
    if (panel_.get() != &panel) {
        panel_ = Ref<GameObject>(&panel);
        focused_.reset();
        justOpened = true;
    }
    if (buttons.empty()) {
        focused_.reset();
        return;
    }
    UiButton* current = focused();
    bool stillThere = false;
    for (UiButton* b : buttons) stillThere = stillThere || b == current;
    if (!stillThere) current = preferred ? preferred : buttons.front();

    Input* in = engine.findModule<Input>();
    if (in) {
        static const struct {
            std::initializer_list<const char*> keys;
            Vec2 dir;
        } moves[] = {{{"left", "gamepad dpad left", "gamepad stick left"}, {-1, 0}},
                     {{"right", "gamepad dpad right", "gamepad stick right"}, {1, 0}},
                     {{"up", "gamepad dpad up", "gamepad stick up"}, {0, -1}},
                     {{"down", "gamepad dpad down", "gamepad stick down"}, {0, 1}}};
        for (const auto& m : moves)
            if (anyDown(*in, m.keys))
                if (UiButton* next = nearestToward(buttons, current, m.dir)) current = next;
    }
    focus(current);
    frameRect_ = current->gameObject().getComponent<UiRect>()->rect();
    hasFrame_ = true;
    if (!in || justOpened) return;

    // A key bound to an on-screen control of this panel presses that control already.
    auto boundInPanel = [&](const std::string& key) {
        for (UiButton* b : buttons) {
            const std::string& control = b->gameObject().getComponent<UiRect>()->controlName;
            if (control.empty()) continue;
            for (const std::string& k : in->keysFor(control))
                if (k == key) return true;
        }
        return false;
    };
    bool activate = false;
    for (const std::string& k : in->keysFor(commands::kMenuConfirm))
        if (in->getKeyDown(k) && !boundInPanel(k)) activate = true;
    bool goBack = false;
    for (const std::string& k : in->keysFor(commands::kMenuBack))
        if (in->getKeyDown(k) && !boundInPanel(k)) goBack = true;
    // Checked handles: a click may close the panel or load another scene.
    Ref<GameObject> target(&current->gameObject());
    Ref<GameObject> backTarget(back ? &back->gameObject() : nullptr);
    if (activate)
        if (GameObject* go = target.get())
            if (UiButton* b = go->getComponent<UiButton>()) b->click();
    if (goBack)
        if (GameObject* go = backTarget.get())
            if (UiButton* b = go->getComponent<UiButton>()) b->click();
}

void UiFocus::decorate(DrawList& list) const {
    GameObject* go = focused_.get();
    if (!hasFrame_ || !go || !go->activeInHierarchy()) return;
    // After the focused element's last entry, so the frame lies over its picture and text.
    size_t at = list.size();
    for (size_t i = 0; i < list.size(); ++i)
        if (list[i].object == go->name()) at = i + 1;
    const Rect& r = frameRect_;
    const float w = kFrameWidth;
    Rect edges[] = {{r.x - w, r.y - w, r.width + 2 * w, w},
                    {r.x - w, r.y + r.height, r.width + 2 * w, w},
                    {r.x - w, r.y, w, r.height},
                    {r.x + r.width, r.y, w, r.height}};
    std::vector<DrawEntry> frame;
    for (const Rect& e : edges) {
        DrawEntry d;
        d.kind = DrawKind::Box;
        d.rect = e;
        d.clip = {-1e6f, -1e6f, 2e6f, 2e6f};
        d.color = kFrameColor;
        d.object = "focus:" + go->name();
        frame.push_back(d);
    }
    list.insert(list.begin() + static_cast<long>(at), frame.begin(), frame.end());
}

}  // namespace kr
