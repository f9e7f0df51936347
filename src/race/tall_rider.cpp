/*
 * Runs the tall rider of a race; Self supplies the class-wide values and whatever differs by
 * kNewEnvironment. The physics step measures the distance, judges the finish and reads the
 * fingers, leaving requests such as leftPunchbool that the frame step turns into blows and stunts.
 * Taps seen in a frame wait in pendingTaps_ for the next physics step. Timed calls, queued by
 * method name, end blows, stunts, wobbles and crashes and re-arm their latches. Blows from rivals
 * add to attackCount until the third brings the rider down.
 */
#include "race/tall_rider.h"

#include "displays/styleGui.h"
#include "race/newEnvPlayercontrol.h"
#include "race/tallguyControls.h"
#include "world/translate.h"

#include <cmath>

#include "displays/Common.h"
#include "displays/graphicsStyle.h"
#include "displays/handleArrow.h"
#include "frontend/AdShow.h"
#include "platform/audio/audio.h"
#include "platform/audio/audio_source.h"
#include "platform/core/log.h"
#include "platform/gui/gui.h"
#include "platform/input/input.h"
#include "platform/math/mathf.h"
#include "platform/physics/box_collider.h"
#include "platform/physics/rigidbody.h"
#include "platform/store/progress_store.h"
#include "race/finger_holds.h"
#include "race/opponentControl.h"
#include "state/control_names.h"
#include "state/object_names.h"
#include "state/run_states.h"
#include "state/store_keys.h"
#include "world/camFollow.h"

namespace {
using Rig = kr::RiderRig;
using kr::state::ScreenRect;

kr::Rect toRect(const ScreenRect& r) { return {r.x, r.y, r.width, r.height}; }
bool inside(const ScreenRect& r, kr::Vec2 p) { return toRect(r).contains(p); }

// Ramp and landing figures of the tall world.
constexpr float kLandingHeight = 24.8f;   // local z at or below which a jump has landed
constexpr float kRampTopZ = 27.0f;        // world z past which a pitched-up rider is set level
constexpr float kRampPitchLimit = 35.0f;  // local Euler y from which the rider counts as pitched up
constexpr float kRampJumpDelay = 2.0f;    // seconds from the ramp's foot to the jump's start
}  // namespace

// ---- rules ----

template <class Self>
float TallRider<Self>::rampDrag(float v, float current) {
    // Bands are tested from the fastest down, so 130 misses 160 and gives 1.0. Below 30, negative
    // speeds included, the drag in force is kept.
    if (v >= 160) return 1.25f;
    if (v >= 120) return 1.0f;
    if (v >= 60) return 0.5f;
    if (v >= 30) return 0.25f;
    return current;
}

template <class Self>
float TallRider<Self>::mirroredScale(float sx, float y) {
    // The two bands meet at 14.03454, which belongs to the far side. At y 0 a scale of -1.7
    // becomes 1.7, while 1.7 stays; scales between -1.5 and 1.5 are left alone.
    const bool nearSide = y > -5.495418f && y < 14.03454f && sx <= -1.5f;
    const bool farSide = y >= 14.03454f && y < 17.64518f && sx >= 1.5f;
    return nearSide || farSide ? -sx : sx;
}

template <class Self>
float TallRider<Self>::blowScale(float sx, bool kickBlow, bool onRight, bool onLeft) {
    // A punch faces the rival on the right with a negative scale, a kick with a positive one.
    const bool facesRightWhenPositive = !kickBlow;
    // A punch at a rival on the right turns 1.7 into -1.7, and a kick keeps 1.7. When both sides
    // are flagged, the right one decides.
    if (onRight) return (facesRightWhenPositive ? sx >= 1.5f : sx <= -1.5f) ? -sx : sx;
    if (onLeft) return (facesRightWhenPositive ? sx <= -1.5f : sx >= 1.5f) ? -sx : sx;
    return sx;
}

// ---- start-up ----

