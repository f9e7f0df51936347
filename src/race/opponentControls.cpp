/*
 * Drives one light-bike rival through a race. The physics step holds a fallen rival still, matches
 * the player's velocity inside the pacing window, turns the lean and pushes the bike; the frame
 * step casts rays ahead and to both sides to change lane or strike. The two steps share flags:
 * isAttacking keeps the race clip from replacing a strike, playerInRange gates the side-step away
 * from the player, and crashed or lapComplete ends the physics step early. Strikes are re-armed by
 * timed calls, and start has to run first because it sets the push, the clips and these flags.
 */
#include "race/opponentControls.h"

#include "displays/handleArrow.h"
#include "endless/rider_rig.h"
#include "platform/anim/animation.h"
#include "platform/math/mathf.h"
#include "platform/physics/collider.h"
#include "platform/physics/physics_world.h"
#include "platform/physics/rigidbody.h"
#include "platform/store/progress_store.h"
#include "race/attackedScript.h"
#include "race/controlsofPlayer.h"
#include "race/race_seat.h"
#include "state/object_names.h"
#include "state/store_keys.h"

KR_REGISTER_CLASS(opponentControls) {
    KR_FIELDS(dir);
    KR_FIELDS(startBike, oppoCrashed, playerInRange, flyover, speed, translatespeed, player, opponent, crashed, punch,
              wheelFL, wheelRL, idle, attack, stunt, race, localRotation, attackOnce, punchOnce, ischecked, lapComplete,
              isAttacking, turning, movingLeft, movingRight, count, level, playerpos);
    // These names match the strings passed to invoke further down, so renaming one of the methods
    // means changing its string as well.
    KR_CALLS(starting, attackOn, punchOn, complete);
}

namespace {

const kr::Vec3 kRight{1, 0, 0};
const kr::Vec3 kLeft{-1, 0, 0};
const kr::Vec3 kAhead{0, 0, 1};

bool tagged(const kr::RaycastHit& h, const char* tag) { return h.gameObject && h.gameObject->tag() == tag; }
bool tagHas(const kr::RaycastHit& h, const char* part) {
    return h.gameObject && h.gameObject->tag().find(part) != std::string::npos;
}
bool named(const kr::RaycastHit& h, const char* name) { return h.gameObject && h.gameObject->name() == name; }

}  // namespace

// ---- rules ----

float opponentControls::levelBonus(int round) {
    // Rounds below 2 add nothing, round 3 adds 300, and round 5 or any later one stays at 500.
    if (round >= 5) return 500;
    if (round >= 2) return 100.0f * static_cast<float>(round);
    return 0;
}

// Below 2.019657 the step goes right, from there up to 7.2 it goes left, and outside the road x is
// unchanged. Repeated steps from -2.5 give -0.5, 1.5, 3.5 and then 1.5 again. The bound matters
// only at the edge: -2.681 moves with the default but stays put with -2.68.
float opponentControls::laneStep(float x, float leftBound) {
    if (x >= leftBound && x < 2.019657f) return x + 2;
    if (x >= 2.019657f && x < 7.2f) return x - 2;
    return x;
}

// ---- start ----

void opponentControls::start() {
    level = kr::store().getInt(kr::keys::kKnockOutLevel);
    // Added to the value already held, so a second start would add the bonus twice; speed, in
    // contrast, is overwritten below.
    translatespeed += levelBonus(level);
    playerInRange = lapComplete = movingLeft = crashed = isAttacking = false;
    count = 0;
    movingRight = true;
    if (kr::Rigidbody* rb = ownBody()) rb->setCenterOfMass({-0.03f, -0.05f, -1});
    dir = {0, 0, 1};
    speed = 10;
    attackOnce = punchOnce = true;
    if (opponent) {
        kr::RiderRig rig(gameObject(), opponent.get());
        rig.setUpClips({{&punch, 1, 1}, {&attack, 2, 1}, {&stunt, 3, 1}, {&race, 4, 1}});
    }
    localRotation = transform().localEulerAngles();
    playClip(race);
    startBike = flyover = false;
}

