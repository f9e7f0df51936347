/*
 * Runs the light bike's rider from the start hold to game over or level clear. Attack requests and
 * contacts only set flags and start clips; the fixed step and frame step act on those flags, and
 * calls timed with `invoke` clear them again when a clip or delay is over. The run's score,
 * counters and gun flags are class-wide and are lent by reference to the shared rider code through
 * a `Seat`, while `crash`, `isAttacking` and the like belong to the instance. The HUD learns the
 * outcome only through its mode string, set in `gameover` and `levelclear`. Traffic, rivals and
 * the chase camera are signalled through their own class-wide flags.
 */
#include "endless/endlessmodeControl.h"

#include "displays/handleArrow.h"
#include "endless/endlessmodeGraphics.h"
#include "endless/rider_rig.h"
#include "endless/trackEndless.h"
#include "frontend/AdShow.h"
#include "frontend/SkipPanel.h"
#include "platform/ads/ads.h"
#include "platform/anim/animation.h"
#include "platform/core/log.h"
#include "platform/physics/collider.h"
#include "platform/render/mesh_renderer.h"
#include "platform/render/text_mesh.h"
#include "platform/resources/resources.h"
#include "platform/store/progress_store.h"
#include "race/opponentMovement.h"
#include "race/scoreOnAttack.h"
#include "state/object_names.h"
#include "state/rumble.h"
#include "state/run_kinds.h"
#include "state/run_states.h"
#include "state/store_keys.h"
#include "world/MotorCamera.h"
#include "world/TrafficManager.h"
#include "world/turn.h"

namespace {
using Rig = kr::RiderRig;
}  // namespace

KR_REGISTER_CLASS(endlessmodeControl) {
    KR_FIELDS(cash, distance, triggerDistance, scoreOnce, soundOnce, attackedOpponent, stuntCount, carHitCount,
              audioSource, Playerattackcount, crashCount, rivalOnLeft, rivalOnRight, dir, playerPosition, high, score,
              newScore, startGame, isdead, isFire, camOn, counter, moveBackwords, skipClicked, attackCount, newCount,
              boostbool, isPickup, stuntbool, crash, isBoost, isAttacking, isStunting, lapcompleted, oneTime,
              isragdollOn, audioplayOnce, unstability, oppoattack, levels, biker, maxRange, target_obj, player, Biker,
              bikeBody, raycastpunch, raycastkick, pistol, pistol2, cam, maincam, camTarget, camTarget2, backTraget,
              bullet_point, target_rotation, leftTarget, rightTarget, bikerShadow, raceSound, leftNitro, rightNitro,
              ragdoll, rg_doll_rigid, scorePop, explosionEffect, bluedamageCar, greydamageCar, blackdamageCar,
              skipPanel);
    // Each method that this code names as a string to `invoke` or `cancelInvoke` is listed here,
    // so a rename has to reach the list and those strings together.
    KR_CALLS(soundOn, driveSound, punchOn, attackOn, stuntOn, unstablebike, crashOn, shadowOn, shadowOff, gameover,
             levelclear, boolFalse, back, gunOn, gun2On);
    KR_ACTIONS(MotouAtk, SikpDown, mylapClear, skipp, shadow);
    // clip and sound names
    KR_FIELDS(idle, race, oneWheeling, death, survive, punch, boostanim, attack, unstable, stunt1, surviveSound,
              hitgrunt, deathSound, hurdleSound, punchSound, kickSound, kickAttack, punchAttack, expoSound, stuntSound);
}

// ---- rules ----

float endlessmodeControl::nudgeAfterKnockDown(float x) {
    // Moves a fallen rider half a unit inward from either side: 5.6 becomes 5.1, 0.4 becomes 0.9,
    // and anything strictly between 0.6 and 5.3 stays. One call cannot apply both shifts, since
    // the first leaves at least 4.8.
    if (x >= 5.3f) x -= 0.5f;
    if (x <= 0.6f) x += 0.5f;
    return x;
}

// ---- start ----

