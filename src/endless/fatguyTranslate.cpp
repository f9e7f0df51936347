/*
 * Each frame step copies the start flag from the heavy or light controller, then moves this object
 * according to the fall flags on the child's controls component; without that component it stays
 * put.
 */
#include "endless/fatguyTranslate.h"

#include "endless/controls.h"
#include "endless/endless_rider_view.h"
#include "endless/endlessTallguyControl.h"
#include "endless/endlessmodeControl.h"

KR_REGISTER_CLASS(fatguyTranslate) { KR_FIELDS(childplayer, start); }

void fatguyTranslate::frameStep() {
    start = kr::endless::heavyScene() ? endlessTallguyControl::startGame : endlessmodeControl::startGame;
    const auto* rider = childplayer ? childplayer->getComponent<controls>() : nullptr;
    if (!rider) return;
    if (!rider->crashed && start && kr::endless::hudIdle()) {
        // playerCrashed holds back only a rival still riding; one that is down takes the slide
        // branch instead.
        if (!rider->playerCrashed) transform().translate({0, 0, kRide});
    } else if (rider->crashed) {
        transform().translate({0, 0, kSlide});
    }
}
