/*
 * Runs the player's rider through a run, from touches to blows, stunts, falls and the result
 * screen. The physics step measures distance, picks the riding or boost clip and turns touches
 * into request flags; the frame step takes those flags and starts the actions. Each action then
 * ends through a delayed call that re-arms it. Contacts feed the hit count, which leads to a
 * wobble, a knock-down or death, while the GUI pass draws and registers the controls. Much of the
 * state is class-wide and outlives the object, so start() has to reset it and compute the touch
 * areas before anything else runs.
 */
#include "endless/endlessTallguyControl.h"

#include "displays/handleArrow.h"
#include "displays/pop_up.h"
#include "endless/endlessmodeGraphics.h"
#include "endless/trackEndless.h"
#include "frontend/AdShow.h"
#include "platform/anim/animation.h"
#include "platform/audio/audio.h"
#include "platform/audio/audio_source.h"
#include "platform/core/log.h"
#include "platform/gui/gui.h"
#include "platform/input/input.h"
#include "platform/physics/box_collider.h"
#include "platform/physics/collider.h"
#include "platform/physics/rigidbody.h"
#include "platform/store/progress_store.h"
#include "race/opponentMovement.h"
#include "race/race_control_label.h"
#include "race/score.h"
#include "race/scoreOnAttack.h"
#include "state/control_names.h"
#include "state/object_names.h"
#include "state/rumble.h"
#include "state/run_kinds.h"
#include "state/run_states.h"
#include "state/store_keys.h"
#include "world/MotorCamera.h"
#include "world/TrafficManager.h"
#include "world/camFollow.h"
#include "world/limitation.h"

namespace {
using Rig = kr::RiderRig;
namespace ke = kr::endless;

// Children painted with the stored skins, blinked after a skip and painted on the rag doll.
constexpr const char* kRiderMesh = "biker-v3";
constexpr const char* kBikeMesh = "bike_crb";
}  // namespace

KR_REGISTER_CLASS(endlessTallguyControl) {
    KR_FIELDS(audioSource, playAnimationOnce, hitOnce, stuntcounter, Playerattackcount, crashCount, carHitCount, cash,
              high, score, newscore, speed, triggerDistance, scoreOnce, distance, attackCount, rivalOnLeft,
              rivalOnRight, isdead, startGame, counter, isFire, camOn, moveBackwords);
    KR_FIELDS(skipClicked, newCount, stuntCount, boostbool, isPickup, stuntbool, isBoost, crash, isAttacking,
              isStunting, lapcompleted, oneTime, audioplayOnce, unstability, oppoattack, punchOnce, attackOnce,
              stuntOnce, playOnce, leftPunchbool, leftAttackbool, levels, biker, maxRange, target_obj, player, Biker,
              bikeBody, raycastpunch, raycastkick, pistol, pistol2, cam, maincam, camTarget, camTarget2, backTraget,
              bullet_point, target_rotation, leftTarget, rightTarget, bikerShadow, raceSound, leftNitro, rightNitro,
              ragdoll, rg_doll_rigid, scorePop, explosionEffect, bluedamageCar, greydamageCar, blackdamageCar,
              damageCar, margaladamageCar, foot);
    // The names this class hands to invoke are all listed here. They are plain strings, so
    // renaming a timed method means changing this list and each invoke or cancelInvoke that names
    // it.
    KR_CALLS(soundOn, punchOn, attackOn, stuntOn, unstablebike, crashOn, shadowOn, shadowOff, gameover, levelclear,
             boolFalse, back, gunOn, gun2On, setter);
    KR_ACTIONS(mylapClear, skipp, shadow, fire, skipFall);
    // clip and sound names
    KR_FIELDS(idle, race, oneWheeling, death, survive, punch, boostanim, kick, unstable, stunt1, stunt2, stunt3,
              surviveSound, hitgrunt, deathSound, hurdleSound, punchSound, kickSound, kickAttack, punchAttack,
              expoSound, stuntSound, lapClearSound);
}

// ---- rules ----