template <class Self>
void TallRider<Self>::start() {
    lapcompleted = flyoverStart = flyover = wrongway = false;
    leftAttackbool = leftPunchbool = stuntbool = unstability = crash = isAttacking = false;
    Self::lapCompletebool = Self::boostbool = Self::isdead = false;
    Self::attackCount = stuntCount = 0;
    // The hit bonus is armed from the start too: the race's first blow pays as every other.
    Self::scoreOnce = Self::playAnimationOnce = cameraScripton = audioplayOnce = reverseforce = playOnce = true;
    // These latches let a held finger start one blow or stunt; the timed call that ends the action
    // arms them again.
    attackOnce = stuntOnce = Self::hitOnce = true;
    // The branch must be settled at compile time, because punchOnce is used just for the copy that
    // has a separate punch latch.
    if constexpr (!Self::kNewEnvironment) self().punchOnce = true;
    Self::speed = kWalkSpeed;

    kr::engine().screen().setSleepTimeout(kr::Screen::kNeverSleep);
    const kr::Screen& sc = kr::engine().screen();
    // rects_ keeps the resting and pressed layouts, while the public rectangles are the current
    // ones and get swapped as fingers press.
    rects_ = PlayerControl::rectsFor(static_cast<float>(sc.width()), static_cast<float>(sc.height()));
    BrakeRect = rects_.brake;
    rightPunchRect = rects_.punch;
    rightKickRect = rightKickBtnRect = rects_.kick;
    stuntRect = rects_.stunt;
    stuntBtnRect = rects_.stuntBtn;
    boostRect = rects_.boost;
    boostBtnRect = rects_.boostBtn;
    if constexpr (!Self::kNewEnvironment) self().skipRect = rects_.skip;

    Self::startGame = oneWheel = isStunting = Self::isReversing = false;
    kr::ProgressStore& st = kr::store();
    Self::high = st.getInt(kr::keys::kHigh);
    Self::cash = st.getInt(kr::keys::kCash);
    // The new-environment copy carries the score handed on in the store, not the cash.
    Self::score = st.getInt(Self::kNewEnvironment ? kr::keys::kScore : kr::keys::kCash);

    rig().setUpClips({{&idle, 0, 1},
                      {&race, 1, 1},
                      {&reverse, 2, 1},
                      {&kick, 3, 1},
                      {&punch, 3, 1},
                      {&death, 3, 1},
                      {&survive, 3, 1}});
    rig().playClip(race);
    invoke("soundOn", 1.5f);
    if constexpr (Self::kNewEnvironment)
        kr::log::info("newEnvPlayercontrol: rider skin " + st.getString(kr::keys::kBikerMesh) + " (not painted)");
    else
        rig().applySkin(kr::names::kBikerV3, st.getString(kr::keys::kBikerMesh));

    // Looked up once by name and kept, so the steps below need no search.
    lapMarker_ = kr::find(kr::names::kLapComplete);
    camera_ = kr::find(kr::names::kMainCamera);
    graphics_ = kr::find(kr::names::kGraphics);
    if (!lapMarker_) kr::log::warn("tall rider: no \"lapComplete\" marker; the race has no finish line");
    if (!graphics_) kr::log::warn("tall rider: no \"graphics\" object; the finish cannot be judged");
}

// ---- physics step ----

template <class Self>
void TallRider<Self>::fixedStep() {
    // Positive while the marker lies ahead: marker z 500 and rider z 498 give 2. The value freezes
    // once the winning finish runs.
    if (Self::startGame && !Self::lapCompletebool && lapMarker_)
        Self::distance = lapMarker_->transform().position().z - transform().position().z;
    // The refresh just above matters, as start() does not reset this class-wide distance.
    // lapcompleted, set first thing in finish(), keeps the test from firing again.
    if (Self::startGame && lapMarker_ && Self::distance <= 0 && !lapcompleted) {
        Self::distance = 0;
        finish(false);
    }
    if (Self::startGame && !crash && !Self::isdead) rampStep();

    wrongWayStep();
    if constexpr (Self::kNewEnvironment) {
        self().engineStep();
    }
    // Repeated in every physics step of the crash, so a push from another body does not carry the
    // rider away.
    if (crash) {
        setBoostEffects(false);
        rig().zeroBodyVelocity();
    }
    // Leaves out blows and stunts, whose own clips would otherwise be replaced by the wheelie in
    // the next physics step.
    if (oneWheel && !crash && !Self::isdead && !isAttacking && !isStunting) rig().playClip(boostAnimation);
    if (Self::isReversing && !crash && !Self::isdead && Self::startGame) reversing();
    // Comes before the touch reading, so the step that sees the countdown end already takes input.
    if (handleArrow::start) Self::startGame = true;
    if (Self::startGame && !Self::lapCompletebool && !Self::isdead && !crash) handleTouches();
    if (Self::startGame && !Self::isdead && !crash) {
        // The sign of vertMovement decides: the brake sets -0.75, and a lifted finger sets 0.5,
        // which ends the reversing here.
        if (vertMovement < 0) {
            Self::isReversing = true;
            reverseforce = true;
        } else {
            Self::isReversing = false;
            // Arms the brake sound again once the bike is no longer reversing, so one long braking
            // plays it once.
            audioplayOnce = true;
        }
    }
    // Cleared even when the fingers were not read, so a tap made before a crash cannot act after
    // the recovery.
    pendingTaps_.clear();
}

