#include "endless/playerTranslate.h"

#include "endless/endlessmodeControl.h"
#include "endless/endlessmodeGraphics.h"

KR_REGISTER_CLASS(playerTranslate) { KR_FIELDS(childplayer); }

void playerTranslate::frameStep() {
    const auto* ctl = childplayer ? childplayer->getComponent<endlessmodeControl>() : nullptr;
    if (!ctl || !endlessmodeControl::startGame || endlessmodeControl::isdead || ctl->crash || ctl->lapcompleted ||
        !endlessmodeGraphics::idle())
        return;
    transform().translate({0, 0, kRide});
    if (ctl->boostbool) transform().translate({0, 0, kBoost});
}