endlessTallguyControl::Areas endlessTallguyControl::areasFor(float W, float H) {
    // Rectangles are x, y, width, height with y counted down from the top. Sizes depend on the
    // width alone, so the round areas stay square on any screen: at 1920 x 1080 the punch area is
    // 307.2 pixels wide and high and starts at y = 820.8. The pressed looks on the right grow
    // about the same centre x (0.84 + 0.08 = 0.83 + 0.09), while those on the left stay against
    // the edge.
    Areas a;
    a.punch = {0, 0.76f * H, 0.16f * W, 0.16f * W};
    a.punchPressed = {0, 0.75f * H, 0.18f * W, 0.18f * W};
    a.kick = {0.84f * W, 0.76f * H, 0.16f * W, 0.16f * W};
    a.kickPressed = {0.83f * W, 0.75f * H, 0.18f * W, 0.18f * W};
    a.stunt = {0, 0.5f * H, 0.12f * W, 0.12f * W};
    a.stuntPressed = {0, 0.495f * H, 0.13f * W, 0.13f * W};
    a.fire = {0.87f * W, 0.5f * H, 0.12f * W, 0.12f * W};
    a.firePressed = {0.865f * W, 0.495f * H, 0.13f * W, 0.13f * W};
    // The height follows from the width at a fixed 59:365, which gives 576 x 93.1 pixels on a
    // screen 1920 wide.
    a.skip = {0.65f * W, 0.78f * H, 0.3f * W, 0.3f * W * 59.0f / 365.0f};
    return a;
}

endlessTallguyControl::StuntStep endlessTallguyControl::nextStunt(int position) const {
    const std::string* cycle[4] = {&oneWheeling, &stunt1, &stunt2, &stunt3};
    int next = position + 1;
    // Position 4 steps to 5 and wraps to 1. The lower test also brings a negative position back to
    // 1, so the index below stays within 0..3.
    if (next > 4 || next < 1) next = 1;
    return {next, cycle[next - 1]};
}

bool endlessTallguyControl::mirrorForStunt1(float y, float scaleX) {
    // In the lower height band the clip needs a mirror when the scale is -1.5 or less, in the
    // upper band when it is 1.5 or more. At y = 0 a scale of -1.5 gives true, and after mirror()
    // the same test gives false. Outside both bands, or with a scale between the two limits,
    // nothing is mirrored.
    if (y > -5.495418f && y < 14.03454f) return scaleX <= -1.5f;
    if (y >= 14.03454f && y < 17.64518f) return scaleX >= 1.5f;
    return false;
}

endlessTallguyControl::EdgeShift endlessTallguyControl::edgeShift(float x, float scaleX) {
    // Off the left edge it turns back in, facing the road; off the right edge the same.
    if (x <= -2.8f) return {x + 0.5f, scaleX >= 1.5f};
    // The shift is a fixed half unit, not a clamp to the edge: x = 7.2 becomes 6.7 and x = -3
    // becomes -2.5. Exactly 7.0 is left alone, while exactly -2.8 is shifted.
    if (x > 7.0f) return {x - 0.5f, scaleX <= -1.5f};
    return {x, false};
}

bool endlessTallguyControl::skipOffered(bool started, bool down, bool dead, bool idle, int points) {
    return started && down && !dead && idle && points >= kSkipCost;
}

// ---- start ----

void endlessTallguyControl::start() {
    // Part of these flags and counters are static, so they still hold the last run's values when a
    // new rider starts.
    isPickup = moveBackwords = skipClicked = isFire = camOn = lapcompleted = false;
    stuntbool = isBoost = unstability = crash = startGame = isAttacking = isStunting = isdead = boostbool = false;
    leftPunchbool = leftAttackbool = false;
    // The one-shot latches start armed: true means the action may happen, and the code that uses
    // one sets it to false.
    oneTime = scoreOnce = hitOnce = audioplayOnce = true;
    punchOnce = attackOnce = stuntOnce = playOnce = true;
    playAnimationOnce = true;  // the first blow scores as every later one does
    Playerattackcount = crashCount = counter = newCount = attackCount = stuntCount = stuntcounter = carHitCount = 0;
    score = 0;
    newscore = 0;  // nothing of this run is banked yet
    speed = 1000.0f;

    kr::ProgressStore& st = kr::store();
    // The run kind decides later what measureDistance reports and whether timeModeFinish does
    // anything.
    levels = st.getInt(kr::keys::kLevels);
    kr::engine().screen().setSleepTimeout(kr::Screen::kNeverSleep);
    Rig::show(bikerShadow, false);
    Rig::show(pistol, false);
    Rig::show(foot, false);
    high = st.getInt(kr::keys::kHigh);
    cash = st.getInt(kr::keys::kCash);

    prepareAnimation();
    invoke("soundOn", kStartSoundDelay);

    biker = st.getString(kr::keys::kBikerMesh);
    rig().applySkin(kRiderMesh, biker);
    // Two different names meet here: the local kBikeMesh is the child to paint, the one in
    // kr::keys is the store key its skin is read from.
    rig().applySkin(kBikeMesh, st.getString(kr::keys::kBikeMesh));

    const kr::Screen& s = kr::engine().screen();
    // areas_ keeps both looks unchanged from here on; the rectangles copied from it below switch
    // between rest and pressed.
    areas_ = areasFor(static_cast<float>(s.width()), static_cast<float>(s.height()));
    rightPunchRect = areas_.punch;
    rightKickRect = areas_.kick;
    // stuntRect is drawn and changes its look, while stuntBtnRect stays at rest and is what
    // readTouches tests.
    stuntRect = stuntBtnRect = areas_.stunt;
    fireRect = areas_.fire;
    skipRect = areas_.skip;
}