// Uses wrongway as a latch: the correction is scheduled once when the heading turns wrong, and
// again only after the heading has been right in between.
template <class Self>
void TallRider<Self>::wrongWayStep() {
    if (!player) return;
    const kr::Vec3 e = player->transform().localEulerAngles();
    // The new-environment copy keeps the light bike's heading test.
    const bool wrong = Self::kNewEnvironment ? PlayerControl::isWrongWay(e.y) : isWrongWay(e.z);
    if (!wrong) {
        wrongway = false;
    } else if (!wrongway) {
        wrongway = true;
        invoke("wrongwayOn", 1.5f);
    }
}

template <class Self>
void TallRider<Self>::rampStep() {
    if (!player) return;
    kr::Transform& p = player->transform();
    // flyover comes on 2 s after the ramp's foot, so the low height at the foot does not count as
    // a landing.
    if (flyover && p.localPosition().z <= kLandingHeight) {
        if (kr::Rigidbody* rb = playerBody()) rb->setDrag(0);
        flyover = false;
    }
    const kr::Vec3 e = p.localEulerAngles();
    // A rider on the ramp with an Euler y of 40 at world z 28 is set to y 0 and z 90; the x angle
    // is kept.
    if (flyoverStarted && e.y >= kRampPitchLimit && p.position().z > kRampTopZ) p.setLocalEulerAngles({e.x, 0, 90});
}

template <class Self>
void TallRider<Self>::reversing() {
    if (smoke && smokePosition) {
        kr::Transform& at = smokePosition->transform();
        // A new puff is made in each reversing step, so every copy gets a limited life at once or
        // they would pile up.
        kr::destroy(kr::instantiate(*smoke, at.position(), at.rotation()), PlayerControl::kSmokeLife);
    }
    camFollow* cam = camera();
    // Draws the camera in by 0.015 a step while the reverse view is not yet on, stopping once the
    // distance is below 6.5.
    if (cam && !camFollow::reverse && cam->distance >= 6.5f) cam->distance -= 0.015f;
    kr::Rigidbody* rb = playerBody();
    // Waits for real backward speed: while the bike is still slowing down from forward motion,
    // neither the clip nor the reverse view starts.
    if (rb && rb->velocity().z <= -1) {
        rig().playClip(reverse);
        camFollow::reverse = true;
    }
}