void endlessmodeControl::start() {
    // Class-wide flags outlive a scene load, so a restarted run would otherwise begin with the
    // last run's values, for instance already dead.
    isPickup = isragdollOn = moveBackwords = skipClicked = isFire = camOn = lapcompleted = false;
    stuntbool = isBoost = unstability = crash = startGame = isAttacking = isStunting = isdead = boostbool = false;
    // These four are latches: true means the event may still happen once.
    oneTime = scoreOnce = soundOnce = audioplayOnce = true;
    Playerattackcount = crashCount = counter = newCount = attackCount = stuntCount = carHitCount = score = 0;
    // Nothing of this run's score is banked yet. Left from the last run, the game-over
    // credit (score - newScore) took the last run's score off the player's cash.
    newScore = 0;

    kr::ProgressStore& st = kr::store();
    levels = st.getInt(kr::keys::kLevels);
    kr::engine().screen().setSleepTimeout(kr::Screen::kNeverSleep);
    Rig::show(bikerShadow, false);
    Rig::show(pistol, false);
    Rig::show(pistol2, false);
    high = st.getInt(kr::keys::kHigh);
    cash = st.getInt(kr::keys::kCash);

    prepareAnimation();
    invoke("soundOn", kStartBikeHold);

    // The mesh name is kept in `biker` because `hurdleCrash` later hands the same skin to the
    // ragdoll.
    biker = st.getString(kr::keys::kBikerMesh);
    rig().applySkin(kr::names::kBikerFat, biker);
    rig().applySkin(kr::names::kBikeBody, st.getString(kr::keys::kBikeMesh));
}

// ---- physics step ----

void endlessmodeControl::fixedStep() {
    // Distances stand still while the rider is down or dead, and also keep their last values when
    // no gate is found.
    if (startGame && !crash && !isdead) {
        if (kr::GameObject* gate = kr::find(kr::names::kTimeGate)) {
            float gz = gate->transform().position().z;
            float z = transform().position().z;
            if (levels == kr::runkind::kTime) {
                // In a time run this is the way left: gate at z 400 and rider at z 100 give 300.
                distance = gz - z;
            } else if (levels == kr::runkind::kEndless) {
                // In an endless run this is the way covered, counted from z = -1018, so z = -518
                // reads 500. The gap to the gate goes to `triggerDistance` instead.
                distance = z + kDistanceOrigin;
                triggerDistance = gz - z;
            }
        }
    }
    // Repeated each physics step while down; `frameStep` releases the body again once riding
    // resumes.
    if (crash) rig().freezeBody(true);

    // Plain riding is what remains when no other state claims the rider. The clip checks below
    // also let a blow, the start-up or the boost clip play out after its flag has cleared, instead
    // of being cut off by the race clip.
    bool plain =
        startGame && !isAttacking && !isStunting && !crash && !isdead && !unstability && !boostbool && !lapcompleted;
    if (plain && !rig().clipPlaying("attack") && !rig().clipPlaying("punch") && !rig().clipPlaying("startBike") &&
        !rig().clipPlaying("boost1")) {
        rig().playClip(race);
        setCameraReverse(false);
        if (player) {
            kr::Vec3 e = player->transform().localEulerAngles();
            // Only the yaw is forced back to its riding value; pitch and roll are kept.
            player->transform().setLocalEulerAngles({e.x, 177.5f, e.z});
        }
        // `knockDown`, `die` and `hurdleCrash` cancel this call, otherwise the engine sound could
        // return while the rider lies on the road.
        invoke("driveSound", 3.0f);
    } else if (boostbool && !lapcompleted && startGame && !isAttacking && !isStunting) {
        rig().playClip(boostanim);
        setRaceSoundPitch(2.0f);
        Rig::show(leftNitro, true);
        Rig::show(rightNitro, true);
    }
    // Latched: once the countdown has set it, this step does not clear it if the arrow's flag
    // drops. Being last, it takes effect in the next physics step.
    if (handleArrow::start) startGame = true;
}

// ---- frame step ----