void endlessTallguyControl::prepareAnimation() {
    if (!rig().animation()) {
        kr::log::warn("endlessTallguyControl: the rider has no animation player");
        return;
    }
    rig().setUpClips({{&idle, 0, 1},
                      {&race, 1, 1},
                      {&kick, 3, 2},
                      {&punch, 3, 2},
                      {&death, 3, 1},
                      {&survive, 3, 1},
                      {&boostanim, 21, 1}});
    rig().animation()->play("startBike");
}

// ---- physics step ----

void endlessTallguyControl::fixedStep() {
    measureDistance();
    // Down: held where it lies (its axes stay as riding froze them).
    if (crash) rig().zeroBodyVelocity();
    rideOrBoost();
    // This only ever sets startGame, so the run stays started even if handleArrow::start goes
    // false again; start() is what clears it.
    if (handleArrow::start) startGame = true;
    if (startGame && !isdead && !crash) readTouches();
    pendingTaps_.clear();  // this step had its chance at them
}

void endlessTallguyControl::measureDistance() {
    if (!startGame || crash || isdead) return;
    kr::GameObject* gate = kr::find(kr::names::kTimeGate);
    if (!gate) return;
    float gz = gate->transform().position().z;
    float z = transform().position().z;
    // In a time run the distance counts down to the gate: gate at 500, rider at 380, 120 left. In
    // an endless run it counts up from z = -1016, so z = -16 reads 1000, and the gap to the gate
    // goes to triggerDistance. Other run kinds leave both values as they are.
    if (levels == kr::runkind::kTime) {
        distance = gz - z;
    } else if (levels == kr::runkind::kEndless) {
        distance = z + kDistanceOrigin;
        triggerDistance = gz - z;
    }
}

void endlessTallguyControl::rideOrBoost() {
    bool plain =
        startGame && !isAttacking && !isStunting && !crash && !isdead && !unstability && !boostbool && !lapcompleted;
    // The flags alone are not enough: a blow's clip or the starting clip may still be playing when
    // they are clear, and the race clip would cut it off.
    if (plain && !rig().clipPlaying("attack") && !rig().clipPlaying("punch") && !rig().clipPlaying("startBike")) {
        rig().playClip(race);
        Rig::show(foot, true);
        Rig::show(raceSound, true);
    } else if (boostbool && !crash) {
        // Not while down or dead: the boost clip would play over the fall and the death,
        // and a rider struck down at speed would be seen riding on.
        rig().playClip(boostanim);
        setRaceSoundPitch(kBoostPitch);
        Rig::show(leftNitro, true);
        Rig::show(rightNitro, true);
    }
}

// Every finger down on an area holds it. A lifted finger puts the areas back to rest and
// drops the requests no frame step has taken yet; a finger still on an area asks again.
void endlessTallguyControl::readTouches() {
    const kr::Input* in = kr::engine().findModule<kr::Input>();
    // A tap stashed by a frame without a physics step may already be gone from the touch list, so
    // an empty list ends the reading only if nothing is pending.
    if (!in || (in->touchCount() == 0 && pendingTaps_.empty())) return;
    const float H = static_cast<float>(kr::engine().screen().height());
    // The areas as this step found them: one finger's press must not move the area
    // another finger is tested against.
    const kr::Rect punchArea = rightPunchRect, kickArea = rightKickRect;
    bool lifted = false, punchHeld = false, kickHeld = false, stuntHeld = false, anyDown = false;
    for (const kr::Touch& t : in->touches()) {
        if (t.ending()) {
            lifted = true;
            continue;
        }
        anyDown = true;
        // Touch positions count y up from the bottom and the areas count it down from the top: on
        // a screen 1080 high a touch at y = 100 is tested at 980.
        const kr::Vec2 p{t.position.x, H - t.position.y};
        punchHeld = punchHeld || punchArea.contains(p);
        kickHeld = kickHeld || kickArea.contains(p);
        stuntHeld = stuntHeld || stuntBtnRect.contains(p);
    }
    // A tap no step saw asks for its blow.
    for (const kr::Vec2& p : pendingTaps_) {
        // The stunt is not tested for these taps, because here a touch on it changes only the
        // look; the request itself comes from the button in drawControls.
        anyDown = true;
        punchHeld = punchHeld || punchArea.contains(p);
        kickHeld = kickHeld || kickArea.contains(p);
    }
    if (lifted) {
        rightPunchRect = areas_.punch;
        rightKickRect = areas_.kick;
        stuntRect = areas_.stunt;
        stuntbool = leftPunchbool = leftAttackbool = false;
    }
    if (!anyDown) return;
    // Set again after the reset above, so that lifting one finger does not release an area another
    // finger still holds.
    rightPunchRect = punchHeld ? areas_.punchPressed : areas_.punch;
    if (punchHeld && punchOnce) {
        leftPunchbool = true;
        punchOnce = false;
        // punchOn re-arms the latch too, but it is scheduled only once startPunch has run. If the
        // finger lifts and the request is dropped before a frame step takes it, this call is what
        // makes the next punch possible.
        invoke("setter", kSetterDelay);
    }
    stuntRect = stuntHeld ? areas_.stuntPressed : areas_.stunt;
    rightKickRect = kickHeld ? areas_.kickPressed : areas_.kick;
    if (kickHeld && attackOnce) {
        leftAttackbool = true;
        attackOnce = false;
        invoke("setter", kSetterDelay);
    }
}

