/*
 * Each frame step takes the rival's `crashed` and `playerCrashed` flags from its `controls` and
 * turns them into a ride step, a slide step or a standstill.
 */
#include "endless/fatguyTranslate.h"

#include "endless/controls.h"
#include "endless/endless_seat.h"
#include "endless/endlessmodeGraphics.h"

KR_REGISTER_CLASS(fatguyTranslate) { KR_FIELDS(childplayer, start); }

void fatguyTranslate::frameStep() {
    start = kr::endless::seat().startGame;
    const auto* rider = childplayer ? childplayer->getComponent<controls>() : nullptr;
    if (!rider) return;
    if (!rider->crashed && start && endlessmodeGraphics::idle()) {
        // With `playerCrashed` set, an upright rival holds its place.
        if (!rider->playerCrashed) transform().translate({0, 0, kRide});
    } else if (rider->crashed) {
        transform().translate({0, 0, kSlide});
    }
}