void endlessmodeControl::frameStep() {
    // The fifth checkpoint finishes a time run. The count stays above four afterwards, so
    // `oneTime` keeps the finish from being started again on each frame.
    if (levels == kr::runkind::kTime && trackEndless::checkPoints > 4 && oneTime) {
        mylapClear();
        oneTime = false;
        kr::store().setString(kr::keys::kKnockoutunlock, kr::keys::kTrue);
        kr::store().flush();
    }
    if (startGame && !isdead && !crash && !lapcompleted) {
        rig().freezeBody(false);
        // Small dips are tolerated; only below -0.05 is the rider lifted back to ground height,
        // with x and z untouched.
        if (player && player->transform().localPosition().y < -0.05f) {
            kr::Vec3 p = player->transform().position();
            player->transform().setPosition({p.x, kGroundHeight, p.z});
        }
        kr::endless::takePickup(isPickup, newCount, attackCount);
        // `stuntbool` is a request left by `MotouAtk(4)` and used up here, so one press gives one
        // stunt. `stuntOn` ends and pays it when the clip has run its length.
        if (stuntbool) {
            isStunting = true;
            if (audioplayOnce) {
                rig().playOneShot(stuntSound);
                audioplayOnce = false;
            }
            rig().playClip(oneWheeling);
            invoke("stuntOn", rig().clipLength(oneWheeling));
            stuntbool = false;
        }
        // The seat, wrecks and gun are rebuilt on each frame and must not be kept. The gun is put
        // together from the other two, so they come first and have to live as long as it does.
        kr::endless::Seat seat = kr::endless::seat(kr::endless::Family::Light);
        kr::endless::Wrecks w = wrecks();
        kr::endless::Gun g = gun(seat, w);
        if (camOn) kr::endless::gunViewStep(g, boostbool);
        if (isFire)
            kr::endless::gunBurstStep(g);
        else
            kr::endless::holsterStep(g);
    }
    // Outside the riding test on purpose of its effect: the camera still travels back when the
    // rider falls or finishes during the return. It goes on until `back` clears the flag.
    if (moveBackwords) {
        kr::endless::Seat seat = kr::endless::seat(kr::endless::Family::Light);
        kr::endless::Wrecks w = wrecks();
        kr::endless::Gun g = gun(seat, w);
        kr::endless::cameraReturnStep(g);
    }
}

// ---- gun ----

kr::GameObject* endlessmodeControl::GetTarget() const { return kr::endless::gunTarget(gameObject()); }

// The members are filled by position, and the first and last stay empty for this rider.
kr::endless::Wrecks endlessmodeControl::wrecks() const {
    return {{}, bluedamageCar, greydamageCar, blackdamageCar, {}};
}

// Filled by position too, so the order must follow the fields of `Gun`; several neighbours share a
// type, and a swap would still compile.
kr::endless::Gun endlessmodeControl::gun(kr::endless::Seat& seat, const kr::endless::Wrecks& w) {
    return {*this,      rig(),           seat,    cam,       camTarget,    camTarget2,
            backTraget, pistol,          pistol2, bikeBody,  bullet_point, target_rotation,
            scorePop,   explosionEffect, w,       expoSound, maxRange,     target_obj};
}

// ---- attack requests ----

void endlessmodeControl::MotouAtk(int atkType) {
    // A rider who is down or dead cannot start anything, so a press made then is lost, not queued.
    if (crash || isdead) return;
    switch (atkType) {
        case 1:
            // Only the flags are set here; `frameStep` moves the camera and fires while they are
            // up, and `boolFalse` drops both after 1.5 seconds.
            camOn = true;
            isFire = true;
            invoke("boolFalse", kGunViewTime);
            cancelInvoke("stuntOn");
            rig().playClip(race);
            // Steering is off for the length of the gun view; `boolFalse` gives it back.
            setTurnEnabled(false);
            break;
        case 2:
            // The kick uses the clip field `attack` and ends in `attackOn`, despite their general
            // names.
            startBlow(raycastkick, attack, "attackOn", kKickTime);
            break;
        case 3:
            startBlow(raycastpunch, punch, "punchOn", kPunchTime);
            break;
        case 4:
            // Refused during the gun burst; otherwise the next riding frame picks it up.
            if (!isFire) stuntbool = true;
            break;
        default:
            break;
    }
}

// `end` must name the call that disarms this same probe, or the probe stays live and `isAttacking`
// keeps the race clip from coming back.
void endlessmodeControl::startBlow(const kr::Ref<kr::GameObject>& probe, const std::string& clip,
                                   const std::string& end, float delay) {
    isAttacking = true;
    Rig::armProbe(probe);
    rig().playClip(clip);
    invoke(end, delay);
}

// Ends the gun view and starts the camera's way back. The body is shown and game time set to
// normal speed here, whatever the gun view left them at.
void endlessmodeControl::boolFalse() {
    isFire = false;
    camOn = false;
    moveBackwords = true;
    Rig::show(bikeBody, true);
    setTurnEnabled(true);
    kr::time::setTimeScale(1.0f);
}