// Re-arms all three latches together, whichever area scheduled the call.
void endlessTallguyControl::setter() { attackOnce = punchOnce = stuntOnce = true; }

// A frame without a physics step (one in six at 60 frames a second) would lose a
// one-frame tap: keep it for the next step. Not on a pause or result screen.
void endlessTallguyControl::stashTaps() {
    if (!hudIdle()) {
        pendingTaps_.clear();
        return;
    }
    // When a physics step did run this frame, readTouches had the touches itself, and stashing
    // them would offer the same tap twice.
    if (kr::engine().lastPhysicsSteps() > 0) return;
    const kr::Input* in = kr::engine().findModule<kr::Input>();
    if (!in) return;
    const float H = static_cast<float>(kr::engine().screen().height());
    // Only a touch that has just begun is kept, already turned into GUI coordinates, so
    // readTouches tests it without flipping y again.
    for (const kr::Touch& t : in->touches())
        if (t.phase == kr::TouchPhase::Began) pendingTaps_.push_back({t.position.x, H - t.position.y});
}

// ---- frame step ----

void endlessTallguyControl::frameStep() {
    // Stands outside the riding test because mylapClear sets lapcompleted, which would otherwise
    // stop the later frames' writes.
    timeModeFinish();
    if (startGame && !isdead && !crash && !lapcompleted) {
        stashTaps();
        rig().freezeBody(false);
        ke::takePickup(isPickup, newCount, attackCount);
        if (leftPunchbool) startPunch();
        if (leftAttackbool) startKick();
        // While the gun fires, a stunt request is left standing rather than dropped, and can start
        // once isFire is false again.
        if (stuntbool && !isFire) startStunt();
        ke::Seat seat = ke::seat(ke::Family::Heavy);
        ke::Wrecks w = wrecks();
        ke::Gun g = gun(seat, w);
        if (camOn) ke::gunViewStep(g, boostbool);
        if (isFire)
            ke::gunBurstStep(g);
        else
            ke::holsterStep(g);
    }
    // Also outside the riding test: a rider struck down or killed during the burst still needs the
    // camera brought back. It goes on until back() clears the flag.
    if (moveBackwords) {
        ke::Seat seat = ke::seat(ke::Family::Heavy);
        ke::Wrecks w = wrecks();
        ke::Gun g = gun(seat, w);
        ke::cameraReturnStep(g);
    }
}

// The lap clear happens once; the unlock is written again every frame after it, as the
// time-mode rules have it, but flushed to disk only when it changes.
void endlessTallguyControl::timeModeFinish() {
    // Needs more than four checkpoints, so the fifth one finishes a time run.
    if (levels != kr::runkind::kTime || trackEndless::checkPoints <= 4) return;
    if (oneTime) {
        mylapClear();
        oneTime = false;
    }
    kr::ProgressStore& st = kr::store();
    // Has to be read before the write below; afterwards the stored value would always match and
    // the flush would never happen.
    const bool changed = st.getString(kr::keys::kKnockoutunlock) != kr::keys::kTrue;
    st.setString(kr::keys::kKnockoutunlock, kr::keys::kTrue);
    if (changed) st.flush();
}

void endlessTallguyControl::startPunch() {
    // The request is taken down before the blow starts, otherwise the next frame would start it
    // again.
    leftPunchbool = false;
    startBlow(raycastpunch, punch, punchSound, punchAttack, "punchOn", kPunchTime);
}

void endlessTallguyControl::startKick() {
    leftAttackbool = false;
    startBlow(raycastkick, kick, kickSound, kickAttack, "attackOn", kKickTime);
}

