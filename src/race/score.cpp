#include "race/score.h"

#include "displays/pop_up.h"
#include "endless/Opponentendless.h"
#include "endless/controls.h"
#include "endless/endlessTallguyControl.h"
#include "endless/rider_rig.h"
#include "platform/physics/collider.h"
#include "race/opponentControl.h"
#include "race/tallguyControls.h"
#include "state/money.h"
#include "state/object_names.h"
#include "state/scene_names.h"

KR_REGISTER_CLASS(score) {
    KR_FIELDS(opponentCrashedonce, player, kick, punch, kicksound, punchsound, oppoCrashed, oppo, scorePop,
              scoring);
    KR_CALLS(crashed, crashed1);
}

namespace {
using Rig = kr::RiderRig;
namespace sc = kr::scenes;

constexpr const char* kEventPoint = "eventPoint";  // the probes' origin on a rider: never a hit

bool has(const std::string& s, const char* part) { return s.find(part) != std::string::npos; }

bool raceLevel() { return sc::activeContains(sc::kHeavyBike); }
bool endlessLevel() { return sc::activeIs(sc::kHeavybikeGame) || sc::activeIs(sc::kHeavybikeGameNew); }
}  // namespace

bool score::touchesRival(const kr::GameObject& other) {
    if (other.name() == kEventPoint) return false;
    return has(other.tag(), kr::tags::kAttack) || has(other.tag(), kr::tags::kOpponentBody) ||
           other.tag() == kr::tags::kOpponent || has(other.name(), kr::names::kOpponent);
}

void score::start() { opponentCrashedonce = true; }

void score::blowSound() const {
    if (!player) return;
    Rig r(*player, player.get());
    if (r.clipPlaying(kick)) r.playOneShot(kicksound);
    else if (r.clipPlaying(punch)) r.playOneShot(punchsound);
}

void score::onContactBegin(const kr::Collision& c) {
    if (!c.gameObject || !player || !touchesRival(*c.gameObject)) return;
    if (raceLevel()) {
        const auto* rider = player->getComponent<tallguyControls>();
        if (!rider || !rider->isAttacking) return;
        if (tallguyControls::playAnimationOnce) {
            blowSound();
            tallguyControls::score = kr::money::add(tallguyControls::score, kRaceHit);
            tallguyControls::playAnimationOnce = false;
        }
        // Armed or not: the rival touched last is the one looked at.
        oppo = kr::Ref<kr::GameObject>(c.gameObject);
        invoke("crashed", kLookAgain);
    } else if (endlessLevel()) {
        const auto* rider = player->getComponent<endlessTallguyControl>();
        if (!rider || !rider->isAttacking) return;
        if (endlessTallguyControl::playAnimationOnce) {
            blowSound();
            endlessTallguyControl::score += kEndlessHit;
            kr::display::popUp(scorePop, "+50", player->transform().position() + kr::Vec3(-1, 3, 8));
            endlessTallguyControl::playAnimationOnce = false;
        }
        oppo = kr::Ref<kr::GameObject>(c.gameObject);
        invoke("crashed1", kLookAgain);
    }
}

void score::crashed() {
    if (!oppo) return;
    if (const auto* rival = oppo->getComponentInParent<opponentControl>()) oppoCrashed = rival->crashed;
}

void score::crashed1() {
    if (!oppo) return;
    if (oppo->name() == kr::names::kOpponent) {
        if (const auto* c = oppo->getComponent<controls>()) oppoCrashed = c->crashed;
    } else if (oppo->name() == kr::names::kOpponentTallguys) {
        if (const auto* o = oppo->getComponent<Opponentendless>()) oppoCrashed = o->crashed;
    }
}

void score::frameStep() {
    if (!oppoCrashed) return;
    if (opponentCrashedonce) {
        if (sc::activeIs(sc::kHeavyBikeEnvoirment) && tallguyControls::scoreOnce) {
            tallguyControls::score = kr::money::add(tallguyControls::score, kRaceKnockDown);
            tallguyControls::scoreOnce = false;
        } else if (endlessLevel() && endlessTallguyControl::scoreOnce) {
            endlessTallguyControl::score += kEndlessKnockDown;
            endlessTallguyControl::scoreOnce = false;
        }
        opponentCrashedonce = false;
    }
    oppoCrashed = false;
}
