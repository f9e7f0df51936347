/*
 * Drives one rival of the heavy-bike race. The physics step steers between the road sides and,
 * near the rider, copies the rider's velocity so that the two stay side by side; the frame step
 * casts rays to dodge obstacles, to stop behind a winner and to kick. Contacts and trigger volumes
 * change the state that the physics step reads, and timed calls end what they began: attackOn a
 * kick, flyoverOn the wait before landing, complete the race. Once crashed is set, the physics
 * step does nothing but hold the rival's own body still.
 */
#include "race/opponentControl.h"

#include "displays/handleArrow.h"
#include "endless/rider_rig.h"
#include "platform/anim/animation.h"
#include "platform/core/log.h"
#include "platform/math/mathf.h"
#include "platform/physics/collider.h"
#include "platform/physics/physics_world.h"
#include "platform/physics/rigidbody.h"
#include "platform/physics/wheel_collider.h"
#include "platform/store/progress_store.h"
#include "race/attacked.h"
#include "race/collision.h"
#include "race/race_seat.h"
#include "state/object_names.h"
#include "state/store_keys.h"

KR_REGISTER_CLASS(opponentControl) {
    KR_FIELDS(dir, speed, raycastkick, raycastpunch, thisParent, playerParent, oppoCrashed, playerInRange, flyover,
              flyoverstarted, player, eventPoint, opponent, crashed, punch, idle, attack, stunt, race, localRotation,
              attackOnce, punchOnce, lapComplete, isAttacking, movingLeft, movingRight, wheelFL, wheelRL, rearWheel1,
              frontWheel1, level);
    // attackOn, complete and flyoverOn are scheduled by these names as strings further down, so a
    // rename has to reach both places.
    KR_CALLS(attackOn, punchOn, complete, flyoverOn);
}

namespace {
using Rig = kr::RiderRig;

// The road-side colliders of the scenes carry these in their names.
constexpr const char* kRoadRight = "road right side GetComponent<Collider>()";
constexpr const char* kRoadLeft = "left roadside GetComponent<Collider>()";

bool contains(const std::string& s, const char* part) { return s.find(part) != std::string::npos; }

// Looks upwards from the object, so a body on a parent counts; an empty reference gives null,
// which callers must test.
kr::Rigidbody* bodyOf(const kr::Ref<kr::GameObject>& go) {
    return go ? go->getComponentInParent<kr::Rigidbody>() : nullptr;
}
}  // namespace

// ---- rules ----

float opponentControl::laneStep(float y) {
    // Takes the local y that stepLane passes in: 5 becomes 7, 12 becomes 10 and -5 becomes -3. The
    // upper bounds are exclusive, so exactly 11.57298 already steps back. Beyond -7 to 15.4688
    // there is no step.
    if (y >= -3.670359f && y < 11.57298f) return 2.0f;
    if (y >= 11.57298f && y < 15.4688f) return -2.0f;
    if (y >= -7.0f && y < -3.670359f) return 2.0f;
    return 0.0f;
}

// Faster rivals are held back more on the ramp: 90 gives 0.5, 150 gives 1.25 and 200 gives 1.5.
// The caller passes the z velocity, so a rival rolling backwards gets 0.25.
float opponentControl::rampDrag(float v, float current) {
    if (v >= 180) return 1.5f;
    if (v > 120 && v < 180) return 1.25f;
    if (v >= 60 && v < 120) return 0.5f;
    if (v < 60) return 0.25f;
    return current;  // exactly 120
}

// ---- lifecycle ----