// As the light rider: every finger down on an area holds it, and a lifted finger lets go
// only of what no finger still holds.
template <class Self>
void TallRider<Self>::handleTouches() {
    const kr::Input* in = kr::engine().findModule<kr::Input>();
    // With no finger and no stashed tap, the areas, the requests and the boost stay as they are.
    if (!in || (in->touchCount() == 0 && pendingTaps_.empty())) return;
    const float H = static_cast<float>(kr::engine().screen().height());
    // The areas as this step found them: one finger's press must not move another's area.
    const kr::race::FingerHolds held = kr::race::readFingers(
        *in, H, {BrakeRect, rightPunchRect, stuntBtnRect, rightKickRect, boostRect}, pendingTaps_);
    const bool lifted = held.lifted, brake = held.brake, punchHeld = held.punch, stuntHeld = held.stunt,
               kickHeld = held.kick, boostHeld = held.boost;
    // Must precede the areas below: it sets vertMovement to 0.5, and a brake held by another
    // finger then puts it back to -0.75.
    if (lifted) liftTouch();
    // On a ramp the brake area is no brake: backing up the ramp would drop the bike off it.
    if (brake && !flyoverStart) {
        vertMovement = -0.75f;
        Self::isReversing = true;
        reverseforce = true;
        if (audioplayOnce) {
            rig().playOneShot(brakeSound);
            audioplayOnce = false;
        }
    }
    if (punchHeld) {
        rightPunchRect = rects_.punchPressed;
        if constexpr (Self::kNewEnvironment) {
            // One latch for both blows, re-armed only when the blow ends.
            if (attackOnce) {
                attackOnce = false;
                leftPunchbool = true;
            }
        } else if (self().punchOnce) {
            // Without the latch, a finger resting on the area would ask for a new punch in every
            // physics step.
            self().punchOnce = false;
            leftPunchbool = true;
            invoke("setter", rig().clipLength(punch));
        }
    } else {
        rightPunchRect = rects_.punch;
    }
    // Both flags are needed: flyoverStart drops after 2 s, while flyoverStarted lasts until the
    // ramp's end.
    if (stuntHeld && !flyoverStart && !flyoverStarted) {
        stuntRect = rects_.stuntPressed;
        if (stuntOnce) {
            stuntbool = true;
            stuntOnce = false;
        }
    } else {
        stuntRect = rects_.stunt;
    }
    if (kickHeld) {
        rightKickRect = rects_.kickPressed;
        if (attackOnce) {
            leftAttackbool = true;
            attackOnce = false;
            if constexpr (!Self::kNewEnvironment) invoke("setter", rig().clipLength(kick));
        }
    } else {
        rightKickRect = rects_.kick;
    }
    camFollow* cam = camera();
    if (boostHeld) {
        // Holding the area does not switch the boost on in this method; it shows the pressed
        // picture and moves the camera for a boost already running.
        if (Self::boostbool) {
            boostBtnRect = rects_.boostBtnPressed;
            if (cameraScripton && cam) {
                // Eases the camera back by 0.015 a step, so going from 8.0 to 9.5 takes about 100
                // steps. Past 9.5 afterboost is raised and the easing stops.
                if (cam->distance <= 9.5f) {
                    cam->distance += 0.015f;
                } else {
                    camFollow::afterboost = true;
                    cameraScripton = false;
                }
            }
        }
    } else {
        // A step that reads fingers and finds none on the boost area ends the boost, even if
        // another control is held.
        boostBtnRect = rects_.boostBtn;
        oneWheel = Self::boostbool = false;
        setBoostEffects(false);
        cameraScripton = true;
        camFollow::afterboost = true;
    }
}

// A finger lifted: the brake and the boost let go; a blow asked for in this step by a
// finger still down keeps its request (the fingers are read together above).
template <class Self>
void TallRider<Self>::liftTouch() {
    // Stops the body dead when the reverse view was on, so the bike does not roll on backwards
    // after the brake is let go.
    if (camFollow::reverse && reverseforce) {
        if (kr::Rigidbody* rb = playerBody()) rb->setVelocity({});
        reverseforce = false;
    }
    Self::isReversing = false;
    vertMovement = 0.5f;
    reverseforce = true;
    oneWheel = Self::boostbool = false;
    cameraScripton = true;
    camFollow::afterboost = true;
    setBoostEffects(false);
    rightPunchRect = rects_.punch;
    rightKickRect = rects_.kick;
    stuntRect = rects_.stunt;
}

// Reached from the distance check and from the marker's trigger. A win starts the closing stunt
// and leaves the result to levelclear; a loss sets the game-over state at once.
template <class Self>
void TallRider<Self>::finish(bool fromTrigger) {
    // Set before the judging, so a finish that cannot be judged is not tried again in every
    // physics step.
    lapcompleted = true;
    setBoostEffects(false);
    Self::boostbool = oneWheel = false;
    const auto* pos = gameObject().getComponent<Common>();
    const typename Self::Hud* h = hud();
    if (!pos || !h) {
        kr::log::warnOnce("tallRider.noJudge",
                          "tall rider: no Common on the rider or no graphicsStyle on \"graphics\"; "
                          "the finish is not judged");
        return;
    }
    // Strictly less: with a totalOpp of 4, position 3 wins and position 4 loses.
    if (pos->position < h->totalOpp) {
        Self::lapCompletebool = true;
        // The sounds play once even if the distance check and the trigger both report the finish.
        if (playOnce) {
            rig().playOneShot(brakeSound);
            if (fromTrigger) rig().playOneShot(lapClearSound);
            playOnce = false;
        }
        camFollow::reverse = true;
        mirrorFix();
        rig().playClip(stunt1);
        // The level is closed when the stunt's clip has run its length; until then lapCompletebool
        // keeps the controls frozen.
        invoke("levelclear", rig().clipLength(stunt1));
    } else {
        Self::Hud::gameMode = kr::runstate::kGameOver;
    }
}