void endlessmodeControl::back() { moveBackwords = false; }
void endlessmodeControl::gunOn() { Rig::show(pistol, true); }
void endlessmodeControl::gun2On() { Rig::show(pistol2, true); }

// ---- attack ends ----

void endlessmodeControl::endBlow(const kr::Ref<kr::GameObject>& probe) {
    scoreOnce = true;
    soundOnce = true;
    Rig::disarmProbe(probe);
    isAttacking = false;
    rearmKnockDownBonus();
}

void endlessmodeControl::punchOn() { endBlow(raycastpunch); }
void endlessmodeControl::attackOn() { endBlow(raycastkick); }

// The reward is paid at the end of the stunt, not at the press. The popup appears one unit up and
// seven ahead, and the sound latch is rearmed for the next stunt.
void endlessmodeControl::stuntOn() {
    kr::endless::Seat seat = kr::endless::seat(kr::endless::Family::Light);
    kr::endless::payStunt(seat, scorePop, transform().position() + kr::Vec3{0, 1, 7});
    isStunting = false;
    audioplayOnce = true;
}

void endlessmodeControl::unstablebike() { unstability = false; }

// ---- hits from rivals ----

void endlessmodeControl::onContactBegin(const kr::Collision& c) {
    kr::GameObject* other = c.gameObject;
    if (!other) return;
    // The strike has to be read before it is judged, as both calls work on `oppoattack`; without a
    // known rival the second call is not made. Hurdles are tested separately, whatever the rival
    // check says.
    const bool rivalKnown = kr::endless::readRivalStrike(*other, oppoattack, "endlessmodeControl");
    if (rivalKnown && kr::endless::countsAsBlow(*other, oppoattack, isAttacking, crash || isdead)) takeHit();
    if (other->tag() == kr::tags::kHurdle) hurdleCrash();
}

void endlessmodeControl::takeHit() {
    // The reaction depends on the hits taken before this one, so the count is saved before it is
    // raised.
    int k = attackCount;
    attackCount += 1;
    newCount += 1;
    switch (reactionToHit(k)) {
        case HitReaction::KnockDown:
            knockDown();
            break;
        case HitReaction::None:
            break;
        case HitReaction::Wobble:
            unstability = true;
            rig().playClip(unstable);
            rig().playOneShot(hitgrunt);
            invoke("unstablebike", rig().clipLength(unstable));
            break;
    }
    // Checked after the reaction: with eleven hits behind him, the twelfth raises the count to 12
    // and `die` follows whatever the reaction was.
    if (attackCount >= 12) die();
}

void endlessmodeControl::knockDown() {
    kr::log::info("================挨打================");
    kr::rumble::knockDown();
    setTrafficRunning(false);
    // This one flag stops the distance count, the riding part of `frameStep` and new attacks, and
    // makes `fixedStep` hold the body.
    crash = true;
    isFire = false;
    Rig::show(pistol, false);
    setRivalsPlayerCrashed();

    kr::Vec3 p = transform().position();
    float x = nudgeAfterKnockDown(p.x);
    // Written only when the nudge changed x. The anchors are then pulled to the rider's own z, and
    // leftover speed is removed so he stays where he fell.
    if (x != p.x) transform().setPosition({x, p.y, p.z});
    kr::endless::pullAnchorsTo(leftTarget, rightTarget, transform().position().z);
    rig().zeroBodyVelocity();

    counter += 1;
    rig().playClip(survive);
    invoke("shadowOn", 1.0f);
    cancelInvoke("driveSound");
    Rig::show(raceSound, false);
    rig().pauseOwnAudio();
    rig().playOneShot(surviveSound);

    // Offered only while the HUD is in its idle mode, so the panel does not open over a pause or
    // result card.
    if (startGame && crash && !isdead && hudState() == kr::runstate::kIdle) showSkipPanel(true);
    // The normal way up, after 17.5 seconds; a watched video replaces it in `skipVideoFinished`.
    invoke("crashOn", kKnockDownTime);
}

void endlessmodeControl::crashOn() {
    setTrafficRunning(true);
    crash = false;
    audioplayOnce = true;
    // Only the hits since the last fall are cleared. `attackCount` goes on, so getting up does not
    // put off the twelfth hit.
    newCount = 0;
    rig().playClip(race);
    Rig::show(raceSound, true);
}