void opponentControl::start() {
    kr::Vec3 e = transform().localEulerAngles();
    // The two steering targets keep the starting x and y angles and differ only in z, 89 against
    // 92, so the turn between the road sides stays slight.
    qLeft = kr::Quat::euler(e.x, e.y, 89);
    qBack = kr::Quat::euler(e.x, e.y, 92);
    playerInRange = riderInReach_ = false;
    auto* st = kr::engine().findModule<kr::ProgressStore>();
    level = st ? st->getInt(kr::keys::kKnockOutLevel) : 0;
    lapComplete = isAttacking = movingLeft = crashed = false;
    speed = 5;
    movingRight = true;
    dir = {0, 0, 1};
    attackOnce = punchOnce = true;
    Rig r(gameObject(), opponent.get());
    r.setUpClips({{&punch, 1, 1}, {&attack, 2, 1}, {&stunt, 3, 1}, {&race, 4, 1}});
    localRotation = e;
    r.playClip(race);
    flyover = false;
}

kr::Rigidbody* opponentControl::ownBody() const { return gameObject().getComponentInParent<kr::Rigidbody>(); }
kr::Rigidbody* opponentControl::opponentBody() const { return bodyOf(opponent); }

// Accepts null, so callers can pass the result of a body lookup directly.
void opponentControl::stopBody(kr::Rigidbody* body) {
    if (!body) return;
    body->setVelocity({});
    body->setAngularVelocity({});
}

// ---- physics step ----

void opponentControl::fixedStep() {
    if (crashed) {
        // Repeated on each physics step, so a push from another bike cannot set the wreck rolling
        // for long.
        stopBody(ownBody());
        return;
    }
    // Holds back steering and pacing before the start and after the finish; the probes in
    // frameStep do not look at these flags.
    if (!handleArrow::start || lapComplete) return;
    float dt = kr::time::deltaTime();

    auto spin = [dt](const kr::Ref<kr::GameObject>& mesh, const kr::Ref<kr::GameObject>& wheel) {
        if (!mesh || !wheel) return;
        if (auto* w = wheel->getComponent<kr::WheelCollider>())
            mesh->transform().rotate(kr::Vec3(0, 0, 1), w->rpm() * 10.0f * dt, kr::Space::Self);
    };
    spin(wheelFL, frontWheel1);
    spin(wheelRL, rearWheel1);

    kr::Transform& t = transform();
    // flyover is raised two seconds after the ramp begins, so a rival still low at the foot of the
    // ramp is not taken for one that has landed.
    if (flyover && t.localPosition().z <= 24.8f) {  // landed
        if (kr::Rigidbody* rb = ownBody()) rb->setDrag(0);
        flyover = false;
    }
    kr::Vec3 e = t.localEulerAngles();
    // Straightens a rival that has swung round on the ramp: a y angle of 40 is reset to 0, while
    // 20 is left alone.
    if (flyoverstarted && e.y >= 35 && e.y <= 359 && t.position().z > 27) t.setLocalEulerAngles({e.x, 0, 90});

    pace();

    // With speed 5 and a physics step of 0.02 s the turn is limited to 0.1 per step, so a change
    // of side shows as a gradual lean.
    float turn = speed * dt;
    if (movingLeft) t.setLocalRotation(kr::mathf::rotateTowards(t.localRotation(), qLeft, turn));
    if (movingRight) t.setLocalRotation(kr::mathf::rotateTowards(t.localRotation(), qBack, turn));

    // This runs on every step, so without the test the riding clip would replace a kick right
    // after it began.
    if (!isAttacking) Rig(gameObject(), opponent.get()).playClip(race);
}