template <class Self>
void TallRider<Self>::mirrorFix() {
    kr::Vec3 sc = transform().localScale();
    const float fixed = mirroredScale(sc.x, transform().position().y);
    // The scale is written only when the rule changed its sign.
    if (fixed != sc.x) transform().setLocalScale({fixed, sc.y, sc.z});
}

// ---- frame step ----

template <class Self>
void TallRider<Self>::stashTaps() {
    // Taps made while the HUD is in another run state are dropped, so they do not turn into blows
    // when riding resumes.
    if (Self::Hud::gameMode != kr::runstate::kIdle) {
        pendingTaps_.clear();
        return;
    }
    // A short tap may begin and end between two physics steps; keeping it here lets the next step
    // see it.
    if (const kr::Input* in = kr::engine().findModule<kr::Input>())
        kr::race::stashTaps(*in, static_cast<float>(kr::engine().screen().height()), pendingTaps_);
}

template <class Self>
void TallRider<Self>::frameStep() {
    // The list names the states that own the animation, since cruise() would put the race clip
    // over theirs in every frame.
    if (Self::startGame && !isAttacking && !crash && !Self::isdead && !Self::lapCompletebool && !unstability &&
        !oneWheel && !Self::isReversing && !isStunting)
        cruise();
    if constexpr (Self::kNewEnvironment) {
        self().wheelStep();
        self().driveStep();
    }
    // What follows is for a rider in control; a request left over from before a crash waits until
    // the recovery.
    if (!Self::startGame || Self::isdead || crash || Self::lapCompletebool) return;
    stashTaps();
    if (const kr::Input* in = kr::engine().findModule<kr::Input>()) {
        for (const kr::Touch& t : in->touches()) {
            if (t.ending() && inside(boostRect, t.position)) {  // the raw position, as the area was laid out
                cameraScripton = true;
                camFollow::afterboost = true;
            }
        }
    }
    if (leftPunchbool) {
        // The request is taken down before the blow starts, so one press gives one blow.
        leftPunchbool = false;
        startBlow(raycastpunch, punch, false, "punchOn");
    }
    if (leftAttackbool) {
        leftAttackbool = false;
        startBlow(raycastkick, kick, true, "attackOn");
    }
    if (stuntbool) {
        stuntbool = false;
        startStunt();
    }
    if (Self::boostbool) {
        // The boost's speed holds during a blow or stunt, but its effects are hidden for that
        // time.
        setBoostEffects(!isAttacking && !isStunting);
        Self::speed = kBoostSpeed;
        oneWheel = true;
    } else {
        Self::speed = kWalkSpeed;
    }
}

template <class Self>
void TallRider<Self>::cruise() {
    rig().playClip(race);
    Rig::show(raceSound, true);
    camFollow::reverse = false;
}

template <class Self>
void TallRider<Self>::startBlow(const kr::Ref<kr::GameObject>& probe, const std::string& clip, bool kickBlow,
                                const char* end) {
    kr::Vec3 sc = transform().localScale();
    // The rider is turned towards the rival before the probe is armed.
    const float faced = blowScale(sc.x, kickBlow, Self::rivalOnRight, Self::rivalOnLeft);
    if (faced != sc.x) transform().setLocalScale({faced, sc.y, sc.z});
    Rig::armProbe(probe);
    // Also shields the rider: onContactBegin ignores rivals' hits while this is set.
    isAttacking = true;
    rig().playClip(clip);
    // The end call has to match the probe: punchOn disarms raycastpunch and attackOn disarms
    // raycastkick. A wrong name would leave the probe armed.
    invoke(end, rig().clipLength(clip));
}

template <class Self>
void TallRider<Self>::startStunt() {
    stuntCount = nextStunt(stuntCount);
    isStunting = true;
    const std::string* chosen = &oneWheeling;  // the new-environment copy has one stunt
    if constexpr (!Self::kNewEnvironment) {
        // The second stunt gets its facing corrected before its clip starts.
        if (stuntCount == 2) mirrorFix();
        chosen = &self().stuntClip(stuntCount);
    }
    const std::string& clip = *chosen;
    rig().playClip(clip);
    // Releases isStunting and stuntOnce when the clip is over; the length must come from the clip
    // just chosen.
    invoke("stuntOn", rig().clipLength(clip));
}

