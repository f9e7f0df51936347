/*
 * Turns the tall rider's contacts with rivals into points in two stages. A contact during a blow
 * pays the hit bonus, stores the rival in oppo and schedules crashed or crashed1. That timed call
 * copies the rival's state into oppoCrashed, and the next frame step pays the knock-down bonus
 * from it. Latches in the rider's class-wide values and opponentCrashedonce keep one blow from
 * paying repeatedly.
 */
#include "race/score.h"

#include "displays/pop_up.h"
#include "endless/Opponentendless.h"
#include "endless/controls.h"
#include "endless/endlessTallguyControl.h"
#include "endless/endless_seat.h"
#include "endless/rider_rig.h"
#include "platform/physics/collider.h"
#include "race/opponentControl.h"
#include "race/race_seat.h"
#include "state/money.h"
#include "state/object_names.h"
#include "state/scene_names.h"

KR_REGISTER_CLASS(score) {
    KR_FIELDS(opponentCrashedonce, player, kick, punch, kicksound, punchsound, oppoCrashed, oppo, scorePop, scoring);
    KR_CALLS(crashed, crashed1);
}

namespace {
using Rig = kr::RiderRig;
namespace sc = kr::scenes;

constexpr const char* kEventPoint = "eventPoint";  // the probes' origin on a rider: never a hit

bool has(const std::string& s, const char* part) { return s.find(part) != std::string::npos; }

// The heavy race scenes: the seat is the tall rider's.
bool raceLevel() { return kr::race::sceneFamily() == kr::race::Family::Heavy; }
// The heavy endless scenes: the seat is the heavy family's.
bool endlessLevel() { return kr::endless::sceneFamily() == kr::endless::Family::Heavy; }
}  // namespace

bool score::touchesRival(const kr::GameObject& other) {
    // Tested first, because the later tests could still accept the probe by its tag.
    if (other.name() == kEventPoint) return false;
    return has(other.tag(), kr::tags::kAttack) || has(other.tag(), kr::tags::kOpponentBody) ||
           other.tag() == kr::tags::kOpponent || has(other.name(), kr::names::kOpponent);
}

void score::start() { opponentCrashedonce = true; }

void score::blowSound() const {
    if (!player) return;
    Rig r(*player, player.get());
    // The clip that is playing tells which blow landed; the kick is asked first, and with neither
    // playing there is no sound.
    if (r.clipPlaying(kick))
        r.playOneShot(kicksound);
    else if (r.clipPlaying(punch))
        r.playOneShot(punchsound);
}

void score::onContactBegin(const kr::Collision& c) {
    if (!c.gameObject || !player || !touchesRival(*c.gameObject)) return;
    if (raceLevel()) {
        const kr::race::Seat s = kr::race::seat(player.get());
        if (!s.attacking()) return;
        // The latch limits a blow that touches several colliders to one payment of 100.
        if (s.hitBonus) {
            blowSound();
            s.score = kr::money::add(s.score, kRaceHit);
            s.hitBonus = false;
        }
        // Armed or not: the rival touched last is the one looked at.
        oppo = kr::Ref<kr::GameObject>(c.gameObject);
        invoke("crashed", kLookAgain);
    } else if (endlessLevel()) {
        const kr::endless::Seat s = kr::endless::seat(player.get());
        if (!s.attacking()) return;
        // The hit bonus's latch is the heavy rider's own; the light rider has none.
        if (endlessTallguyControl::playAnimationOnce) {
            blowSound();
            s.score += kEndlessHit;
            kr::display::popUp(scorePop, "+50", player->transform().position() + kr::Vec3(-1, 3, 8));
            endlessTallguyControl::playAnimationOnce = false;
        }
        oppo = kr::Ref<kr::GameObject>(c.gameObject);
        // Scheduled even when the hit bonus was already spent, so a later contact of the same blow
        // can still lead to a knock-down bonus.
        invoke("crashed1", kLookAgain);
    }
}

void score::crashed() {
    if (!oppo) return;
    // A rival without the component leaves oppoCrashed as it was.
    if (const auto* rival = oppo->getComponentInParent<opponentControl>()) oppoCrashed = rival->crashed;
}

void score::crashed1() {
    if (!oppo) return;
    // The name decides which controller type is asked, and the match is exact, unlike the
    // containment test in touchesRival.
    if (oppo->name() == kr::names::kOpponent) {
        if (const auto* c = oppo->getComponent<controls>()) oppoCrashed = c->crashed;
    } else if (oppo->name() == kr::names::kOpponentTallguys) {
        if (const auto* o = oppo->getComponent<Opponentendless>()) oppoCrashed = o->crashed;
    }
}

void score::frameStep() {
    if (!oppoCrashed) return;
    if (opponentCrashedonce) {
        // No player is passed, since the score and its latch are class-wide and need no rider.
        const kr::race::Seat race = kr::race::seat(kr::race::Family::Heavy);
        if (sc::activeIs(sc::kHeavyBikeEnvoirment) && race.scoreOnce) {
            race.score = kr::money::add(race.score, kRaceKnockDown);
            race.scoreOnce = false;
        } else if (endlessLevel()) {
            const kr::endless::Seat s = kr::endless::seat();
            if (s.scoreOnce) {
                s.score += kEndlessKnockDown;
                s.scoreOnce = false;
            }
        }
        // Spent by the first knock-down handled, whether or not a bonus was paid for it.
        opponentCrashedonce = false;
    }
    // Consumes the result, so one look at a rival is handled in one frame.
    oppoCrashed = false;
}