void endlessmodeControl::shadowOn() {
    Rig::show(bikerShadow, true);
    // With the one-second delay in `knockDown`, the shadow shows from about 1.0 to 4.1 seconds
    // after the fall.
    invoke("shadowOff", 3.1f);
}

void endlessmodeControl::shadowOff() {
    Rig::show(bikerShadow, false);
    // Needed when a skip calls this early: a `shadowOn` still waiting would bring the shadow back
    // under a riding player.
    cancelInvoke("shadowOn");
}

void endlessmodeControl::die() {
    boostbool = false;
    // After a hurdle crash the ragdoll stands in for the rider, so the death clip is left out. The
    // game-over delay is still that clip's length.
    if (!isragdollOn) rig().playClip(death);
    Rig::show(ragdoll, false);
    invoke("gameover", rig().clipLength(death));
    isdead = true;
    cancelInvoke("driveSound");
    Rig::show(raceSound, false);
    crash = true;
    isFire = false;
    rig().pauseOwnAudio();
    rig().playOneShot(deathSound);
}

// ---- hurdle crash ----

void endlessmodeControl::hurdleCrash() {
    kr::log::info("================被撞飞================");
    kr::rumble::crash();
    boostbool = false;
    Rig::show(Biker, false);
    rig().pauseOwnAudio();
    cancelInvoke("driveSound");
    Rig::show(raceSound, false);
    // Set before the flight is ended, so that `die` can tell that the ragdoll has taken over.
    isragdollOn = true;
    playSoundAtCamera(hurdleSound);

    kr::endless::throwRagdoll(ragdoll, rg_doll_rigid, kr::names::kBikerFat, biker, attackCount != 12);
    // The chase camera is turned to the thrown body, since the rider's own mesh is now hidden.
    followRagdoll();
    kr::endless::Seat seat = kr::endless::seat(kr::endless::Family::Light);
    kr::endless::endInFlight(*this, rig(), seat, crash, death);
}

void endlessmodeControl::gameover() {
    adLost();
    // The HUD reads this mode in its GUI pass, where it shows the card, stops time and banks the
    // score.
    setHudState(kr::runstate::kGameOver);
}

// ---- triggers and the lap clear ----

void endlessmodeControl::onTriggerEnter(kr::Collider& other) {
    const std::string& name = other.gameObject().name();
    // Names are matched by substring, so an object whose name has something added still counts.
    // This trigger ends a boost and brings the engine pitch back from 2 to 1.
    if (name.find(kr::names::kPlayerTarget) != std::string::npos) {
        setRaceSoundPitch(1.0f);
        isBoost = true;
        boostbool = false;
        rig().playClip(race);
    }
    if (name.find(kr::names::kLapComplete) != std::string::npos) {
        distance = 0;
        lapcompleted = true;
        setCameraReverse(true);
        rig().playClip(stunt1);
        // The result comes two seconds before the clip ends: a five-second clip gives a delay of
        // three.
        invoke("levelclear", rig().clipLength(stunt1) - 2.0f);
    }
}

// The finish for a time run, reached by checkpoints and not by a trigger. The clip is set to play
// once so that it does not loop behind the result.
void endlessmodeControl::mylapClear() {
    lapcompleted = true;
    setCameraReverse(true);
    rig().setClipOnce(stunt1);
    rig().playClip(stunt1);
    invoke("levelclear", rig().clipLength(stunt1) - 2.0f);
}

void endlessmodeControl::levelclear() {
    adWin();
    setHudState(kr::runstate::kLevelComplete);
    kr::endless::Seat seat = kr::endless::seat(kr::endless::Family::Light);
    kr::endless::storeLevelClear(seat);
}

// ---- skipping the fall time ----

void endlessmodeControl::SikpDown() { requestSkipVideo(); }

void endlessmodeControl::skipVideoFinished(bool watched) {
    // Nothing is changed on this path: the pending `crashOn` still lifts the rider after the full
    // fall time.
    if (!watched) {
        adAlert("观看完整视频才能跳过!", "To skip, watch the complete video!");
        return;
    }
    newCount = 0;
    skipClicked = true;
    setRivalsSkip();
    invoke("shadowOff", 0.0f);
    crashOn();
    // The rider is already up, so the timed call must go. After a skip at 5 seconds it would fire
    // 12.5 seconds later and could cut the next fall short.
    cancelInvoke("crashOn");
    startRoutine("flashPlayer", flashPlayer());
    showSkipPanel(false);
    adAlert("恭喜成功跳过倒地时间!", "Congratulations on successfully skipping the fall time!");
}