// ---- GUI pass ----

// The punch, kick and stunt pictures belong to the scene; the areas are registered so a
// key presses them as a thumb would.
template <class Self>
void TallRider<Self>::syncControls(bool shown) {
    kr::race::syncRideControls(shown, {BrakeRect, rightPunchRect, stuntBtnRect, rightKickRect, boostRect}, this);
}

template <class Self>
void TallRider<Self>::onGui() {
    kr::Gui& g = kr::gui();
    const bool riding = Self::startGame && !crash && !Self::isdead && !Self::lapCompletebool;
    const bool hudIdle = Self::Hud::gameMode == kr::runstate::kIdle;
    // Done in the layout event, so the areas are registered once for the pass. It also runs with
    // false, which withdraws them after a crash or at the finish.
    if (g.event() == kr::GuiEvent::Layout) syncControls(riding && hudIdle);
    if (riding && hudIdle && wrongway) {
        g.setDepth(1);
        g.drawTexture(toRect(rects_.wrongWaySign), wrongwayTexture);
        g.setDepth(0);
    }
    if constexpr (!Self::kNewEnvironment) {  // the new-environment copy has no paid skip
        // Offers a paid recovery while the rider is down: a score of 250 drops to 150, and below
        // 100 there is no button.
        if (Self::startGame && crash && !Self::lapCompletebool && Self::score >= 100) {
            if (g.button(toRect(self().skipRect), "", self().skipstyle)) {
                invoke("crashOn", 0);
                Self::score -= 100;
                startRoutine("flashPlayer", flashPlayer());
            }
        }
    }
}

// ---- contacts and triggers ----

template <class Self>
void TallRider<Self>::onContactBegin(const kr::Collision& c) {
    // The empty test protects the front() call further down.
    if (!c.gameObject || c.contacts.empty()) return;
    const std::string& tag = c.gameObject->tag();
    if (tag != kr::tags::kAttack && tag != kr::tags::kOpponent) return;
    const kr::Collider* own = c.contacts.front().thisCollider;
    // A touch on the rider's own backPoint box is not taken as a hit.
    if (own && own->gameObject().name() == kr::names::kBackPoint) return;
    if (isAttacking) return;
    // Only a blow counts: a rival riding into the rider, fist idle, is no hit. The striking
    // collider sits under the rival, so its rider is looked for upwards.
    const auto* rival = c.gameObject->getComponentInParent<opponentControl>();
    if (!rival || !rival->isAttacking) return;
    if (Self::lapCompletebool) return;
    // Hits 1 and 2 make the bike wobble and hit 3 fells the rider. Hits taken while down are not
    // added, and crashOn sets the count back to 0.
    if (!crash) Self::attackCount += 1;
    if (Self::attackCount >= 3) {
        crashSequence();
    } else if (Self::attackCount >= 1 && !crash) {
        // Keeps cruise() from replacing the wobble clip until unstablebike clears the flag.
        unstability = true;
        rig().playClip(unstable);
        invoke("unstablebike", rig().clipLength(unstable));
    }
}

template <class Self>
void TallRider<Self>::crashSequence() {
    // Knocked off the road's edges, the rider falls back onto it, facing inwards.
    kr::Vec3 pos = transform().localPosition(), sc = transform().localScale();
    // At x -3.0 the rider moves to -2.5 and a scale of 1.7 becomes -1.7; at x 7.2 he moves to 6.7
    // and -1.7 becomes 1.7. Between the edges nothing changes.
    if (pos.x <= -2.8f) {
        if (sc.x >= 1.5f) sc.x = -sc.x;
        pos.x += 0.5f;
    } else if (pos.x > 7) {
        if (sc.x <= -1.5f) sc.x = -sc.x;
        pos.x -= 0.5f;
    }
    transform().setLocalScale(sc);
    transform().setLocalPosition(pos);
    crash = true;
    // The box is widened to 1.69 for the time on the ground; crashOn narrows it to 0.29.
    resizeBackPoint({-0.94f, -0.32f, 0}, 1.69f, true);
    Self::boostbool = Self::isReversing = oneWheel = false;
    rig().zeroBodyVelocity();
    // Holds the body in place until crashOn gives back the constraints for riding.
    setConstraints(kr::kFreezeAll);
    setOwnBoxCenterX(0.46f);
    rig().playClip(survive);
    Rig::show(raceSound, false);
    // Shares its latch with the brake sound; crashOn arms it again.
    if (audioplayOnce) {
        rig().playOneShot(surviveSound);
        audioplayOnce = false;
    }
    invoke("crashOn", rig().clipLength(survive));
}

