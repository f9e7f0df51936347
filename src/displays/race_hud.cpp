/*
 * Lays out the race HUD, words the results, draws the riding bar, swaps the result cards and
 * carries a run's outcome into the next scene. Callers own the Run and the Layout and pass them
 * in, while Pulse, CardPress and DownSign remember earlier steps and compare the present one with
 * them. drawRiding only reports a press on the pause button and leaves the pausing to its caller.
 * leave banks the score before it resets stored progress, loads a scene and sets the time scale.
 */
#include "displays/race_hud.h"

#include <algorithm>
#include <string>
#include <utility>

#include "displays/Common.h"
#include "frontend/LanguageManager.h"
#include "race/opponentControl.h"
#include "race/opponentControls.h"

#include "platform/audio/audio.h"
#include "platform/core/engine.h"
#include "platform/gui/gui.h"
#include "platform/math/mathf.h"
#include "platform/physics/rigidbody.h"
#include "platform/store/progress_store.h"
#include "platform/ui/ui_button.h"
#include "platform/ui/ui_rect.h"
#include "state/race_signs.h"
#include "state/round_lines.h"
#include "state/scene_names.h"
#include "state/store_keys.h"

namespace kr::racehud {

// Heights of pictures are derived from their widths to keep the proportions on any screen. At W =
// 1000 and H = 600 the dialogue is 800 wide and 800 * 452 / 1020, about 354.5, high, and is then
// centred.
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

// One rider fewer each round: 6 in round 1, 2 in round 5, and 0 outside those rounds.
int ridersIn(int klevel) { return klevel >= 1 && klevel <= 5 ? 7 - klevel : 0; }

std::string positionText(const int* position, int totalOpp) {
    if (!position) return {};
    return std::to_string(*position) + "/" + std::to_string(totalOpp);
}

// 0 stands for no known place; standingLine returns no text when its pattern needs a place and
// gets 0.
int placeOf(const GameObject* bike) {
    const Common* c = bike ? bike->getComponent<Common>() : nullptr;
    return c ? c->position : 0;
}

std::string ordinal(int n) {
    const int tens = n % 100, units = n % 10;
    // The tens are tested first because 11 to 13 break the units rule: 21 gives "21st" but 111
    // gives "111th".
    const char* suffix = tens >= 11 && tens <= 13 ? "th"
                         : units == 1             ? "st"
                         : units == 2             ? "nd"
                         : units == 3             ? "rd"
                                                  : "th";
    return std::to_string(n) + suffix;
}

namespace {

const roundlines::Words& wordsFor(Standing standing) {
    switch (standing) {
        case Standing::Through:
            return roundlines::kThrough;
        case Standing::LastOut:
            return roundlines::kLastOut;
        case Standing::CrashedOut:
            return roundlines::kCrashedOut;
        case Standing::Champion:
            break;
    }
    return roundlines::kChampion;
}

// Each "%X" of `pattern` replaced by its value; other text kept as it stands.
std::string fill(const std::string& pattern, std::initializer_list<std::pair<char, std::string>> values) {
    std::string out;
    for (size_t i = 0; i < pattern.size(); ++i) {
        // An unknown letter after "%", or a "%" at the very end, is copied as it stands. Inserted
        // values are not scanned again.
        if (pattern[i] == '%' && i + 1 < pattern.size()) {
            auto v =
                std::find_if(values.begin(), values.end(), [&](const auto& p) { return p.first == pattern[i + 1]; });
            if (v != values.end()) {
                out += v->second;
                ++i;
                continue;
            }
        }
        out += pattern[i];
    }
    return out;
}

}  // namespace

std::string standingLine(Standing standing, int round, int place, int riders, bool chinese) {
    const roundlines::Words& words = wordsFor(standing);
    const std::string pattern = chinese ? words.chinese : words.english;
    auto names = [&pattern](const char* key) { return pattern.find(key) != std::string::npos; };
    // A line that names a missing figure is dropped whole, but a pattern that does not use the
    // figure is still shown. %K needs the rider count too, as it is that count less one.
    if ((names("%P") && place <= 0) || ((names("%T") || names("%K")) && riders <= 0)) return {};
    // For round 2, place 3 and 5 riders, %N gives 3, %K gives 4 and %P gives "3rd" in English but
    // a bare "3" in Chinese.
    return fill(pattern, {{'R', std::to_string(round)},
                          {'N', std::to_string(round + 1)},
                          {'P', chinese ? std::to_string(place) : ordinal(place)},
                          {'T', std::to_string(riders)},
                          {'K', std::to_string(riders - 1)}});
}

int speedFigure(const GameObject* bike) {
    const Rigidbody* rb = bike ? bike->getComponent<Rigidbody>() : nullptr;
    // The fraction is cut off, not rounded: a velocity of 20.5 gives 30.75 and shows 30. The whole
    // vector counts, so vertical movement adds to the figure.
    return rb ? static_cast<int>(rb->velocity().magnitude() * 1.5f) : 0;
}

bool soundOn() { return store().getInt(keys::kSoundOff) == 0; }

void setVolume(float v) {
    if (Audio* a = findAudio()) a->setVolume(v);
}

void bank(Run& run, bool flush) {
    // Replaces the cash instead of adding to it, so banking the same score twice changes nothing.
    run.cash = run.score;
    store().setInt(keys::kCash, run.cash);
    if (flush) store().flush();
}

bool drawRiding(Run& run, const Layout& layout, GuiStyle& labels, const RidingLook& look, int speed) {
    // Leaves before beginGroup, so each group that is opened is also closed.
    if (run.isdead) return false;
    Gui& g = gui();
    const Rect& screen = layout.grpRect;
    const float W = screen.width, H = screen.height, U = layout.dpGrp.width;
    bool paused = false;
    g.beginGroup(screen);
    g.drawTexture({0.15f * W, 0, 0.7f * W, 0.07f * W}, look.gamebar);
    labels.fontSize = mathf::roundToInt(0.025f * W);
    // Before the start only the bar and the score are drawn; with no pause button on screen, the
    // result stays false.
    if (run.startGame) {
        paused =
            look.pauseStyle ? g.button(layout.pausePosBtn, "", *look.pauseStyle) : g.button(layout.pausePosBtn, "");
        g.label({0.48f * W, 0.047f * H, 0.13f * U, 0.13f * U}, std::to_string(speed), labels);
        g.label({0.59f * W, 0.048f * H, 0.1f * U, 0.1f * U}, std::to_string(static_cast<int>(run.distance)) + " m",
                labels);
    }
    labels.fontSize = mathf::roundToInt(0.025f * W);
    g.label({0.38f * W, 0.048f * H, 0.1f * U, 0.1f * U}, std::to_string(run.score), labels);
    if (run.startGame && look.downSign) look.downSign->draw(W, H);
    g.endGroup();
    return paused;
}

void drawAdvertStrip(const Layout& layout, const Rect& buttonRect, const std::string& texture, const GuiStyle& button) {
    Gui& g = gui();
    g.drawTexture(layout.addtextureRect, texture);
    g.button(buttonRect, "", button);  // its press does nothing: the strip's touch is what counts
}

// With a null `shown` every listed card is hidden. The activeSelf tests keep setActive to real
// changes, so this can be called on each pass.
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
    // Must come before backToRoundOne, so that the cash is stored ahead of the progress reset.
    // Without the early flush the cash is written out by the flush at the end.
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
            // Stored after the reload is requested, so a HUD that reads the round at its start
            // sees the new one only if the load waits until this function returns.
            st.setInt(keys::kKnockOutLevel, klevel + 1);
            break;
    }
    st.flush();
    if (soundOn()) setVolume(1);
}