kr::Routine endlessmodeControl::flashPlayer() {
    return kr::endless::blink(gameObject(), player, kr::names::kBikerFat, kr::names::kBikeBody);
}

void endlessmodeControl::skipp() { skipClicked = false; }
void endlessmodeControl::shadow() { Rig::show(bikerShadow, true); }

// ---- helpers over the body ----

void endlessmodeControl::setTurnEnabled(bool on) {
    // Quietly does nothing without a body or a steering component.
    if (!player) return;
    if (auto* t = player->getComponent<turn>()) t->setEnabled(on);
}

// ---- the other components of the scene ----

void endlessmodeControl::setCameraReverse(bool on) { MotorCamera::reverse = on; }

void endlessmodeControl::followRagdoll() {
    if (!maincam || !rg_doll_rigid) return;
    if (auto* mc = maincam->getComponent<MotorCamera>()) mc->target = rg_doll_rigid;
}

void endlessmodeControl::rearmKnockDownBonus() { scoreOnAttack::opponentCrashedonce = true; }
void endlessmodeControl::setTrafficRunning(bool on) { TrafficManager::gameStatus = on; }
void endlessmodeControl::setRivalsPlayerCrashed() { opponentMovement::playerCrashed = true; }
void endlessmodeControl::setRivalsSkip() { opponentMovement::skip = true; }
std::string endlessmodeControl::hudState() const { return endlessmodeGraphics::gameMode; }
void endlessmodeControl::setHudState(const std::string& state) { endlessmodeGraphics::gameMode = state; }
void endlessmodeControl::adLost() { AdShow::AdLost(); }
void endlessmodeControl::adWin() { AdShow::AdWin(); }
void endlessmodeControl::adAlert(const std::string& chinese, const std::string& english) {
    AdShow::AdAlert(chinese, english);
}

void endlessmodeControl::requestSkipVideo() {
    // Without the module no panel or timer is touched, and the rider gets up at the normal time.
    kr::Ads* a = kr::engine().findModule<kr::Ads>();
    if (!a) {
        kr::log::warn("endlessmodeControl: no advertising module; the fall time cannot be skipped");
        return;
    }
    // The answer arrives on a later frame, possibly after the scene has gone.
    kr::Ref<endlessmodeControl> self(this);
    a->rewardedVideo("Skip", [self](bool watched) {
        if (self) self->skipVideoFinished(watched);
    });
}

// The skip panel stops game time while it shows: its own ShowPanel / HidePanel do that
// when the panel carries its component; a bare panel object is only shown or hidden.
void endlessmodeControl::showSkipPanel(bool on) {
    if (!skipPanel) return;
    if (auto* panel = skipPanel->getComponent<SkipPanel>()) {
        if (on)
            panel->ShowPanel();
        else
            panel->HidePanel();
        // The panel's own methods handle its visibility, so the plain switch below must not run as
        // well.
        return;
    }
    skipPanel->setActive(on);
}

// ---- animation ----

void endlessmodeControl::prepareAnimation() {
    kr::Animation* a = rig().animation();
    if (!a) {
        kr::log::warn("endlessmodeControl: the rider has no animation player");
        return;
    }
    rig().setUpClips({{&idle, 0, 1},
                      {&race, 1, 1},
                      {&oneWheeling, 4, 1},
                      {&death, 5, 1},
                      {&punch, 7, 2},
                      {&attack, 8, 2},
                      {&survive, 9, 1},
                      {&stunt1, 17, 1},
                      {&unstable, 20, 1},
                      {&boostanim, 21, 1}});
    // `fixedStep` leaves this clip alone until it has finished, and only then lets the race clip
    // in.
    a->play("startBike");
}

// ---- sound ----

void endlessmodeControl::soundOn() { kr::endless::playStartUpSound(rig()); }

// Hands over from the rider's own audio to the looping engine sound, so the two do not overlap.
void endlessmodeControl::driveSound() {
    rig().pauseOwnAudio();
    Rig::show(raceSound, true);
}

void endlessmodeControl::setRaceSoundPitch(float pitch) { kr::endless::setEnginePitch(raceSound, pitch); }

void endlessmodeControl::playSoundAtCamera(const std::string& sound) {
    kr::endless::playAtCamera(sound, cam, gameObject());
}