void endlessTallguyControl::startBlow(const kr::Ref<kr::GameObject>& probe, const std::string& clip,
                                      const std::string& sound, const std::string& attackSound, const std::string& end,
                                      float delay) {
    // Keeps rideOrBoost from putting the race clip over the blow. It holds until the call named by
    // `end` runs after `delay` seconds, so that name must belong to a method that goes through
    // endBlow.
    isAttacking = true;
    Rig::armProbe(probe);
    rig().playClip(clip);
    rig().playOneShot(sound);
    rig().playOneShot(attackSound);
    invoke(end, delay);
}

void endlessTallguyControl::startStunt() {
    isStunting = true;
    StuntStep next = nextStunt(stuntCount);
    stuntCount = next.position;
    // takeHit uses the same latch for its grunt, so after a stunt sound a wobble stays silent
    // until stuntOn or crashOn re-arms it.
    if (audioplayOnce) {
        rig().playOneShot(stuntSound);
        audioplayOnce = false;
    }
    // Compares addresses, not clip names: nextStunt returns a pointer to one of this object's own
    // strings, so another stunt given the same clip name is not taken for `stunt1`.
    if (next.clip == &stunt1 && player) {
        const kr::Transform& t = player->transform();
        if (mirrorForStunt1(t.localPosition().y, t.localScale().x)) mirror();
    }
    rig().playClip(*next.clip);
    invoke("stuntOn", rig().clipLength(*next.clip));
    stuntbool = false;
}

void endlessTallguyControl::mirror() {
    if (!player) return;
    // Only the sign of x changes (1.5 becomes -1.5), so the size is kept and a second call undoes
    // the first.
    kr::Vec3 s = player->transform().localScale();
    player->transform().setLocalScale({-s.x, s.y, s.z});
}

// ---- the gun ----

kr::GameObject* endlessTallguyControl::GetTarget() const { return ke::gunTarget(gameObject()); }

ke::Wrecks endlessTallguyControl::wrecks() const {
    return {damageCar, bluedamageCar, greydamageCar, blackdamageCar, margaladamageCar};
}

ke::Gun endlessTallguyControl::gun(ke::Seat& seat, const ke::Wrecks& w) {
    // The values are matched by position and many share one type, so swapping two neighbours such
    // as camTarget and camTarget2 would still compile.
    return {*this,      rig(),           seat,    cam,       camTarget,    camTarget2,
            backTraget, pistol,          pistol2, bikeBody,  bullet_point, target_rotation,
            scorePop,   explosionEffect, w,       expoSound, maxRange,     target_obj};
}

void endlessTallguyControl::fire() {
    if (crash || isdead) return;
    camOn = true;
    isFire = true;
    // The burst lasts 0.7 s; boolFalse then undoes what is set here, including the `limitation`
    // switched off below.
    invoke("boolFalse", kGunViewTime);
    cancelInvoke("stuntOn");
    rig().playClip(race);
    setLimitationEnabled(false);
}

void endlessTallguyControl::boolFalse() {
    isFire = false;
    camOn = false;
    // Hands the camera from gunViewStep to cameraReturnStep, which frameStep calls from the next
    // check of this flag on.
    moveBackwords = true;
    Rig::show(bikeBody, true);
    setLimitationEnabled(true);
    kr::time::setTimeScale(1.0f);
}

void endlessTallguyControl::back() { moveBackwords = false; }
void endlessTallguyControl::gunOn() { Rig::show(pistol, true); }
void endlessTallguyControl::gun2On() { Rig::show(pistol2, true); }

// ---- attack ends ----

void endlessTallguyControl::endBlow(const kr::Ref<kr::GameObject>& probe) {
    // These three latches are class-wide so that hit scoring can use them. Arming them when the
    // blow ends, and not while it lasts, is what keeps one blow from scoring repeatedly.
    scoreOnce = true;
    hitOnce = true;
    playAnimationOnce = true;
    Rig::disarmProbe(probe);
    isAttacking = false;
    rearmKnockDownBonus();
}

void endlessTallguyControl::punchOn() {
    endBlow(raycastpunch);
    punchOnce = true;
}

void endlessTallguyControl::attackOn() {
    endBlow(raycastkick);
    attackOnce = true;
}

void endlessTallguyControl::stuntOn() {
    ke::Seat seat = ke::seat(ke::Family::Heavy);
    // The stunt is paid at its end, for a completed clip. The score text appears 3 units above the
    // rider and 9 ahead along z, the direction of travel.
    ke::payStunt(seat, scorePop, transform().position() + kr::Vec3{0, 3, 9});
    isStunting = false;
    audioplayOnce = true;
    stuntOnce = true;
}

void endlessTallguyControl::unstablebike() { unstability = false; }

// ---- hits from rivals ----