void opponentControl::pace() {
    if (!player)
        kr::log::warnOnce("opponentControl.noPlayer." + gameObject().name(),
                          "opponentControl on \"" + gameObject().name() + "\" has no rider to pace");
    const kr::race::Seat tall = kr::race::seat(kr::race::Family::Heavy, player.get());
    bool riderCrashed = tall.down();
    // Positive when the rival is ahead of the rider along the road.
    float d = transform().position().z - (player ? player->transform().position().z : 0.0f);
    // A rider who crashes or reverses counts as out of reach even alongside, so the hit count
    // restarts then too.
    if (player && inPacingWindow(d) && !tall.isReversing && !riderCrashed) {
        riderInReach_ = true;
        kr::Rigidbody* riderBody = bodyOf(player);
        kr::Vec3 v = riderBody ? riderBody->velocity() : kr::Vec3{};
        // The plain length here, no 1.5 factor: a slow rider is left alone.
        if (v.magnitude() > 20 && !(tall.rider && tall.rider->oneWheel)) {
            playerInRange = true;
            // The whole vector is copied, sideways motion included, so the rival follows the
            // rider's swerves as well as the speed.
            if (kr::Rigidbody* body = opponentBody()) body->setVelocity(v);
        }
        return;
    }
    playerInRange = false;
    // The shared hit count restarts as the rider leaves a rival's reach, not on every step
    // that any rival is out of it: one rival far ahead on the road, or one knocked down and
    // left behind, would otherwise wipe every blow landed on the pack for the whole race.
    if (riderInReach_) attacked::count = 0;
    riderInReach_ = false;
}

// ---- frame step ----

void opponentControl::frameStep() {
    if (!kr::findPhysics()) return;
    if (eventPoint) {
        nearProbe();
        farProbe();
    } else {
        kr::log::warnOnce(
            "opponentControl.noEventPoint." + gameObject().name(),
            "opponentControl on \"" + gameObject().name() + "\" has no eventPoint: it looks ahead for nothing");
    }
    if (!opponent) {
        kr::log::warnOnce("opponentControl.noOpponent." + gameObject().name(),
                          "opponentControl on \"" + gameObject().name() + "\" has no rider body: it never kicks");
        return;
    }
    // Both sides are tested each frame, from points 1 up and 0.4 out from the rival's body, so the
    // kick works whichever side the rider comes up on.
    kr::Vec3 at = opponent->transform().position();
    kickAt(at + kr::Vec3(0.4f, 1, 0), kr::Vec3(1, 0, 0), true);
    kickAt(at + kr::Vec3(-0.4f, 1, 0), kr::Vec3(-1, 0, 0), false);
}

void opponentControl::nearProbe() {
    kr::RaycastHit hit;
    if (!kr::physics().raycast(eventPoint->transform().position(), {0, 0, 1}, hit, kNearProbe)) return;
    kr::GameObject* other = hit.gameObject;
    const std::string& colliderName = hit.collider->gameObject().name();
    // The three tests run one after another on the same hit.
    const kr::race::Seat tall = kr::race::seat(kr::race::Family::Heavy, player.get());
    // One hit can pass more than one test, and each pass moves the rival again: from a local y of
    // 4, two passes lead to 6 and then 8.
    if (other->name() == kr::names::kBackPoint && tall.startGame) stepLane();
    if (other->compareTag(kr::tags::kOpponent)) {
        const auto* rival = other->getComponentInParent<opponentControl>();
        // Only a crashed rival is dodged; one still riding ahead is left alone.
        if (rival && rival->crashed) stepLane();
    }
    if (other->name() == kr::names::kPlayer || colliderName == kr::names::kBackPoint) {
        const auto* companion = player ? player->getComponent<collision>() : nullptr;
        // The rider counts as down by any of three signs, and a missing companion simply adds
        // none. An upright rider is not dodged, which lets the rival close in.
        bool riderDown = tall.isdead || (companion && companion->crashedBike) || tall.down();
        if (!crashed && riderDown) stepLane();
    }
}

void opponentControl::farProbe() {
    kr::RaycastHit hit;
    // Starts higher and a little further forward than the near probe.
    kr::Vec3 from = eventPoint->transform().position() + kr::Vec3(0, 1, 0.5f);
    if (!kr::physics().raycast(from, {0, 0, 1}, hit, kFarProbe)) return;
    const std::string& tag = hit.collider->gameObject().tag();
    if ((tag == kr::tags::kOpponent || tag == kr::tags::kPlayer) &&
        kr::race::seat(kr::race::Family::Heavy).finishing()) {
        // Rivals stop behind the winner.
        if (kr::Rigidbody* rb = ownBody()) rb->setVelocity({});
    }
}

