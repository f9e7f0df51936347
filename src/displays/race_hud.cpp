#include "displays/race_hud.h"

#include <string>

#include "platform/audio/audio.h"
#include "platform/core/engine.h"
#include "platform/gui/gui.h"
#include "platform/math/mathf.h"
#include "platform/physics/rigidbody.h"
#include "platform/store/progress_store.h"
#include "platform/ui/ui_button.h"
#include "platform/ui/ui_rect.h"
#include "state/scene_names.h"
#include "state/store_keys.h"

namespace kr::racehud {

Layout layoutFor(float W, float H) {
    Layout l;
    l.dpGrp = {0.02f * W, 0.02f * H, 0.5f * W, 0.5f * W};
    l.grpRect = {0, 0, W, H};
    l.pausePosBtn = {0.93f * W, 0.04f * H, 0.05f * W, 0.05f * W};
    const float dw = 0.8f * W, dh = 0.8f * W * 452.0f / 1020.0f;
    l.pauseDialoguePos = {(W - dw) / 2, (H - dh) / 2, dw, dh};
    l.addtextureRect = {0.125f * W, 0, 0.75f * W, 0.75f * W * 80.0f / 1024.0f};
    l.smallerRect = {0.72f * W, 0.016f * H, 0.12f * W, 0.12f * W * 67.0f / 200.0f};
    l.biggerRect = {0.71f * W, 0.008f * H, 0.14f * W, 0.14f * W * 67.0f / 200.0f};
    return l;
}

int ridersIn(int klevel) { return klevel >= 1 && klevel <= 5 ? 7 - klevel : 0; }

std::string positionText(const int* position, int totalOpp) {
    if (!position) return {};
    return std::to_string(*position) + "/" + std::to_string(totalOpp);
}

int speedFigure(const GameObject* bike) {
    const Rigidbody* rb = bike ? bike->getComponent<Rigidbody>() : nullptr;
    return rb ? static_cast<int>(rb->velocity().magnitude() * 1.5f) : 0;
}

bool soundOn() { return store().getInt(keys::kSoundOff) == 0; }

void setVolume(float v) {
    if (Audio* a = findAudio()) a->setVolume(v);
}

void bank(Run& run, bool flush) {
    run.cash = run.score;
    store().setInt(keys::kCash, run.cash);
    if (flush) store().flush();
}

bool drawRiding(Run& run, const Layout& layout, GuiStyle& labels, const RidingLook& look, int speed) {
    if (run.isdead) return false;
    Gui& g = gui();
    const Rect& screen = layout.grpRect;
    const float W = screen.width, H = screen.height, U = layout.dpGrp.width;
    bool paused = false;
    g.beginGroup(screen);
    g.drawTexture({0.15f * W, 0, 0.7f * W, 0.07f * W}, look.gamebar);
    labels.fontSize = mathf::roundToInt(0.025f * W);
    if (run.startGame) {
        paused =
            look.pauseStyle ? g.button(layout.pausePosBtn, "", *look.pauseStyle) : g.button(layout.pausePosBtn, "");
        g.label({0.48f * W, 0.047f * H, 0.13f * U, 0.13f * U}, std::to_string(speed), labels);
        g.label({0.59f * W, 0.048f * H, 0.1f * U, 0.1f * U}, std::to_string(static_cast<int>(run.distance)) + " m",
                labels);
    }
    labels.fontSize = mathf::roundToInt(0.025f * W);
    g.label({0.38f * W, 0.048f * H, 0.1f * U, 0.1f * U}, std::to_string(run.score), labels);
    g.endGroup();
    return paused;
}

void drawAdvertStrip(const Layout& layout, const Rect& buttonRect, const std::string& texture, const GuiStyle& button) {
    Gui& g = gui();
    g.drawTexture(layout.addtextureRect, texture);
    g.button(buttonRect, "", button);  // its press does nothing: the strip's touch is what counts
}

void showOnlyCard(std::initializer_list<GameObject*> resultCards, GameObject* shown) {
    for (GameObject* c : resultCards)
        if (c && c != shown && c->activeSelf()) c->setActive(false);
    if (shown && !shown->activeSelf()) shown->setActive(true);
}

void leave(Leave how, Run& run, int klevel, bool flushNextRound) {
    ProgressStore& st = store();
    SceneManager& scenes = engine().scenes();
    auto reload = [&] { scenes.load(scenes.activeIndex()); };
    auto backToRoundOne = [&] {
        st.setInt(keys::kKnockOutLevel, 1);
        st.setInt(keys::kScore, 0);
    };
    bank(run, how != Leave::NextRound || flushNextRound);
    switch (how) {
        case Leave::MenuFromPause:
        case Leave::MenuAfterGameOver:
            backToRoundOne();
            if (how == Leave::MenuAfterGameOver) st.setInt(keys::kCashDifference, 0);
            scenes.load(scenes::kMainMenu);
            time::setTimeScale(1);
            break;
        case Leave::MenuAfterWin:
            backToRoundOne();
            scenes.load(scenes::kMainMenu);
            time::setTimeScale(0);  // the menu sets it back to 1 when it starts
            break;
        case Leave::NewGame:
        case Leave::Retry:
        case Leave::Replay:
            backToRoundOne();
            reload();
            time::setTimeScale(1);
            break;
        case Leave::NextRound:
            time::setTimeScale(0);  // the reloaded HUD sets it back to 1 when it starts
            reload();
            st.setInt(keys::kKnockOutLevel, klevel + 1);
            break;
    }
    st.flush();
    if (soundOn()) setVolume(1);
}

bool Pulse::step(float& lastFrameTime, float& deltaTime, float realNow) {
    deltaTime = realNow - lastFrameTime;
    lastFrameTime = realNow;
    adder += deltaTime;
    if (adder <= 0.5f) return false;
    adder = 0;
    return true;
}

Rect Pulse::next(const Layout& layout) {
    Rect r = resize ? layout.biggerRect : layout.smallerRect;
    resize = !resize;
    return r;
}

void CardPress::releaseAll() {
    for (Grown& g : grown_) {
        if (!g.rect) continue;
        g.rect->anchoredPosition = g.anchoredPosition;
        g.rect->sizeDelta = g.sizeDelta;
    }
    grown_.clear();
}

void CardPress::step(std::initializer_list<GameObject*> cards) {
    releaseAll();
    GameObject* card = nullptr;
    for (GameObject* c : cards)
        if (c && c->activeInHierarchy()) card = c;
    if (!card) return;
    for (UiButton* b : card->getComponentsInChildren<UiButton>()) {
        auto* r = b->gameObject().getComponent<UiRect>();
        if (!r || !b->pressedLook()) continue;
        grown_.push_back({Ref<UiRect>(r), r->anchoredPosition, r->sizeDelta});
        const Rect now = r->rect();
        const Vec2 d{kGrowth * now.width, kGrowth * now.height};
        r->sizeDelta = r->sizeDelta + d;
        // Keep the centre where it was, whatever the pivot.
        r->anchoredPosition = r->anchoredPosition - Vec2{(0.5f - r->pivot.x) * d.x, (0.5f - r->pivot.y) * d.y};
    }
}

}  // namespace kr::racehud