void endlessTallguyControl::onContactBegin(const kr::Collision& c) {
    kr::GameObject* other = c.gameObject;
    if (!other) return;
    const bool rivalKnown = ke::readRivalStrike(*other, oppoattack, "endlessTallguyControl");
    if (rivalKnown && ke::countsAsBlow(*other, oppoattack, isAttacking, crash || isdead)) takeHit();
    // Tested by tag apart from the rival reading above, so a contact that is no rival still
    // reaches the crash.
    if (other->tag() == kr::tags::kHurdle) hurdleCrash();
}

// Death is looked at first: the twelfth hit kills at once, with no reaction of its own.
void endlessTallguyControl::takeHit() {
    // Holds the count before this hit: the first hit asks for reactionToHit(0). Passing the raised
    // count would move every reaction one hit earlier.
    int k = attackCount;
    attackCount += 1;
    // Goes up together with attackCount but returns to 0 when the rider gets up, while attackCount
    // keeps adding towards death across knock-downs.
    newCount += 1;
    if (attackCount >= ke::kHitsToDie) die();
    switch (ke::reactionToHit(k)) {
        case ke::HitReaction::KnockDown:
            knockDown();
            break;
        case ke::HitReaction::None:
            break;
        case ke::HitReaction::Wobble:
            // Holds back the race clip, which the next physics step would otherwise play over the
            // wobble, until unstablebike runs at the clip's end.
            unstability = true;
            rig().playClip(unstable);
            if (audioplayOnce) {
                rig().playOneShot(hitgrunt);
                audioplayOnce = false;
            }
            invoke("unstablebike", rig().clipLength(unstable));
            break;
    }
}

void endlessTallguyControl::die() {
    rig().playClip(death);
    // The result waits for the whole death clip. Until then isdead and crash together stop
    // touches, new actions and the distance count, and keep the body still.
    invoke("gameover", rig().clipLength(death));
    isdead = true;
    crash = true;
    Rig::show(raceSound, false);
    rig().playOneShot(deathSound);
}

void endlessTallguyControl::knockDown() {
    kr::log::info("================挨打================");
    kr::rumble::knockDown();
    setTrafficRunning(false);
    crash = true;
    setRivalsPlayerCrashed();

    kr::Vec3 p = transform().position();
    // Without a `player` the scale counts as 1, which is below both limits in edgeShift, so the
    // rider is moved but not mirrored.
    const float scaleX = player ? player->transform().localScale().x : 1.0f;
    EdgeShift shift = edgeShift(p.x, scaleX);
    if (shift.mirror) mirror();
    // Written only when x changed; y and z are carried over so that the rider stays where it fell
    // along the road.
    if (shift.x != p.x) transform().setPosition({shift.x, p.y, p.z});
    ke::pullAnchorsTo(leftTarget, rightTarget, transform().position().z);
    rig().zeroBodyVelocity();

    counter += 1;
    rig().playClip(survive);
    // Together with the delay in shadowOn the shadow shows from 1.1 s to 4.5 s after the fall,
    // unless a skip ends it sooner.
    invoke("shadowOn", 1.1f);
    Rig::show(raceSound, false);
    playSoundAtCamera(surviveSound);
    // The lying rider is off the bike's middle, so the collider moves with it; crashOn must move
    // it back.
    setColliderCentreX(kDownColliderX);
    // The fall time is the rider's getting up.
    invoke("crashOn", rig().clipLength(survive));
}

// The counterpart of knockDown: traffic, engine sound and collider return to their riding state.
// Anything a fall newly changes has to be restored here as well, since skipFall also gets the
// rider up through this method.
void endlessTallguyControl::crashOn() {
    setTrafficRunning(true);
    crash = false;
    audioplayOnce = true;
    newCount = 0;
    rig().playClip(race);
    Rig::show(raceSound, true);
    setColliderCentreX(kUpColliderX);
}

void endlessTallguyControl::shadowOn() {
    Rig::show(bikerShadow, true);
    invoke("shadowOff", 3.4f);
}

void endlessTallguyControl::shadowOff() {
    Rig::show(bikerShadow, false);
    // Matters when a skip comes before the shadow has appeared. After a skip at 0.5 s, the call
    // still waiting for 1.1 s would put the shadow under a rider who is already riding.
    cancelInvoke("shadowOn");
}

void endlessTallguyControl::skipFall() {
    // Repeats the conditions of skipOffered because this is also a registered action and can be
    // reached without the button. A score of exactly 100 is enough and leaves 0.
    if (!crash || isdead || score < kSkipCost) return;
    newCount = 0;
    skipClicked = true;
    setRivalsSkip();
    invoke("shadowOff", 0.0f);
    crashOn();
    // The fall's own crashOn is still waiting. Left in place, it could run during a later fall and
    // end that one early.
    cancelInvoke("crashOn");
    score -= kSkipCost;
    startRoutine("flashPlayer", flashPlayer());
}