template <class Self>
void TallRider<Self>::onTriggerEnter(kr::Collider& other) {
    const std::string& name = other.gameObject().name();
    if (name == kr::names::kFlyoverStart) return enterRamp();
    if (name == kr::names::kFlyoverEnd) return leaveRamp();
    // Containment is enough for the finish marker, while the two ramp names above must match
    // exactly.
    if (name.find(kr::names::kLapComplete) == std::string::npos) return;
    Self::distance = 0;
    finish(true);
}

// Frees the height and the x rotation so that the bike can climb and pitch, and sets the drag from
// the speed at the ramp's foot.
template <class Self>
void TallRider<Self>::enterRamp() {
    flyoverStart = flyoverStarted = true;
    setConstraints(kr::kFreezeRotationY | kr::kFreezeRotationZ);
    if (kr::Rigidbody* rb = playerBody()) rb->setDrag(rampDrag(rb->velocity().z, rb->drag()));
    invoke("flyoverOn", kRampJumpDelay);
}

template <class Self>
void TallRider<Self>::leaveRamp() {
    flyoverStarted = flyoverStart = false;
    if (!player) return;
    // The level pose and the road height are restored before the constraints freeze them; in the
    // other order the body would be locked with its ramp pose.
    player->transform().setLocalEulerAngles({358.2268f, 0.000135121f, 90.00001f});
    kr::Vec3 p = player->transform().localPosition();
    player->transform().setLocalPosition({p.x, p.y, -3.115486f});
    setConstraints(kr::kFreezeRotation | kr::kFreezePositionY);
    if (kr::Rigidbody* rb = playerBody()) rb->setDrag(0);
}

// ---- timed calls ----

template <class Self>
void TallRider<Self>::soundOn() {
    kr::AudioSource* src = rig().ownAudio();
    // Any value but 0 means the sound is off; audioSource is then left unset by this call.
    if (kr::store().getInt(kr::keys::kSoundOff) != 0) {
        if (src) src->pause();
        return;
    }
    Self::audioSource = &gameObject();
    if (kr::Audio* a = kr::findAudio()) a->setVolume(1.0f);
    if (!src) return;
    src->playOnAwake = true;
    src->play();
}

template <class Self>
void TallRider<Self>::wrongwayOn() {
    // The heading may have come right during the 1.5 s delay, in which case the rider is not
    // turned.
    if (!wrongway || !player) return;
    if constexpr (Self::kNewEnvironment) {
        // Back on the light bike's heading, as its rider is turned.
        const float roll = transform().localEulerAngles().z;
        const float z = kr::mathf::lerpAngle(roll, 0.006270825f, 5 * kr::time::deltaTime());
        player->transform().setLocalEulerAngles({359.4005f, 179.2074f, z});
    } else {
        player->transform().setLocalEulerAngles({359.4005f, 0, 90});
    }
    startRoutine("flashPlayer", flashPlayer());
}

// Arms the bonus latches that the scorer spends, so the next blow can pay again, and lets rivals'
// hits count once more.
template <class Self>
void TallRider<Self>::endBlow(const kr::Ref<kr::GameObject>& probe) {
    Self::scoreOnce = Self::playAnimationOnce = Self::hitOnce = true;
    Rig::disarmProbe(probe);
    isAttacking = false;
}

template <class Self>
void TallRider<Self>::punchOn() {
    endBlow(raycastpunch);
    // Each copy gets back the same latch that handleTouches took for the punch.
    if constexpr (Self::kNewEnvironment)
        attackOnce = true;
    else
        self().punchOnce = true;
}

template <class Self>
void TallRider<Self>::attackOn() {
    endBlow(raycastkick);
    attackOnce = true;
}

template <class Self>
void TallRider<Self>::stuntOn() {
    isStunting = false;
    stuntOnce = true;
}

