#include "race/tallguyboost.h"

#include "endless/endlessTallguyControl.h"
#include "endless/endlessmodeGraphics.h"
#include "race/boostControl.h"
#include "state/run_states.h"
#include "state/scene_names.h"

KR_REGISTER_CLASS(tallguyboost) {
    KR_FIELDS(runBoost, booster, boostempty, startboost);
}

kr::Rect tallguyboost::endlessRect(float w, float h) {
    kr::Rect r = boostControl::normalRect(w, h);
    r.y = endlessTallguyControl::areasFor(w, h).stunt.y - kEndlessGap * h - r.height;
    return r;
}

void tallguyboost::start() {
    const kr::Screen& s = kr::engine().screen();
    const float w = static_cast<float>(s.width()), h = static_cast<float>(s.height());
    boostRect = kr::scenes::activeIs(kr::scenes::kHeavybikeGame) ? endlessRect(w, h) : boostControl::normalRect(w, h);
    startboost = false;
    booster = false;
}

bool tallguyboost::shown() const {
    if (!kr::scenes::activeIs(kr::scenes::kHeavybikeGame)) return false;
    const auto* rider = gameObject().getComponent<endlessTallguyControl>();
    return rider && !rider->crash && endlessTallguyControl::startGame && !endlessTallguyControl::isdead &&
           endlessmodeGraphics::gameMode == kr::runstate::kIdle;
}

void tallguyboost::onGui() {
    if (!shown()) return;
    kr::Gui& g = kr::gui();
    g.setDepth(0);
    g.button(boostRect, "", booststyle);
}