kr::Routine endlessTallguyControl::flashPlayer() { return ke::blink(gameObject(), player, kRiderMesh, kBikeMesh); }

void endlessTallguyControl::skipp() { skipClicked = false; }
void endlessTallguyControl::shadow() { Rig::show(bikerShadow, true); }

// ---- hurdle crash ----

void endlessTallguyControl::hurdleCrash() {
    kr::rumble::crash();
    boostbool = false;
    // The rag doll thrown below wears the same stored skin, so the rider's mesh is hidden first;
    // otherwise two riders would be seen.
    Rig::show(Biker, false);
    Rig::show(raceSound, false);
    playSoundAtCamera(hurdleSound);
    ke::throwRagdoll(ragdoll, rg_doll_rigid, kRiderMesh, biker, true);
    // Without this the follow camera would keep its former target instead of the thrown rider.
    followRagdoll();
    ke::Seat seat = ke::seat(ke::Family::Heavy);
    ke::endInFlight(*this, rig(), seat, crash, death);
}

void endlessTallguyControl::gameover() {
    AdShow::AdLost();
    setHudState(kr::runstate::kGameOver);
}

// ---- triggers and the lap clear ----

void endlessTallguyControl::onTriggerEnter(kr::Collider& other) {
    const std::string& name = other.gameObject().name();
    // Matches part of the name, so numbered copies of the object count too. Passing one ends a
    // boost and takes the engine pitch from 1.45 back to 1.
    if (name.find(kr::names::kPlayerTarget) != std::string::npos) {
        setRaceSoundPitch(1.0f);
        isBoost = true;
        boostbool = false;
        rig().playClip(race);
    }
    if (name.find(kr::names::kLapComplete) != std::string::npos) {
        // Stops the race clip and new actions, so nothing plays over `stunt2` during the 2 s
        // before levelclear.
        lapcompleted = true;
        setCameraReverse(true);
        boostbool = false;
        setTrafficRunning(false);
        if (playOnce) {
            rig().playOneShot(lapClearSound);
            playOnce = false;
        }
        rig().crossFade(stunt2, kCrossFade);
        invoke("levelclear", kLapClearDelay);
    }
}

// The time run's version of the lap clear: it turns the MotorCamera instead of camFollow, plays no
// sound and leaves the traffic running.
void endlessTallguyControl::mylapClear() {
    lapcompleted = true;
    setMotorCameraReverse(true);
    rig().setClipOnce(stunt2);
    rig().crossFade(stunt2, kCrossFade);
    invoke("levelclear", kLapClearDelay);
}

void endlessTallguyControl::levelclear() {
    AdShow::AdWin();
    setHudState(kr::runstate::kLevelComplete);
    ke::Seat seat = ke::seat(ke::Family::Heavy);
    ke::storeLevelClear(seat);
}

// ---- GUI pass ----

void endlessTallguyControl::onGui() {
    kr::Gui& g = kr::gui();
    // Riding needs the rider up and the skip needs it down, so the two sets of controls never show
    // together.
    const bool riding = startGame && !crash && !isdead && hudIdle();
    const bool skip = skipOffered(startGame, crash, isdead, hudIdle(), score);
    // The GUI pass runs several times a frame, once per event; registering on the layout pass
    // alone does it once. It also runs when both flags are false, which is how the controls are
    // removed.
    if (g.event() == kr::GuiEvent::Layout) syncControls(riding, skip);
    g.setDepth(kGuiDepth);
    if (riding) drawControls();
    if (skip) drawSkip();
}