// ---- physics step ----

void opponentControls::fixedStep() {
    // Clearing both velocities on each step keeps other forces from moving a fallen rival, and
    // returning here skips the pacing, the push and the race clip.
    if (crashed) {
        if (kr::Rigidbody* rb = ownBody()) {
            rb->setVelocity({});
            rb->setAngularVelocity({});
        }
        return;
    }
    if (!handleArrow::start || lapComplete) return;
    const float dt = kr::time::deltaTime();

    for (const auto& w : {wheelFL, wheelRL})
        if (w) w->transform().rotate(kr::Vec3{0, 0, 1}, 1500 * dt);

    if (ischecked) {
        startBike = true;
    } else {
        invoke("starting", 3.0f);
    }

    // Pacing: within the window the rival rides at the player's speed.
    const kr::race::Seat light = kr::race::seat(kr::race::Family::Light, player.get());
    kr::Rigidbody* body = opponentBody();
    if (player) {
        // Positive when the rival is ahead. A rival at z 97 with the player at 100 gives -3,
        // inside the window; at 103 it gives 3 and pacing ends.
        float d = transform().position().z - player->transform().position().z;
        bool riderCrashed = light.down();
        if (inPacingWindow(d) && !light.isReversing && !riderCrashed) {
            // While the player rides on one wheel neither outcome is written, so playerInRange and
            // playerpos keep their last values.
            if (!(light.rider && light.rider->oneWheel)) {
                playerInRange = true;
                auto* prb = player->getComponent<kr::Rigidbody>();
                if (body && prb) body->setVelocity(prb->velocity());
                playerpos = false;
            }
        } else {
            playerpos = true;
            playerInRange = false;
            // Leaving the window, or a player who reverses or is down, sets the hit receiver's
            // count back to zero.
            if (auto* receiver = gameObject().getComponent<attackedScript>()) receiver->count = 0;
        }
    }
    // Runs after the velocity copy, so pacing a player who stands still leaves the body with 2
    // forward instead of 0.
    if (body && body->velocity().z <= 0) body->setVelocity(body->velocity() + kr::Vec3{0, 0, 2});

    // The turn is capped at speed * dt. The two targets lie about 7.46 degrees apart, so at 10
    // degrees a second a full change of lean takes roughly 0.75 s.
    if (movingLeft) transform().setRotation(kr::mathf::rotateTowards(transform().rotation(), qLeft, speed * dt));
    if (movingRight) transform().setRotation(kr::mathf::rotateTowards(transform().rotation(), qBack, speed * dt));

    // Scaled by the step time, so the impulses of one second add up to translatespeed whatever the
    // step length.
    if (startBike)
        if (kr::Rigidbody* rb = ownBody()) rb->addForce(dir * (translatespeed * dt), kr::ForceMode::Impulse);

    if (!isAttacking) playClip(race);
}

// ---- frame step ----

void opponentControls::frameStep() {
    if (startBike) avoid();
    lookFarAhead();
    // Right, then left; each side punches within 3 and kicks within 5.
    strikeSide(1.0f);
    strikeSide(-1.0f);
}

