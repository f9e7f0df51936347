#include "race/tallguyboost.h"

#include <algorithm>

#include "displays/graphicsStyle.h"
#include "endless/endlessTallguyControl.h"
#include "endless/endlessmodeGraphics.h"
#include "platform/gui/gui.h"
#include "platform/input/input.h"
#include "race/boostControl.h"
#include "race/boost_meter.h"
#include "race/race_control_label.h"
#include "race/tallguyControls.h"
#include "state/control_names.h"
#include "state/run_states.h"
#include "state/scene_names.h"

KR_REGISTER_CLASS(tallguyboost) {
    KR_FIELDS(runBoost, booster, totalDistance, boostDistance, currentDistance, boost10, boost9, boost8, boost7, boost6,
              boost5, boost4, boost3, boost2, boost1, boostempty, startboost, boosterOnce, script, timer);
    KR_CALLS(empty);
}

namespace {
bool inRace() { return kr::scenes::activeIs(kr::scenes::kHeavyBikeEnvoirment); }
bool inHeavyEndless() { return kr::scenes::activeIs(kr::scenes::kHeavybikeGame); }

// The heavy endless rider's state the button is drawn over in "heavybikeGame".
bool heavyEndlessButtonShown(const kr::GameObject& self) {
    const auto* rider = self.getComponent<endlessTallguyControl>();
    return rider && !rider->crash && endlessTallguyControl::startGame && !endlessTallguyControl::isdead &&
           endlessmodeGraphics::gameMode == kr::runstate::kIdle;
}
}  // namespace

const std::string* tallguyboost::picture(int charges) const { return &kr::race::meterPicture(*this, charges); }

int tallguyboost::level() const { return kr::race::meterLevel(*this); }

void tallguyboost::setLevel(int charges) { booststyle.normal.background = *picture(charges); }

kr::Rect tallguyboost::endlessRect(float w, float h) {
    kr::Rect r = boostControl::normalRect(w, h);
    r.y = endlessTallguyControl::areasFor(w, h).stunt.y - kEndlessGap * h - r.height;
    return r;
}

void tallguyboost::start() {
    const kr::Screen& s = kr::engine().screen();
    const float w = static_cast<float>(s.width()), h = static_cast<float>(s.height());
    boostRect = inHeavyEndless() ? endlessRect(w, h) : boostControl::normalRect(w, h);
    script = gameObject().getComponent<tallguyControls>();
    startboost = false;
    boosterOnce = true;
    const float z = transform().position().z;
    boostDistance = z + kFirstMark;
    currentDistance = z;
    booster = false;
}

// No finish test: the tall rider's meter runs on through the gate.
bool tallguyboost::charging() const { return script && tallguyControls::startGame && !tallguyControls::isdead; }

void tallguyboost::effects(bool on) {
    if (!script) return;
    if (script->shiftParticle) script->shiftParticle->setActive(on);
    if (script->shiftParticle2) script->shiftParticle2->setActive(on);
}

void tallguyboost::rearmMark() {
    const float z = transform().position().z;
    boostDistance = z + kMarkEvery;
    currentDistance = z;
}

void tallguyboost::stopBoosting() {
    tallguyControls::boostbool = false;
    if (script) script->oneWheel = false;
    effects(false);
    startboost = false;
    timer = 0;  // as on the light bike: the next hold waits its own full second
    rearmMark();
}

void tallguyboost::frameStep() {
    if (!inRace() || !charging()) return;
    currentDistance = transform().position().z;
    if (!startboost) {
        tallguyControls::boostbool = script->oneWheel = false;
        effects(false);
        if (currentDistance >= boostDistance && currentDistance <= boostDistance + kMarkWindow) {
            boostDistance = transform().position().z + kMarkEvery;
            setLevel(std::min(level() + 1, 10));
        }
        return;
    }
    timer += kr::time::deltaTime();
    if (timer < 1) return;
    timer = 0;
    const int l = level();
    if (l == 0) {
        tallguyControls::boostbool = script->oneWheel = false;
        effects(false);
    } else {
        setLevel(l - 1);
        tallguyControls::boostbool = true;
        if (l == 1) invoke("empty", 0.25f);
    }
}

void tallguyboost::empty() {
    if (inRace() && script) {
        tallguyControls::boostbool = script->oneWheel = false;
        effects(false);
    }
    startboost = false;
    rearmMark();
}

void tallguyboost::fixedStep() {
    if (!inRace() || !charging() || script->crash) return;
    kr::Input* in = kr::engine().findModule<kr::Input>();
    if (!in || in->touchCount() == 0) {
        // The finger may have lifted in a frame with no physics step: a spending meter with
        // no finger on it is let go, or it would spend on to empty.
        if (startboost) stopBoosting();
        return;  // otherwise the charge goes on undisturbed
    }
    const kr::Screen& s = kr::engine().screen();
    const float w = static_cast<float>(s.width()), h = static_cast<float>(s.height());
    // Any finger on the button holds it, as on the light bike; a lifted finger counts as one
    // off the button.
    bool onButton = false;
    for (const kr::Touch& t : in->touches())
        if (!t.ending() && boostRect.contains({t.position.x, h - t.position.y})) onButton = true;
    if (!onButton) {
        stopBoosting();
        boostRect = boostControl::normalRect(w, h);
        return;
    }
    if (booststyle.normal.background == boostempty) {
        tallguyControls::boostbool = script->oneWheel = false;
        effects(false);
        boostRect = boostControl::normalRect(w, h);
        startboost = false;
    } else {
        boostRect = boostControl::pressedRect(w, h);
        startboost = true;
    }
}

bool tallguyboost::buttonShown() const {
    if (inHeavyEndless()) return heavyEndlessButtonShown(gameObject());
    return inRace() && charging() && !script->crash && graphicsStyle::gameMode == kr::runstate::kIdle;
}

void tallguyboost::onGui() {
    kr::Gui& g = kr::gui();
    const bool shown = buttonShown();
    // In the race the boost key holds the button as a thumb would; in "heavybikeGame" the
    // meter never fills, so the button is only shown there.
    const bool live = shown && inRace();
    if (g.event() == kr::GuiEvent::Layout) {
        if (kr::Input* in = kr::engine().findModule<kr::Input>()) {
            if (live)
                in->registerControl(kr::scenes::kBoostButton, boostRect, this);
            else if (inRace() && in->controlRect(kr::scenes::kBoostButton))
                in->unregisterControl(kr::scenes::kBoostButton);
        }
    }
    if (!shown) return;
    g.setDepth(0);
    g.button(boostRect, "", booststyle);
    if (live) kr::race::drawControlLabel(g, boostRect, kr::scenes::kBoostButton);
}