void endlessTallguyControl::drawControls() {
    kr::Gui& g = kr::gui();
    // The fire button acts once a frame, on the layout pass: a touch that begins on it.
    if (g.event() == kr::GuiEvent::Layout) {
        if (const kr::Input* in = kr::engine().findModule<kr::Input>()) {
            for (const kr::Touch& t : in->touches()) {
                if (fireRect.contains(in->toGui(t.position))) {
                    fireRect = areas_.firePressed;
                    // Only the touch's first phase fires, so a finger resting on the button does
                    // not start burst after burst.
                    if (t.phase == kr::TouchPhase::Began)
                        fire();
                    else
                        fireRect = areas_.fire;
                } else {
                    fireRect = areas_.fire;
                }
            }
        }
    }
    // The areas' pictures and names, as the scene gives them (a style without a picture
    // draws nothing).
    using namespace kr::scenes;
    const std::pair<const kr::Rect*, const char*> zones[] = {
        {&rightPunchRect, kPunchButton}, {&rightKickRect, kKickButton}, {&fireRect, kGunButton}};
    // Runs parallel to `zones`: entry i here is the picture for area i there, and a new control
    // needs both lists and the loop's bound extended.
    const kr::GuiStyle* looks[] = {&punchstyle, &kickstyle, &firestyle};
    // On a screen wider than 3:2 the bottom areas run off its foot: their names go on
    // the part that shows.
    const kr::Screen& s = kr::engine().screen();
    const kr::Rect screen{0, 0, static_cast<float>(s.width()), static_cast<float>(s.height())};
    for (int i = 0; i < 3; ++i) {
        if (looks[i]->normal.background.empty()) continue;
        g.drawTexture(*zones[i].first, looks[i]->normal.background);
        // The picture is drawn whole but the label is placed in the visible part. At 1920 x 1080
        // the punch area reaches y = 1128, so 259.2 of its 307.2 pixels remain for the name.
        kr::race::drawControlLabel(g, kr::intersect(*zones[i].first, screen), zones[i].second);
    }
    // The button call must stay first: it also draws the button, and with `!isFire` ahead of it
    // the picture would vanish during a burst. stuntOnce then blocks further requests until
    // stuntOn or setter arms it.
    if (g.button(stuntRect, "", stuntstyle) && !isFire && stuntOnce) {
        stuntbool = true;
        stuntOnce = false;
    }
    if (!stuntstyle.normal.background.empty()) kr::race::drawControlLabel(g, stuntRect, kStuntButton);
}

void endlessTallguyControl::drawSkip() {
    if (kr::gui().button(skipRect, "", skipstyle)) skipFall();
}

// The registered rectangles are the areas the touch reading tests, so a key's touch at
// their centre always lands.
void endlessTallguyControl::syncControls(bool riding, bool skip) {
    kr::Input* in = kr::engine().findModule<kr::Input>();
    if (!in) return;
    using namespace kr::scenes;
    // Registering is repeated on each layout pass while a control is on; removal is asked for only
    // if the name is still registered.
    auto set = [&](const char* name, bool on, const kr::Rect& r) {
        if (on)
            in->registerControl(name, r, this);
        else if (in->controlRect(name))
            in->unregisterControl(name);
    };
    set(kPunchButton, riding, areas_.punch);
    set(kKickButton, riding, areas_.kick);
    set(kStuntButton, riding, areas_.stunt);
    set(kGunButton, riding, areas_.fire);
    set(kSkipButton, skip, skipRect);
}

// ---- helpers over the body ----

void endlessTallguyControl::setRaceSoundPitch(float pitch) { ke::setEnginePitch(raceSound, pitch); }

void endlessTallguyControl::setColliderCentreX(float x) {
    auto* box = gameObject().getComponent<kr::BoxCollider>();
    if (!box) return;
    // Only x is replaced; y and z are read back from the box so that its height and depth offsets
    // survive.
    kr::Vec3 c = box->center();
    box->setCenter({x, c.y, c.z});
}

void endlessTallguyControl::playSoundAtCamera(const std::string& sound) { ke::playAtCamera(sound, cam, gameObject()); }

void endlessTallguyControl::soundOn() { ke::playStartUpSound(rig()); }

// ---- the other components of the scene ----

void endlessTallguyControl::setLimitationEnabled(bool on) {
    // A missing `player` or `limitation` is passed over, so the gun still works on a rider without
    // one.
    if (!player) return;
    if (auto* l = player->getComponent<limitation>()) l->setEnabled(on);
}

void endlessTallguyControl::followRagdoll() {
    if (!maincam || !rg_doll_rigid) return;
    if (auto* cf = maincam->getComponent<camFollow>()) cf->target = rg_doll_rigid;
}

void endlessTallguyControl::setCameraReverse(bool on) { camFollow::reverse = on; }
void endlessTallguyControl::setMotorCameraReverse(bool on) { MotorCamera::reverse = on; }
// Both hit scorers: the heavy bike's `score` would otherwise pay its knock-down bonus once
// a run, for the first rival down only.
void endlessTallguyControl::rearmKnockDownBonus() {
    scoreOnAttack::opponentCrashedonce = true;
    ::score::opponentCrashedonce = true;
}
// Traffic, rivals and HUD are reached through static members: no instance is needed, but a value
// set here holds for the whole class until something sets it back.
void endlessTallguyControl::setTrafficRunning(bool on) { TrafficManager::gameStatus = on; }
void endlessTallguyControl::setRivalsPlayerCrashed() { opponentMovement::playerCrashed = true; }
void endlessTallguyControl::setRivalsSkip() { opponentMovement::skip = true; }
bool endlessTallguyControl::hudIdle() const { return endlessmodeGraphics::gameMode == kr::runstate::kIdle; }
void endlessTallguyControl::setHudState(const std::string& state) { endlessmodeGraphics::gameMode = state; }