// Handles the way ahead first, then the player at either side, then other riders at either side.
// Several shifts can happen in one frame, so the position is read again before each later check.
void opponentControls::avoid() {
    const kr::Vec3 p = transform().position();
    kr::RaycastHit hit;
    if (cast(p + kr::Vec3{0, 1, 2.5f}, kAhead, 5, hit) &&
        (named(hit, kr::names::kBackPoint) || tagged(hit, kr::tags::kPlayer) || tagged(hit, kr::tags::kOpponent))) {
        kr::RaycastHit side;
        // Moves one unit right unless something stands within 1 of that side, in which case it
        // moves left.
        shiftX(cast(p + kr::Vec3{0.6f, 1, 0}, kRight, 1, side) ? -1.0f : 1.0f);
    }
    kr::Vec3 q = transform().position();
    if (cast(q + kr::Vec3{0.6f, 1, 0}, kRight, 0.2f, hit) && tagged(hit, kr::tags::kPlayer) && playerInRange) {
        kr::RaycastHit other;
        if (cast(q + kr::Vec3{0.6f, 1, 0}, kLeft, 0.2f, other) && playerInRange) {
            transform().setPosition(transform().position() - kr::Vec3{0, 0, 1});
        } else {
            shiftX(-1);
            leanLeft();
        }
    }
    q = transform().position();
    if (cast(q + kr::Vec3{-0.6f, 1, 0}, kLeft, 0.25f, hit) && tagged(hit, kr::tags::kPlayer) && playerInRange) {
        kr::RaycastHit other;
        // With the player on the left and something on the right there is no room to shift, so the
        // rival drops back one unit along z.
        if (cast(q + kr::Vec3{0.6f, 1, 0}, kRight, 0.25f, other)) {
            transform().setPosition(transform().position() - kr::Vec3{0, 0, 1});
        } else {
            shiftX(1);
            leanRight();
        }
    }
    q = transform().position();
    if (cast(q + kr::Vec3{0.6f, 1, 0}, kRight, 0.25f, hit) &&
        (named(hit, kr::names::kBackPoint) || tagged(hit, kr::tags::kOpponent)))
        shiftX(-1);
    q = transform().position();
    if (cast(q + kr::Vec3{-0.6f, 1, 0}, kLeft, 0.25f, hit) &&
        (named(hit, kr::names::kBackPoint) || tagged(hit, kr::tags::kOpponent)))
        shiftX(1);
}

void opponentControls::lookFarAhead() {
    kr::RaycastHit hit;
    if (!cast(transform().position() + kr::Vec3{0, 1, 2.5f}, kAhead, 10, hit)) return;
    if ((tagged(hit, kr::tags::kOpponent) || tagged(hit, kr::tags::kPlayer)) &&
        kr::race::seat(kr::race::Family::Light, player.get()).finishing())
        if (kr::Rigidbody* rb = ownBody()) rb->setVelocity({});
    if (tagged(hit, kr::tags::kOpponent)) {
        // Only a fallen rival is passed this way; the component may be absent on an object with
        // the tag, hence the null check.
        const auto* other = hit.gameObject->getComponent<opponentControls>();
        if (other && other->crashed) {
            kr::Vec3 p = transform().position();
            transform().setPosition({laneStep(p.x, -2.68f), p.y, p.z});
        }
    }
    // The object and the collider of a hit are tested separately, as the back point is recognised
    // by the name of the collider's own object.
    bool riderThere =
        named(hit, kr::names::kPlayer) || (hit.collider && hit.collider->gameObject().name() == kr::names::kBackPoint);
    if (riderThere && !crashed && playerDown()) {
        kr::Vec3 p = transform().position();
        transform().setPosition({laneStep(p.x), p.y, p.z});
    }
}

// side +1: right, -1: left. Punch within 3, else kick within 5.
void opponentControls::strikeSide(float side) {
    if (!opponent) return;
    const kr::Vec3 from = opponent->transform().position() + kr::Vec3{0.4f * side, 0.5f, 0};
    const kr::Vec3 way = side > 0 ? kRight : kLeft;
    kr::Transform& t = transform();
    // Flips the body only when x has the unwanted sign and a size of at least 1.5. With x at 2, a
    // punch to the right turns it to -2 while a kick to the right leaves it at 2, because the two
    // calls pass opposite conditions.
    auto mirror = [&t](bool whenPositive) {
        kr::Vec3 s = t.localScale();
        if (whenPositive ? s.x >= 1.5f : s.x <= -1.5f) t.setLocalScale({-s.x, s.y, s.z});
    };
    kr::RaycastHit hit;
    // Whatever this short ray hits ends the check, so an object within 3 that is not the player
    // also blocks a kick past it.
    if (cast(from, way, 3, hit)) {
        if (tagHas(hit, kr::tags::kPlayer)) {
            isAttacking = true;
            // Lets one punch start per clip length. Without it, each frame beside the player would
            // restart the clip and queue another punchOn.
            if (punchOnce) {
                punchOnce = false;
                mirror(side > 0);
                playClip(punch);
                invoke("punchOn", clipLength(punch));
            }
        }
        return;
    }
    if (cast(from, way, 5, hit) && tagHas(hit, kr::tags::kPlayer)) {
        isAttacking = true;
        if (attackOnce) {
            attackOnce = false;
            mirror(side < 0);
            invoke("attackOn", clipLength(attack));
            playClip(attack);
        }
    }
}

