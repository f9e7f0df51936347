/*
 * Runs the boost button and its charge meter in the new-environment scene; elsewhere no charge is
 * earned or spent. The physics step turns touches into startboost, and the frame step acts on it:
 * while it is false, distance ridden earns charges, and while it is true, each full second spends
 * one and keeps PlayerControl's boostbool on. The GUI step draws the button and keeps its
 * rectangle known to the input model. Start must run first, as it finds the PlayerControl the
 * other steps drive.
 */
#include "race/boostControl.h"

#include <algorithm>

#include "displays/styleGui.h"
#include "platform/gui/gui.h"
#include "platform/input/input.h"
#include "race/PlayerControl.h"
#include "race/boost_meter.h"
#include "race/race_control_label.h"
#include "state/control_names.h"
#include "state/run_states.h"
#include "state/scene_names.h"

KR_REGISTER_CLASS(boostControl) {
    KR_FIELDS(runBoost, booster, totalDistance, boostDistance, currentDistance, boost10, boost9, boost8, boost7, boost6,
              boost5, boost4, boost3, boost2, boost1, boostempty, startboost, boosterOnce, script, timer);
    KR_CALLS(empty);
}

namespace {
bool inNewEnv() { return kr::scenes::activeIs(kr::scenes::kSceneNewEnv); }
}  // namespace

kr::Rect boostControl::normalRect(float w, float h) { return {0.022f * w, 0.56f * h, 0.12f * w, 0.12f * w}; }
// Larger than the normal form on all sides, so a thumb near the edge stays on the button once it
// is held. On a 1000 by 500 screen the normal square spans x 22 to 142 and y 280 to 400, the
// pressed one x 12 to 152 and y 275 to 415.
kr::Rect boostControl::pressedRect(float w, float h) { return {0.012f * w, 0.55f * h, 0.14f * w, 0.14f * w}; }

const std::string* boostControl::picture(int charges) const { return &kr::race::meterPicture(*this, charges); }

int boostControl::level() const { return kr::race::meterLevel(*this); }

// The picture is the only record of the charge written here, so changing the background by other
// means changes the meter too.
void boostControl::setLevel(int charges) { booststyle.normal.background = *picture(charges); }

void boostControl::start() {
    const kr::Screen& s = kr::engine().screen();
    boostRect = normalRect(static_cast<float>(s.width()), static_cast<float>(s.height()));
    if (inNewEnv()) script = gameObject().getComponent<PlayerControl>();
    startboost = false;
    boosterOnce = true;
    float z = transform().position().z;
    boostDistance = z + kFirstMark;
    currentDistance = z;
    booster = false;
}

bool boostControl::riding() const {
    // The null test on script comes first; code that runs after riding() returned true relies on
    // it and uses script directly.
    return script && PlayerControl::startGame && !PlayerControl::isdead && !script->lapCompletebool;
}

void boostControl::effects(bool on) {
    if (!script) return;
    if (script->shiftParticle) script->shiftParticle->setActive(on);
    if (script->shiftParticle2) script->shiftParticle2->setActive(on);
}

void boostControl::rearmMark() {
    // Measures the next mark from where the rider is now, so distance already ridden towards a
    // charge is dropped.
    float z = transform().position().z;
    boostDistance = z + kMarkEvery;
    currentDistance = z;
}

void boostControl::stopBoosting() {
    if (script) script->boostbool = script->oneWheel = false;
    effects(false);
    startboost = false;
    // The second counted so far belonged to this hold: the next hold waits its own full
    // second before it spends a charge.
    timer = 0;
    rearmMark();
}

void boostControl::frameStep() {
    if (!inNewEnv() || !riding()) return;
    currentDistance = transform().position().z;
    if (!startboost) {
        script->boostbool = script->oneWheel = false;
        effects(false);
        // A charge is earned only on a frame whose position falls inside the window past the mark.
        // The next mark then counts from that position, and the meter stops at 10.
        if (currentDistance >= boostDistance && currentDistance <= boostDistance + kMarkWindow) {
            boostDistance = transform().position().z + kMarkEvery;
            setLevel(std::min(level() + 1, 10));
        }
        return;
    }
    // The boost starts after the first full second of holding, not at the touch. From 3 charges, a
    // steady hold leaves 2 after one second and 1 after two.
    timer += kr::time::deltaTime();
    if (timer < 1) return;
    timer = 0;
    int l = level();
    if (l == 0) {
        script->boostbool = script->oneWheel = false;
        effects(false);
    } else {
        setLevel(l - 1);
        script->boostbool = true;
        // That was the last charge, so empty() is queued to end the hold and set a new distance
        // mark.
        if (l == 1) invoke("empty", 0.25f);
    }
}

void boostControl::empty() {
    // Runs from a timer, outside the checks of the frame step, so it tests the scene and script
    // again.
    if (inNewEnv() && script) {
        script->boostbool = script->oneWheel = false;
        effects(false);
    }
    startboost = false;
    rearmMark();
}

void boostControl::fixedStep() {
    if (!inNewEnv() || !riding() || script->crash) return;
    kr::Input* in = kr::engine().findModule<kr::Input>();
    if (!in || in->touchCount() == 0) return;  // no finger: the charge goes on undisturbed
    const kr::Screen& s = kr::engine().screen();
    float w = static_cast<float>(s.width()), h = static_cast<float>(s.height());
    // Any finger on the button holds it: the other thumb striking, or lifting from a
    // blow, must not stop the boost. With no finger left on it, it stops.
    bool onButton = false, lifted = false;
    for (const kr::Touch& t : in->touches()) {
        // A finger that is just lifting no longer holds the button, even if it lifts on top of it.
        if (t.ending()) {
            lifted = true;
        } else if (boostRect.contains({t.position.x, h - t.position.y})) {
            onButton = true;
        }
    }
    if (!onButton) {
        stopBoosting();
        if (lifted) boostRect = normalRect(w, h);
        return;
    }
    // An empty meter refuses the hold: the button keeps its normal size and startboost stays off,
    // which lets the frame step go back to earning charges.
    if (booststyle.normal.background == boostempty) {
        script->boostbool = script->oneWheel = false;
        effects(false);
        boostRect = normalRect(w, h);
        startboost = false;
    } else {
        boostRect = pressedRect(w, h);
        startboost = true;
    }
}

void boostControl::onGui() {
    kr::Gui& g = kr::gui();
    const bool shown = inNewEnv() && riding() && !script->crash && styleGui::gameMode == kr::runstate::kIdle;
    if (g.event() == kr::GuiEvent::Layout) {
        // Registered while drawn, so the boost key holds the button as a thumb would.
        if (kr::Input* in = kr::engine().findModule<kr::Input>()) {
            if (shown)
                in->registerControl(kr::scenes::kBoostButton, boostRect, this);
            else if (in->controlRect(kr::scenes::kBoostButton))
                in->unregisterControl(kr::scenes::kBoostButton);
        }
    }
    // Must come after the layout step above, which drops the control's registration when the
    // button is hidden.
    if (!shown) return;
    g.button(boostRect, "", booststyle);
    kr::race::drawControlLabel(g, boostRect, kr::scenes::kBoostButton);
}
