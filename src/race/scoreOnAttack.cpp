/*
 * Pays the light rider for blows on rivals, in races and in endless runs, through the seat of the
 * matching family. A contact made while attacking pays the hit bonus, remembers the rival and
 * schedules a look at it. The timed call puts the rival's crashed flag into oppoCrashed, which the
 * frame step consumes to pay the knock-down bonus. In an endless run a blow that fells its rival
 * can bring 50 + 200 = 250.
 */
#include "race/scoreOnAttack.h"

#include "displays/pop_up.h"
#include "endless/Opponentendless.h"
#include "endless/controls.h"
#include "endless/endless_seat.h"
#include "endless/rider_rig.h"
#include "platform/core/log.h"
#include "platform/physics/physics_types.h"
#include "platform/store/progress_store.h"
#include "race/opponentControls.h"
#include "race/race_seat.h"
#include "state/money.h"
#include "state/object_names.h"
#include "state/scene_names.h"
#include "state/store_keys.h"

KR_REGISTER_CLASS(scoreOnAttack) {
    KR_FIELDS(opponentCrashedonce);
    KR_FIELDS(player, kick, punch, kicksound, punchsound, oppoCrashed, oppo, cash, scorePop);
    KR_CALLS(crashed, crashed1);
}

namespace {
bool contains(const std::string& s, const char* part) { return s.find(part) != std::string::npos; }

// Containment lets one test cover both light race scenes, as "sceneNewEnv" also contains "scene".
bool raceLevel() { return kr::scenes::activeContains(kr::scenes::kScene); }
bool endlessLevel() {
    return kr::scenes::activeContains(kr::scenes::kEndlessMode) || kr::scenes::activeIs(kr::scenes::kKnockout);
}
}  // namespace

bool scoreOnAttack::touchesRival(const kr::GameObject& other) {
    // A collider is named after its object, so the tail probe is excluded by its name.
    if (other.name() == kr::names::kEventPoint) return false;
    return contains(other.tag(), kr::tags::kAttack) || contains(other.tag(), kr::tags::kOpponentBody) ||
           other.tag() == kr::tags::kOpponent || contains(other.name(), kr::names::kOpponent);
}

void scoreOnAttack::start() {
    opponentCrashedonce = true;
    cash = kr::store().getInt(kr::keys::kCash);
}

void scoreOnAttack::blowSound() {
    if (!player) return;
    kr::RiderRig rig(*player, player.get());
    // Built afresh for the call from the player object, which is why player must be set before
    // this line.
    if (rig.clipPlaying(kick))
        rig.playOneShot(kicksound);
    else if (rig.clipPlaying(punch))
        rig.playOneShot(punchsound);
}

void scoreOnAttack::onContactBegin(const kr::Collision& c) {
    // The player test comes before the seats are asked, as the blow and the pop-up below both need
    // that object.
    if (!c.gameObject || !player || !touchesRival(*c.gameObject)) return;
    if (raceLevel()) {
        const kr::race::Seat light = kr::race::seat(kr::race::Family::Light, player.get());
        if (!light.attacking()) return;
        // A second contact in the same blow skips the payment but still replaces oppo and
        // schedules another look.
        if (light.hitBonus) {
            blowSound();
            light.score = kr::money::add(light.score, kRaceHit);
            light.hitBonus = false;
        }
        oppo = c.gameObject;
        invoke("crashed", kLookDelay);
    } else if (endlessLevel()) {
        const kr::endless::Seat s = kr::endless::seat(kr::endless::Family::Light, player.get());
        // Stricter than the race branch: once the latch is spent, further contacts neither change
        // oppo nor schedule a look.
        if (!s.attacking() || !s.blowLatch) return;
        blowSound();
        s.score += kEndlessHit;
        kr::display::popUp(scorePop, "+50", player->transform().position() + kPopOffset);
        s.blowLatch = false;
        oppo = c.gameObject;
        invoke("crashed1", kLookDelay);
    }
}

void scoreOnAttack::crashed() {
    if (!oppo) return;
    // The flag is copied both ways, so a rival still riding sets oppoCrashed to false.
    if (const auto* rival = oppo->getComponent<opponentControls>()) oppoCrashed = rival->crashed;
}

// A body part of a rider answers for the rider it belongs to.
void scoreOnAttack::crashed1() {
    if (!oppo) return;
    if (oppo->name() == kr::names::kOpponent) {
        if (const auto* rider = oppo->getComponentInParent<controls>()) oppoCrashed = rider->crashed;
    } else if (oppo->name() == kr::names::kOpponentTallguys) {
        if (const auto* rider = oppo->getComponentInParent<Opponentendless>()) oppoCrashed = rider->crashed;
    }
}

void scoreOnAttack::frameStep() {
    // Nearly every frame ends here; the rest runs after a timed call found the rival down.
    if (!oppoCrashed) return;
    if (opponentCrashedonce) {
        if (raceLevel()) {
            const kr::race::Seat light = kr::race::seat(kr::race::Family::Light);
            // Needs both latches: opponentCrashedonce of this class and the rider's own scoreOnce.
            if (light.scoreOnce) {
                light.score = kr::money::add(light.score, kKnockDownBonus);
                light.scoreOnce = false;
            }
        } else if (endlessLevel()) {
            const kr::endless::Seat s = kr::endless::seat(kr::endless::Family::Light);
            if (s.scoreOnce) {
                s.score += kKnockDownBonus;
                s.scoreOnce = false;
            }
        }
        // Outside the inner tests, so the first knock-down uses it up even if scoreOnce was not
        // armed.
        opponentCrashedonce = false;
    }
    oppoCrashed = false;
}