template <class Self>
void TallRider<Self>::levelclear() {
    AdShow::AdWin();
    Self::Hud::gameMode = kr::runstate::kLevelComplete;
    kr::ProgressStore& st = kr::store();
    // The latch keeps a repeated call from storing the score again.
    if (Self::scoreOnce) {
        st.setInt(kr::keys::kScore, Self::score);
        st.flush();
        Self::scoreOnce = false;
    }
    // Equal scores are not written; a high of 500 changes from 501 on.
    if (Self::high < Self::score) {
        st.setInt(kr::keys::kHigh, Self::score);
        st.flush();
        Self::high = Self::score;
    }
}

template <class Self>
void TallRider<Self>::unstablebike() {
    // With the flag down, the next frame step can return to the race clip through cruise().
    unstability = false;
}

template <class Self>
void TallRider<Self>::crashOn() {
    // A rider who recovers on the ramp keeps the freedom to climb; on the road, rotation and
    // height are frozen.
    setConstraints(flyoverStarted ? kr::kFreezeRotationY | kr::kFreezeRotationZ
                                  : kr::kFreezeRotation | kr::kFreezePositionY);
    Self::attackCount = 0;
    // Neither braking nor pushing on: the value is not negative, so the next physics step does not
    // reverse.
    vertMovement = 0;
    setOwnBoxCenterX(0.02f);
    audioplayOnce = true;
    crash = false;
    rig().playClip(race);
    Rig::show(raceSound, true);
    Self::isReversing = false;
    resizeBackPoint({0.16f, 0, 0}, 0.29f, false);
}

template <class Self>
void TallRider<Self>::flyoverOn() {
    flyover = true;
    // Gives the brake back once the jump begins, while flyoverStarted goes on refusing stunts.
    flyoverStart = false;
}

template <class Self>
kr::Routine TallRider<Self>::flashPlayer() {
    kr::Ref<kr::GameObject> body = player;
    for (int i = 0; i < 5; ++i) {
        // Hidden on passes 0, 2 and 4 and visible on 1 and 3, with 0.05 s each, 0.25 s in all. The
        // reference is tested anew because the object may go during a wait.
        if (body)
            kr::RiderRig(*body, body.get()).setRenderersVisible({kr::names::kBikerV3, kr::names::kBikeCrb}, i % 2 == 1);
        co_await kr::wait(0.05f);
    }
    // The last pass hides the rider, so this line is what makes him visible for good.
    if (body) kr::RiderRig(*body, body.get()).setRenderersVisible({kr::names::kBikerV3, kr::names::kBikeCrb}, true);
}

// ---- helpers ----

template <class Self>
kr::Rigidbody* TallRider<Self>::playerBody() const {
    return player ? player->getComponent<kr::Rigidbody>() : nullptr;
}

template <class Self>
camFollow* TallRider<Self>::camera() const {
    return camera_ ? camera_->getComponent<camFollow>() : nullptr;
}

template <class Self>
void TallRider<Self>::setBoostEffects(bool on) {
    Rig::show(shiftParticle, on);
    Rig::show(shiftParticle2, on);
}

template <class Self>
void TallRider<Self>::setConstraints(uint32_t flags) {
    if (kr::Rigidbody* rb = playerBody()) rb->setConstraints(flags);
}

// Sets the centre's x and the width, plus the centre's y on request; center.z is not used, and the
// box keeps its own z.
template <class Self>
void TallRider<Self>::resizeBackPoint(kr::Vec3 center, float sizeX, bool centerYToo) {
    kr::Transform* t = transform().find(kr::names::kBackPoint);
    auto* box = t ? t->gameObject().getComponent<kr::BoxCollider>() : nullptr;
    if (!box) {
        kr::log::warnOnce("tallRider.noBackPoint", "tall rider: no \"backPoint\" box under the rider");
        return;
    }
    kr::Vec3 c = box->center(), s = box->size();
    box->setCenter({center.x, centerYToo ? center.y : c.y, c.z});
    box->setSize({sizeX, s.y, s.z});
}

// Shifts the rider's own box sideways: 0.46 while down and 0.02 when riding again.
template <class Self>
void TallRider<Self>::setOwnBoxCenterX(float x) {
    if (auto* box = gameObject().getComponent<kr::BoxCollider>()) {
        kr::Vec3 c = box->center();
        box->setCenter({x, c.y, c.z});
    }
}

// The template bodies live in this source file, so a further rider class needs its own line here
// to link.
template class TallRider<tallguyControls>;
template class TallRider<newEnvPlayercontrol>;