void opponentControl::kickAt(kr::Vec3 origin, kr::Vec3 side, bool right) {
    kr::RaycastHit hit;
    if (!kr::physics().raycast(origin, side, hit, kKickReach)) return;
    if (!contains(hit.collider->gameObject().tag(), kr::tags::kPlayer)) return;
    // Raised before the latch is tested, so the riding clip stays away for the whole kick.
    // attackOn reopens the latch when the clip's time is up, and a rider still in reach is then
    // kicked again.
    isAttacking = true;
    if (!attackOnce) return;
    attackOnce = false;
    // Mirror the rider so that the kick goes towards the player.
    kr::Vec3 s = transform().localScale();
    // A positive x scale faces right: for a rider on the right, -2 becomes 2, while 2 already
    // fits. Scales strictly between -1.5 and 1.5 are never mirrored.
    if ((right && s.x <= -1.5f) || (!right && s.x >= 1.5f)) transform().setLocalScale({-s.x, s.y, s.z});
    Rig r(gameObject(), opponent.get());
    invoke("attackOn", r.clipLength(attack));
    r.playClip(attack);
}

// Moves in a single jump along local y and leaves the physics velocity untouched.
void opponentControl::stepLane() {
    kr::Vec3 p = transform().localPosition();
    float dy = laneStep(p.y);
    if (dy != 0) transform().setLocalPosition({p.x, p.y + dy, p.z});
}

// ---- contacts and volumes ----

void opponentControl::onContactBegin(const kr::Collision& c) {
    if (!c.gameObject) return;
    const std::string& name = c.gameObject->name();
    // Touching one road side steers towards the other. The two flags are switched together because
    // fixedStep applies both turns if both are set.
    if (contains(name, kRoadRight)) {
        movingLeft = true;
        movingRight = false;
    }
    if (contains(name, kRoadLeft)) {
        movingRight = true;
        movingLeft = false;
    }
}

void opponentControl::onTriggerEnter(kr::Collider& other) {
    const std::string& name = other.gameObject().name();
    if (name == kr::names::kFlyoverStart) {
        flyoverstarted = true;
        // Frees height and the x rotation so that the rival can climb the ramp; the flyover's end
        // freezes both again.
        if (kr::Rigidbody* rb = ownBody()) rb->setConstraints(kr::kFreezeRotationY | kr::kFreezeRotationZ);
        if (kr::Rigidbody* body = opponentBody()) body->setDrag(rampDrag(body->velocity().z, body->drag()));
        invoke("flyoverOn", 2.0f);
    } else if (name == kr::names::kFlyoverEnd) {
        flyoverstarted = false;
        if (opponent) {
            kr::Transform& o = opponent->transform();
            // Sets the exact riding pose and local z before the height is frozen, since a leftover
            // tilt or height from the ramp would otherwise be locked in.
            o.setLocalEulerAngles({358.2268f, 0.000135121f, 90.00001f});
            kr::Vec3 p = o.localPosition();
            o.setLocalPosition({p.x, p.y, -3.115486f});
        }
        if (kr::Rigidbody* rb = ownBody()) rb->setConstraints(kr::kFreezeRotation | kr::kFreezePositionY);
        if (kr::Rigidbody* body = opponentBody()) body->setDrag(0);
    }
    // The delay lets the rival roll on for a second past the finish before complete stops it.
    if (contains(name, kr::names::kLapComplete)) invoke("complete", 1.0f);
}

// ---- timed calls ----

void opponentControl::attackOn() {
    attackOnce = true;
    isAttacking = false;
}

void opponentControl::punchOn() {
    punchOnce = true;
    isAttacking = false;
}

void opponentControl::complete() {
    stopBody(opponentBody());
    // From here fixedStep returns early, so the riding clip no longer replaces the idle one
    // started below.
    lapComplete = true;
    Rig(gameObject(), opponent.get()).playClip(idle);
}

// Arms the landing check in fixedStep, which clears the flag again once the rival is down.
void opponentControl::flyoverOn() { flyover = true; }
