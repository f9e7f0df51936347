/*
 * Gives the rival's body a forward impulse each frame, using a push that start fixes from the
 * scene value and the knockout round.
 */
#include "race/opponentTranslate.h"

#include "platform/physics/rigidbody.h"
#include "platform/store/progress_store.h"
#include "race/opponentControl.h"
#include "race/race_seat.h"
#include "state/store_keys.h"

KR_REGISTER_CLASS(opponentTranslate) { KR_FIELDS(dir, player, childplayer, level, translatespeed); }

float opponentTranslate::levelBonus(int round) {
    if (round >= 5) return 500;
    if (round >= 2) return 100.0f * static_cast<float>(round);
    return 0;
}

void opponentTranslate::start() {
    auto* st = kr::engine().findModule<kr::ProgressStore>();
    level = st ? st->getInt(kr::keys::kKnockOutLevel) : 0;
    // A base of 300 in round 3 becomes 600; without a store the level is 0 and adds nothing.
    translatespeed += levelBonus(level);
}

void opponentTranslate::frameStep() {
    if (!kr::race::seat(kr::race::Family::Heavy).startGame || !childplayer) return;
    const auto* rival = childplayer->getComponent<opponentControl>();
    if (rival && (rival->crashed || rival->lapComplete)) return;
    auto* body = childplayer->getComponent<kr::Rigidbody>();
    if (!body) return;
    // Frame time scales the impulse, keeping the push per second independent of frame rate.
    body->addForce(kr::Vec3(0, 0, 1) * kr::time::deltaTime() * translatespeed, kr::ForceMode::Impulse);
}