// The caller holds the two clock values. Steps of 0.2 s add up to 0.2, 0.4 and 0.6, so the third
// returns true. The excess is dropped, and a long gap between calls gives one true, not several.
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
    // Each call flips the size, so how often the caller asks sets the rhythm.
    resize = !resize;
    return r;
}

void CardPress::releaseAll() {
    for (Grown& g : grown_) {
        // The reference is empty if the button has gone since it was grown.
        if (!g.rect) continue;
        g.rect->anchoredPosition = g.anchoredPosition;
        g.rect->sizeDelta = g.sizeDelta;
    }
    grown_.clear();
}

void CardPress::step(std::initializer_list<GameObject*> cards) {
    // Restores the made sizes before measuring; otherwise a button held down would grow further on
    // every step.
    releaseAll();
    GameObject* card = nullptr;
    // If several cards are active, the last in the list wins.
    for (GameObject* c : cards)
        if (c && c->activeInHierarchy()) card = c;
    if (!card) return;
    for (UiButton* b : card->getComponentsInChildren<UiButton>()) {
        auto* r = b->gameObject().getComponent<UiRect>();
        if (!r || !b->pressedLook()) continue;
        grown_.push_back({Ref<UiRect>(r), r->anchoredPosition, r->sizeDelta});
        const Rect now = r->rect();
        const Vec2 d{kGrowth * now.width, kGrowth * now.height};
        // With d.x = 10, a pivot at the left edge (0) moves the anchor by -5, one at the right
        // edge (1) by +5, and a centred pivot not at all.
        r->sizeDelta = r->sizeDelta + d;
        // Keep the centre where it was, whatever the pivot.
        r->anchoredPosition = r->anchoredPosition - Vec2{(0.5f - r->pivot.x) * d.x, (0.5f - r->pivot.y) * d.y};
    }
}

