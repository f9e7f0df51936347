#include "race/tallguyboost.h"

#include "endless/endlessTallguyControl.h"
#include "endless/endlessmodeGraphics.h"
#include "race/boostControl.h"
#include "state/run_states.h"
#include "state/scene_names.h"

KR_REGISTER_CLASS(tallguyboost) {
    KR_FIELDS(runBoost, booster, boostempty, startboost);
}

void tallguyboost::start() {
    const kr::Screen& s = kr::engine().screen();
    boostRect = boostControl::normalRect(static_cast<float>(s.width()), static_cast<float>(s.height()));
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
