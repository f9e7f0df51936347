#include "endless/playerTranslate.h"

#include "endless/endless_seat.h"
#include "endless/endlessmodeGraphics.h"

KR_REGISTER_CLASS(playerTranslate) { KR_FIELDS(childplayer); }

void playerTranslate::frameStep() {
    // The light rider's root: the heavy bike rides by `translate`.
    const kr::endless::Seat s = kr::endless::seat(kr::endless::Family::Light, childplayer.get());
    if (!s.riding() || s.finished() || !endlessmodeGraphics::idle()) return;
    transform().translate({0, 0, kRide});
    if (s.rider->boostbool) transform().translate({0, 0, kBoost});
}