namespace {

// A rival is down while its controller says so: the light rivals' or the heavy ones'.
bool rivalDown(const GameObject* rival) {
    // A rival that has been switched off does not count as down, whatever its controller last
    // said.
    if (!rival || !rival->activeInHierarchy()) return false;
    if (const auto* light = rival->getComponent<opponentControls>()) return light->crashed;
    const auto* heavy = rival->getComponent<opponentControl>();
    return heavy && heavy->crashed;
}

int rivalsDownOf(const GameObject* bike) {
    const Common* c = bike ? bike->getComponent<Common>() : nullptr;
    if (!c) return 0;
    int n = 0;
    for (const Ref<GameObject>* r : {&c->bike1, &c->bike2, &c->bike3, &c->bike4, &c->bike5}) n += rivalDown(r->get());
    return n;
}

}  // namespace

// Signs answer to changes, not states: rivals down going from 1 to 2 gives a sign, staying at 2 or
// dropping to 1 gives none. The rider's own fall wins when both happen in one step.
DownSign::Kind DownSign::signFor(int rivalsDownBefore, int rivalsDownNow, bool riderDownBefore, bool riderDownNow) {
    if (riderDownNow && !riderDownBefore) return Kind::RiderDown;
    if (rivalsDownNow > rivalsDownBefore) return Kind::RivalDown;
    return Kind::None;
}

std::string DownSign::text(Kind kind, bool chinese) {
    if (kind == Kind::None) return {};
    const racesigns::Words& w = kind == Kind::RiderDown ? racesigns::kRiderDown : racesigns::kRivalDown;
    return chinese ? w.chinese : w.english;
}

void DownSign::step(const GameObject* bike, bool riderDown) {
    const int rivals = rivalsDownOf(bike);
    // A new fall replaces the sign on show and restarts its full time; the clock runs down only on
    // steps without one.
    if (Kind k = signFor(rivalsDown_, rivals, riderDown_, riderDown); k != Kind::None) {
        kind_ = k;
        left_ = racesigns::kShowFor;
    } else if (kind_ != Kind::None) {
        left_ -= time::deltaTime();
        if (left_ <= 0) kind_ = Kind::None;
    }
    // Stored after the comparison, and on every step, so that each fall is announced once.
    rivalsDown_ = rivals;
    riderDown_ = riderDown;
}

// The shadow offset follows the width but never drops under 2 pixels: 3.84 at 1920 wide, 2 at 1000
// or less. The dark copy has to be drawn first to lie beneath the coloured words.
void DownSign::draw(float W, float H) const {
    if (kind_ == Kind::None) return;
    GuiStyle style("raceDownSign");
    style.fontSize = mathf::roundToInt(0.045f * W);
    style.bold = true;
    style.alignment = TextAnchor::MiddleCenter;
    const Rect r{0.25f * W, 0.15f * H, 0.5f * W, 0.1f * H};
    const std::string words = text(kind_, LanguageManager::mLanguage == Language::Chinese);
    // A dark copy a little down and right keeps the words readable on the bright road.
    const float shadow = std::max(2.0f, 0.002f * W);
    style.normal.textColor = {0, 0, 0, 0.75f};
    gui().label({r.x + shadow, r.y + shadow, r.width, r.height}, words, style);
    style.normal.textColor =
        kind_ == Kind::RiderDown ? Color{1.0f, 0.35f, 0.25f, 1.0f} : Color{1.0f, 0.85f, 0.2f, 1.0f};
    gui().label(r, words, style);
}

}  // namespace kr::racehud