// ---- contacts and the finish ----

void opponentControls::onContactBegin(const kr::Collision& c) {
    if (!c.gameObject) return;
    const std::string& name = c.gameObject->name();
    // Touching a road edge leans the rival away from it and moves it half a unit back towards the
    // road.
    if (name.find(kRoadRightSide) != std::string::npos) {
        leanLeft();
        shiftX(-0.5f);
    }
    if (name.find(kRoadLeftSide) != std::string::npos) {
        leanRight();
        shiftX(0.5f);
    }
    if ((c.gameObject->tag() == kr::tags::kPlayer || name == kr::names::kBackPoint) &&
        (kr::race::seat(kr::race::Family::Light).isdead || riderCrashed())) {
        kr::Vec3 p = transform().position();
        transform().setPosition({laneStep(p.x), p.y, p.z});
    }
}

void opponentControls::onTriggerEnter(kr::Collider& other) {
    // A partial name match is enough, and the rival rides on for one second before complete stops
    // it.
    if (other.gameObject().name().find(kr::names::kLapComplete) != std::string::npos) invoke("complete", 1.0f);
}

// ---- timed calls ----

void opponentControls::starting() { startBike = true; }

// Runs when the clip's time is up. If the player is still in reach, the next frame step starts a
// new punch.
void opponentControls::punchOn() {
    punchOnce = true;
    isAttacking = false;
}

void opponentControls::attackOn() {
    attackOnce = true;
    isAttacking = false;
}

void opponentControls::complete() {
    if (kr::Rigidbody* rb = opponentBody()) {
        rb->setVelocity({});
        rb->setAngularVelocity({});
    }
    // From here fixedStep returns early, so it no longer pushes the bike or puts the race clip
    // over the idle one.
    lapComplete = true;
    playClip(idle);
}

// ---- helpers ----

bool opponentControls::cast(kr::Vec3 from, kr::Vec3 way, float length, kr::RaycastHit& hit) const {
    // Succeeds only with a hit object, so callers may use hit.gameObject after a true result.
    // Without a physics world nothing is seen.
    kr::PhysicsWorld* ph = kr::findPhysics();
    return ph && ph->raycast(from, way, hit, length, sightLayers) && hit.gameObject;
}

kr::Rigidbody* opponentControls::ownBody() const { return gameObject().getComponent<kr::Rigidbody>(); }
kr::Rigidbody* opponentControls::opponentBody() const {
    return opponent ? opponent->getComponent<kr::Rigidbody>() : nullptr;
}

// Does nothing when no opponent body is set, so callers need not check for it.
void opponentControls::playClip(const std::string& clip) const {
    if (opponent) kr::RiderRig(gameObject(), opponent.get()).playClip(clip);
}

float opponentControls::clipLength(const std::string& clip) const {
    return opponent ? kr::RiderRig(gameObject(), opponent.get()).clipLength(clip) : 0.0f;
}

void opponentControls::shiftX(float dx) { transform().setPosition(transform().position() + kr::Vec3{dx, 0, 0}); }

void opponentControls::leanLeft() {
    movingLeft = true;
    movingRight = false;
}

void opponentControls::leanRight() {
    movingLeft = false;
    movingRight = true;
}

bool opponentControls::riderCrashed() const { return kr::race::seat(kr::race::Family::Light, player.get()).down(); }

// Any one of three signs is enough: the seat's death flag, the crash flag of the player's
// companion component, or the seat reporting the rider down.
bool opponentControls::playerDown() const {
    const auto* companion = player ? player->getComponent<controlsofPlayer>() : nullptr;
    return kr::race::seat(kr::race::Family::Light).isdead || (companion && companion->crashedBike) || riderCrashed();
}
