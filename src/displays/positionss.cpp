/*
 * Borrows the ranking, mirroring and display rules of positioningText, with its own text angles
 * and the light rider's seat deciding when the place freezes.
 */
#include "displays/positionss.h"

#include "displays/positioningText.h"
#include "platform/core/log.h"
#include "race/race_seat.h"
#include "state/object_names.h"

KR_REGISTER_CLASS(positionss) { KR_FIELDS(positionNo, position, bike1, bike2, bike3, bike4, playerBike, itself); }

void positionss::start() {
    qLeft = kr::Quat::euler(0, 180, 360);
    if (!positionNo) kr::log::warn("positionss on '" + gameObject().name() + "': no number to show");
}

void positionss::frameStep() {
    // Between the two mirroring limits no angle comes back and qLeft keeps its last turn, at first
    // the one set in start.
    if (auto e = positioningText::mirroredEuler(transform().localScale().x, {0, 0, 0}, {0, 180, 0}))
        qLeft = kr::Quat::euler(e->x, e->y, e->z);
    kr::GameObject* lead = kr::find(kr::names::kPlayerBike);
    bool lapDone = kr::race::seat(kr::race::Family::Light, lead).finishing();
    // Only the ranking stops when the rider is finishing; the number is still turned and written
    // below.
    if (!lapDone && itself) {
        using P = positioningText;
        position = P::rank(itself->transform().position().z, {P::worldZ(bike1), P::worldZ(bike2), P::worldZ(bike3),
                                                              P::worldZ(bike4), P::worldZ(playerBike)});
    }
    positioningText::show(positionNo.get(), qLeft, position);
}
