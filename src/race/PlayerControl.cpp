/*
 * Runs the player's ride through a race. fixedStep measures the way to the finish, picks the pose,
 * keeps the speed in a band, reverses, and reads touches into request flags. frameStep turns those
 * flags into blows, stunts and boost, and invoke calls a method back after the clip's length to
 * clear the state again. Contacts count hits up to a crash, and the finish comes either from the
 * distance or from a trigger. start must run first, as it fills the touch areas and finds the
 * marker, camera and HUD objects. Static members of MotorCamera and styleGui carry state shared
 * with other classes.
 */
#include "race/PlayerControl.h"

#include <algorithm>

#include "displays/Common.h"
#include "displays/handleArrow.h"
#include "displays/styleGui.h"
#include "frontend/AdShow.h"
#include "platform/anim/animation.h"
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
#include "race/race_control_label.h"
#include "race/scoreOnAttack.h"
#include "state/control_names.h"
#include "state/object_names.h"
#include "state/rumble.h"
#include "state/run_states.h"
#include "state/scene_names.h"
#include "state/store_keys.h"
#include "world/MotorCamera.h"

namespace {
using Rig = kr::RiderRig;
using kr::state::ScreenRect;

kr::Rect toRect(const ScreenRect& r) { return {r.x, r.y, r.width, r.height}; }
bool inside(const ScreenRect& r, kr::Vec2 p) { return toRect(r).contains(p); }
}  // namespace

KR_REGISTER_CLASS(PlayerControl) {
    KR_FIELDS(cash, distance, scoreOnce, soundOnce, attackedOpponent, audioSource, rivalOnLeft, rivalOnRight, dir,
              playerPosition, high, score, startGame, isReversing, isdead);
    KR_FIELDS(smoke, smokePosition, attackCount, lapcompleted, raycastpunch, raycastkick, lapCompletebool,
              leftstuntOnce, wrongwayTexture, boostbool, cameraScripton, wrongway, leftAttackbool, leftAttackOnce,
              leftPunchOnce, leftPunchbool, stuntbool, count, brakeSound, surviveSound, lapClearSound, deathSound,
              punchSound, kickSound, raceSound, shiftParticle, shiftParticle2, idle, race, reverse, brake, oneWheeling,
              death, survive, punch, player, attack, unstable, stunt1, boostAnimation, crash, reverseforce, oneWheel,
              isAttacking, isStunting, playOnce, audioplayOnce, flyover, flyoverStart, vertMovement, steer, vel, tunnel,
              flyoverStarted, unstability);
    // These are the methods that invoke is given by name below, so renaming one means changing its
    // string at each invoke too.
    KR_CALLS(soundOn, wrongwayOn, setter, punchOn, attackOn, stuntOn, levelclear, unstablebike, crashOn);
    KR_ACTIONS(camScript, settingConstraints, flyoverOn);
}

// ---- rules ----

PlayerControl::Band PlayerControl::bandFor(float s, bool boosting) {
    // At 118 the bike is pushed, at 123 it coasts, and at 130 it is braked, unless it is boosting,
    // which lets it coast. The gap between 120 and 125 lets a small overshoot run out without
    // braking.
    if (s <= 120) return Band::Push;
    if (s > 125 && !boosting) return Band::Brake;
    return Band::Hold;
}

// Gives the impulse along z for one step. Scaling by dt keeps the sum over a second the same at
// other step lengths: with dt 0.02, Push gives 14 and Brake -24. A requested blow withholds the
// push but not the brake.
float PlayerControl::bandImpulse(Band band, bool blowRequested, float dt) {
    switch (band) {
        case Band::Push:
            return blowRequested ? 0 : 700 * dt;
        case Band::Brake:
            return -1200 * dt;
        case Band::Hold:
            break;
    }
    return 0;
}

// Expects degrees from 0 to 360. The window runs from 310 through 0 to 45, so 350 and 20 both
// count while 180 does not; a negative yaw would pass the second test whatever it is.
bool PlayerControl::isWrongWay(float yaw) { return yaw >= 310 || yaw <= 45; }

// Scales below 1.5 in size come back unchanged. Otherwise only the sign is chosen, from the
// rider's side: sx 2 gives 2 at x = -1 and -2 at x = 0. Starting from the absolute value makes a
// second call with the same riderX harmless.
float PlayerControl::mirroredScale(float sx, float riderX) {
    float s = std::abs(sx);
    if (s < 1.5f) return sx;
    return riderX < -0.81528f ? s : -s;
}

// Punch and kick take both sides from W, so they stay square on any screen shape. Their pressed
// forms start 0.01 W further left and are 0.02 W wider, which keeps the centre in place sideways:
// at 1000 x 500, punch is (780, 380, 120, 120) and punchPressed (770, 375, 140, 140), both centred
// on x = 840.
PlayerControl::Rects PlayerControl::rectsFor(float W, float H) {
    Rects r;
    r.brake = {0.34f * W, 10, 0.35f * W, H};
    r.race = {0.5f * W, 0, 0.35f * W, H};
    r.punch = {0.78f * W, 0.76f * H, 0.12f * W, 0.12f * W};
    r.punchPressed = {0.77f * W, 0.75f * H, 0.14f * W, 0.14f * W};
    r.skip = {0.65f * W, 0.78f * H, 0.3f * W, 0.3f * W * 59.0f / 365.0f};
    r.kick = {0.87f * W, 0.56f * H, 0.12f * W, 0.12f * W};
    r.kickPressed = {0.86f * W, 0.55f * H, 0.14f * W, 0.14f * W};
    r.rightAttack = {0.87f * W, 0.03f * H, 0.1f * W, 0.1f * W};
    r.onewheeling = {0.15f * W, 0.74f * H, 0.1f * W, 0.1f * W};
    r.stunt = {0.12f * W, 0.76f * H, 0.12f * W, 0.12f * W};
    r.stuntPressed = {0.11f * W, 0.75f * H, 0.14f * W, 0.14f * W};
    r.boost = {0.022f * W, 0.56f * H, 0.12f * W, 0.10f * W};
    r.boostBtn = {0.022f * W, 0.56f * H, 0.12f * W, 0.12f * W};
    r.boostBtnPressed = {0.012f * W, 0.55f * H, 0.14f * W, 0.14f * W};
    r.stuntBtn = {0.12f * W, 0.78f * H, 0.12f * W, 0.11f * W};
    r.wrongWaySign = {0.4f * W, 0.4f * H, 0.3f * W, 0.3f * W * 90.0f / 740.0f};
    // Centred under the bike, below its wheels, inside the brake area; it ends where the
    // brake's words used to, clear of the bottom line of the screen.
    const float side = std::min(0.08f * W, 0.14f * H);
    // 0.515 W is the middle of the brake area, 0.34 W plus half of 0.35 W. At 1000 x 500 the side
    // is min(80, 70) = 70 and the button (480, 400, 70, 70).
    r.brakeButton = {0.515f * W - side / 2, 0.94f * H - side, side, side};
    return r;
}

// ---- start-up ----

void PlayerControl::start() {
    lapcompleted = flyoverStart = lapCompletebool = flyover = boostbool = wrongway = false;
    leftAttackbool = leftPunchbool = stuntbool = unstability = crash = false;
    attackCount = count = 0;
    rivalOnLeft = rivalOnRight = false;
    // For punch, kick and stunt, true means that a new one may be asked for: handleTouches clears
    // the flag, and a timed call sets it again.
    scoreOnce = soundOnce = cameraScripton = leftAttackOnce = leftPunchOnce = leftstuntOnce = true;
    audioplayOnce = reverseforce = playOnce = true;

    kr::engine().screen().setSleepTimeout(kr::Screen::kNeverSleep);
    const kr::Screen& sc = kr::engine().screen();
    // rects_ keeps the resting and pressed layouts unchanged, while the fields copied from it
    // below are the live ones that handleTouches switches between the two.
    rects_ = rectsFor(static_cast<float>(sc.width()), static_cast<float>(sc.height()));
    BrakeRect = rects_.brake;
    raceRect = rects_.race;
    leftPunchRect = rects_.punch;
    skipRect = rects_.skip;
    leftAttackRect = rects_.kick;
    rightAttackRect = rects_.rightAttack;
    onewheelingRect = rects_.onewheeling;
    stuntRect = rects_.stunt;
    boostRect = rects_.boost;
    boostBtnRect = rects_.boostBtn;
    stuntBtnRect = rects_.stuntBtn;

    dir = {0, 0, 1};
    startGame = oneWheel = isAttacking = isStunting = isReversing = isdead = false;
    kr::ProgressStore& st = kr::store();
    score = 0;
    cash = 0;
    high = st.getInt(kr::keys::kHigh);
    cash = st.getInt(kr::keys::kCash);
    score = st.getInt(kr::keys::kCash);

    rig().setUpClips({{&idle, 0, 1},
                      {&race, 1, 1},
                      {&brake, 3, 1},
                      {&oneWheeling, 4, 1},
                      {&death, 5, 1},
                      {&punch, 7, 1},
                      {&attack, 8, 1},
                      {&reverse, 10, 1},
                      {&stunt1, 17, 1},
                      {&unstable, 20, 1}});
    rig().playClip(idle);
    invoke("soundOn", 1.5f);

    rig().applySkin(kr::names::kBikerFat, st.getString(kr::keys::kBikerMesh));
    rig().applySkin(kr::names::kBikeBody, st.getString(kr::keys::kBikeMesh));

    lapMarker_ = kr::find(kr::names::kLapComplete);
    camera_ = kr::find(kr::names::kMainCamera);
    graphics_ = kr::find(kr::names::kGraphics);
    if (!lapMarker_) kr::log::warn("PlayerControl: no \"lapComplete\" marker; the race has no finish line");
    if (!graphics_) kr::log::warn("PlayerControl: no \"graphics\" object; the finish cannot be judged");
}

// ---- ride step ----

void PlayerControl::fixedStep() {
    const float dt = kr::time::deltaTime();
    kr::Rigidbody* rb = body();
    MotorCamera* cam = motorCamera();

    // A. finish line
    if (startGame) {
        // Only z counts, so the bike may cross at any x. With the marker at z 500 and the bike at
        // 480, 20 is left; at 0 or less the finish runs, and lapcompleted keeps this check from
        // repeating it.
        if (!lapCompletebool && lapMarker_) distance = lapMarker_->transform().position().z - transform().position().z;
        if (lapMarker_ && distance <= 0 && !lapcompleted) finish(false);
    }

    // B. flyover hooks
    if (startGame && !crash && !isdead && player) {
        kr::Transform& p = player->transform();
        // flyoverOn sets the flag; coming down to 14.2 ends that phase and takes the drag off this
        // object's own body.
        if (flyover && p.position().y <= 14.2f) {
            if (rb) rb->setDrag(0);
            flyover = false;
        }
        kr::Vec3 e = p.localEulerAngles();
        // Above height 17, a pitch from 35 to 150 is put back to just under 360, which is almost
        // level; yaw and roll are kept.
        if (flyoverStarted && e.x >= 35 && e.x <= 150 && p.position().y > 17)
            p.setLocalEulerAngles({359.9307f, e.y, e.z});
    }

    // C. wrong way
    if (player) {
        if (isWrongWay(player->transform().localEulerAngles().y)) {
            // The flag lets one wrong turn start one timer. wrongwayOn tests it again after the
            // delay, so a bike that faces the right way by then is left alone.
            if (!wrongway) {
                wrongway = true;
                invoke("wrongwayOn", 1.5f);
            }
        } else {
            wrongway = false;
        }
        // D.
        playerPosition = player->transform().position().z;
    }

    // E. cruise pose
    if (startGame && !unstability && !lapCompletebool && !crash && !isdead && !oneWheel && !isAttacking &&
        !isStunting && !isReversing) {
        // No other pose is in charge here, and the clip is asked for at each such step. That
        // brings the bike back to riding once a blow, stunt, wobble or crash has cleared its flag,
        // and the yaw set below replaces the one that boosting leaves behind.
        rig().playClip(race);
        MotorCamera::reverse = false;
        if (player) {
            kr::Vec3 e = player->transform().localEulerAngles();
            player->transform().setLocalEulerAngles({e.x, kCruiseYaw, e.z});
        }
        rig().pauseOwnAudio();
        Rig::show(raceSound, true);
    }

    // F. held still while crashed
    if (crash) {
        setBoostEffects(false);
        // Repeated at each step until crashOn clears crash, because a contact in the meantime
        // could give the body speed again.
        rig().zeroBodyVelocity();
    }

    // G. boost wheelie
    if (oneWheel && !crash && !isdead && !isAttacking && !isStunting) rig().playClip(boostAnimation);

    // H. speed band
    if (startGame && !isdead && !isReversing && !crash && !lapCompletebool && !unstability && rb) {
        isReversing = false;
        // bandFor works on 1.5 times the body's speed: a speed of 80 gives 120, the top of the
        // push band, and 84 gives 126, which brakes. The speed is read from this object's own
        // body, while the impulse goes to the body on player.
        float s = 1.5f * rb->velocity().magnitude();
        auto* prb = player ? player->getComponent<kr::Rigidbody>() : nullptr;
        const float push = bandImpulse(bandFor(s, boostbool), leftPunchbool || leftAttackbool, dt);
        if (push != 0 && prb) prb->addForce({0, 0, push}, kr::ForceMode::Impulse);
    }

    // I. reversing
    if (isReversing) {
        if (smoke && smokePosition) {
            kr::Transform& at = smokePosition->transform();
            // Each reversing step leaves a new copy of smoke, so each copy is handed to destroy
            // with a lifetime at once to keep them from piling up.
            kr::destroy(kr::instantiate(*smoke, at.position(), at.rotation()), kSmokeLife);
        }
        // The camera closes in by a fixed amount per step, not scaled by dt: from 8 down to 6.5
        // takes about a hundred steps.
        if (cam && !MotorCamera::reverse && cam->distance >= 6.5f) cam->distance -= 0.015f;
        auto* prb = player ? player->getComponent<kr::Rigidbody>() : nullptr;
        if (prb) {
            // The reverse pose waits until the body really moves backwards at 1 or more. Until
            // then the impulse works off the forward speed without a limit; afterwards it is given
            // only while 1.5 times the speed is under 20, so backing up levels off at a speed of
            // about 13.
            if (prb->velocity().z <= -1) {
                rig().playClip(reverse);
                MotorCamera::reverse = true;
            }
            if (!MotorCamera::reverse || 1.5f * prb->velocity().magnitude() < 20)
                prb->addForce(dir * (-1800 * dt), kr::ForceMode::Impulse);
        }
    }

    // J.
    if (handleArrow::start) startGame = true;

    // K. touches
    if (startGame && !lapCompletebool && !isdead && !crash) handleTouches();

    // L. throttle state
    if (startGame && !isdead && !crash) {
        // handleTouches sets -0.75 while the brake is held and 0.5 when it is let go, so the sign
        // alone decides. Leaving reverse also rearms audioplayOnce, which lets the next press of
        // the brake be heard.
        if (vertMovement < 0) {
            isReversing = true;
            reverseforce = true;
        } else {
            isReversing = false;
            audioplayOnce = true;
        }
    }
    // Done even when K was skipped, so a tap stashed just before a crash does not become a blow
    // after it.
    pendingTaps_.clear();  // this step had its chance at them
    pendingLift_ = false;
}

// Every finger down on an area holds it, whatever the other fingers do: one thumb brakes
// or boosts while the other strikes. A lifted finger lets go only of what no finger still
// holds, and takes back no blow that another finger asked for.
void PlayerControl::handleTouches() {
    const kr::Input* in = kr::engine().findModule<kr::Input>();
    // The pending tests matter when the finger has already gone: touchCount is 0 then, and the tap
    // or lift would be lost. With nothing down and nothing pending, the throttle and the areas
    // stay as they are.
    if (!in || (in->touchCount() == 0 && pendingTaps_.empty() && !pendingLift_)) return;
    const float H = static_cast<float>(kr::engine().screen().height());
    // The areas as this step found them: one finger's press must not move the area
    // another finger is tested against.
    const kr::state::ScreenRect punchArea = leftPunchRect, kickArea = leftAttackRect;
    bool lifted = pendingLift_, brake = false, punchHeld = false, stuntHeld = false, kickHeld = false,
         boostHeld = false;
    for (const kr::Touch& t : in->touches()) {
        if (t.ending()) {
            // An ending finger is not tested against the areas, so it holds nothing in this step.
            lifted = true;
            continue;
        }
        // Touches count y from the bottom and the areas from the top: on a screen 720 high, a
        // touch at y 100 is tested at 620.
        const kr::Vec2 p{t.position.x, H - t.position.y};
        brake = brake || inside(BrakeRect, p);
        punchHeld = punchHeld || inside(punchArea, p);
        stuntHeld = stuntHeld || inside(stuntBtnRect, p);
        kickHeld = kickHeld || inside(kickArea, p);
        boostHeld = boostHeld || inside(boostRect, p);
    }
    // A tap no step saw asks for its blow or stunt; the holds (brake, boost) wait for a
    // finger that is still down.
    for (const kr::Vec2& p : pendingTaps_) {
        punchHeld = punchHeld || inside(punchArea, p);
        stuntHeld = stuntHeld || inside(stuntBtnRect, p);
        kickHeld = kickHeld || inside(kickArea, p);
    }
    MotorCamera* cam = motorCamera();
    // The brake is tested before the lift, so lifting one finger cannot release what another still
    // holds. A step with neither leaves vertMovement as it was.
    if (brake) {
        vertMovement = -0.75f;
        reverseforce = true;
        // Plays the sound once per press, since the flag stays false until the throttle is
        // positive again or crashOn sets it.
        if (audioplayOnce) {
            rig().playOneShot(brakeSound);
            audioplayOnce = false;
        }
    } else if (lifted) {
        // Letting go after really moving backwards drops that speed at once, so the forward push
        // need not work it off first.
        if (MotorCamera::reverse && reverseforce) {
            if (auto* prb = player ? player->getComponent<kr::Rigidbody>() : nullptr) prb->setVelocity({});
            reverseforce = false;
        }
        isReversing = false;
        vertMovement = 0.5f;
        reverseforce = true;
    }
    if (punchHeld) {
        leftPunchRect = rects_.punchPressed;
        // Allows one blow per clip length; a finger still down after that asks for the next one.
        // leftPunchbool is the request that frameStep takes up, and until then it also withholds
        // the push in H.
        if (leftPunchOnce) {
            leftPunchOnce = false;
            leftPunchbool = true;
            invoke("setter", rig().clipLength(punch));
        }
    } else {
        leftPunchRect = rects_.punch;
    }
    if (stuntHeld && !flyoverStart) {
        stuntRect = rects_.stuntPressed;
        // No timer is started here, unlike for the blows: frameStep plays the clip and has stuntOn
        // reopen the flag.
        if (leftstuntOnce) {
            stuntbool = true;
            leftstuntOnce = false;
        }
    } else {
        stuntRect = rects_.stunt;
    }
    if (kickHeld) {
        leftAttackRect = rects_.kickPressed;
        if (leftAttackOnce) {
            leftAttackbool = true;
            leftAttackOnce = false;
            invoke("setter", rig().clipLength(attack));
        }
    } else {
        leftAttackRect = rects_.kick;
    }
    if (boostHeld) {
        if (boostbool) {
            boostBtnRect = rects_.boostBtnPressed;
            // While the boost lasts, the camera draws back by 0.015 per step until its distance
            // passes 9.5. Clearing cameraScripton then stops this until the area is let go.
            if (cameraScripton && cam) {
                if (cam->distance <= 9.5f) {
                    cam->distance += 0.015f;
                } else {
                    MotorCamera::afterboost = true;
                    cameraScripton = false;
                }
            }
        }
    } else {
        // Runs in each step that reads touches and finds no finger on the boost area. oneWheel
        // comes back in frameStep for as long as boostbool is set.
        boostBtnRect = rects_.boostBtn;
        oneWheel = false;
        setBoostEffects(false);
        cameraScripton = true;
        MotorCamera::afterboost = true;
    }
}

// Reached from the distance check with false and from the trigger with true, which only adds
// lapClearSound. lapcompleted is set before the judging objects are looked up, so a missing one
// does not bring the distance check back at each step. With totalOpp 5, position 4 clears the
// level and position 5 ends in game over.
void PlayerControl::finish(bool fromTrigger) {
    lapcompleted = true;
    setBoostEffects(false);
    boostbool = oneWheel = false;
    const auto* pos = gameObject().getComponent<Common>();
    const styleGui* h = hud();
    if (!pos || !h) {
        kr::log::warnOnce("PlayerControl.noJudge",
                          "PlayerControl: no Common on the bike or no styleGui on \"graphics\"; "
                          "the finish is not judged");
        return;
    }
    if (pos->position < h->totalOpp) {
        // An impulse against dir takes speed off the bike: with a delta time of 0.02 it is 60
        // units backwards.
        if (auto* prb = player ? player->getComponent<kr::Rigidbody>() : nullptr)
            prb->addForce(dir * (-3000 * kr::time::deltaTime()), kr::ForceMode::Impulse);
        lapCompletebool = true;
        // Both the distance check and the trigger can bring the bike here, and this keeps the
        // sounds to one playing.
        if (playOnce) {
            rig().playOneShot(brakeSound);
            if (fromTrigger) rig().playOneShot(lapClearSound);
            playOnce = false;
        }
        MotorCamera::reverse = true;
        kr::Vec3 sc = transform().localScale();
        float fixed = mirroredScale(sc.x, player ? player->transform().position().x : 0.0f);
        if (fixed != sc.x) transform().setLocalScale({fixed, sc.y, sc.z});
        rig().playClip(stunt1);
        // A cleared level changes gameMode only when this clip is over, in levelclear; a lost race
        // changes it right away.
        invoke("levelclear", rig().clipLength(stunt1));
    } else {
        styleGui::gameMode = kr::runstate::kGameOver;
    }
}

// ---- action step ----

void PlayerControl::stashTaps() {
    // A tap on a pause or result screen is not meant for the ride.
    if (styleGui::gameMode != kr::runstate::kIdle) {
        pendingTaps_.clear();
        pendingLift_ = false;
        return;
    }
    if (kr::engine().lastPhysicsSteps() > 0) return;  // a step this frame saw the touches already
    const kr::Input* in = kr::engine().findModule<kr::Input>();
    if (!in) return;
    const float H = static_cast<float>(kr::engine().screen().height());
    for (const kr::Touch& t : in->touches()) {
        // Stored with y already flipped, so handleTouches can test these points against its areas
        // as they are. Only the beginning of a touch is kept, which makes one tap one request.
        if (t.phase == kr::TouchPhase::Began) pendingTaps_.push_back({t.position.x, H - t.position.y});
        // A lift no step saw would leave the brake held: the bike would back up until
        // some other finger happened to lift.
        if (t.ending()) pendingLift_ = true;
    }
}

void PlayerControl::frameStep() {
    if (!startGame || isdead || crash || lapCompletebool) return;
    stashTaps();
    // A bike that has sunk below local height 0 is put back at kGroundHeight with x and z kept,
    // except during a stunt.
    if (player && player->transform().localPosition().y < 0 && !isStunting) {
        kr::Vec3 p = player->transform().position();
        player->transform().setPosition({p.x, kGroundHeight, p.z});
    }
    if (const kr::Input* in = kr::engine().findModule<kr::Input>()) {
        for (const kr::Touch& t : in->touches()) {
            // The raw position, as the boost area was laid out for it.
            if (t.ending() && inside(boostRect, t.position)) {
                cameraScripton = true;
                MotorCamera::afterboost = true;
            }
        }
    }
    // Clearing the request first makes it good for one blow. If a kick is asked for in the same
    // frame, its clip is played after the punch's.
    if (leftPunchbool) {
        leftPunchbool = false;
        startBlow(raycastpunch, punchSound, punch, "punchOn");
    }
    if (leftAttackbool) {
        leftAttackbool = false;
        startBlow(raycastkick, kickSound, attack, "attackOn");
    }
    if (stuntbool) {
        isStunting = true;
        rig().playClip(oneWheeling);
        // Until this call comes, isStunting holds off the cruise pose and the boost wheelie in
        // fixedStep.
        invoke("stuntOn", rig().clipLength(oneWheeling));
        stuntbool = false;
    }
    // Repeats in each frame of the boost. The impulse is scaled by the frame time, so it adds up
    // to 1200 a second at any frame rate, 20 per frame at 60 frames a second. bandFor does not
    // brake meanwhile.
    if (boostbool) {
        MotorCamera::reverse = false;
        setBoostEffects(true);
        if (player) {
            kr::Vec3 e = player->transform().localEulerAngles();
            player->transform().setLocalEulerAngles({e.x, kBoostYaw, e.z});
            if (auto* prb = player->getComponent<kr::Rigidbody>())
                prb->addForce({0, 0, 1200 * kr::time::deltaTime()}, kr::ForceMode::Impulse);
        }
        oneWheel = true;
    }
}

// The method named by `end` must call endBlow on the same probe, as punchOn and attackOn do.
// Without that the probe would stay armed and isAttacking would keep the cruise pose from
// returning.
void PlayerControl::startBlow(const kr::Ref<kr::GameObject>& probe, const std::string& sound, const std::string& clip,
                              const char* end) {
    Rig::armProbe(probe);
    isAttacking = true;
    rig().playOneShot(sound);
    rig().playClip(clip);
    invoke(end, rig().clipLength(clip));
}

// ---- GUI pass ----

// The registered rectangle is the area the touch reading tests (for the stunt the hit
// area, a little lower than the picture), so a key's touch at its centre always lands.
void PlayerControl::syncControls(bool shown) {
    // Punch and kick are passed as the live areas, so a pressed one is registered at its larger
    // size.
    kr::race::syncRideControls(shown, {BrakeRect, leftPunchRect, stuntBtnRect, leftAttackRect, boostRect}, this);
}

void PlayerControl::onGui() {
    kr::Gui& g = kr::gui();
    const bool shown = startGame && !crash && !isdead && !lapCompletebool && styleGui::gameMode == kr::runstate::kIdle;
    // Runs with shown false as well, so that the end of the ride or a pause is passed on too.
    if (g.event() == kr::GuiEvent::Layout) syncControls(shown);
    if (shown) {
        if (wrongway) g.drawTexture(toRect(rects_.wrongWaySign), wrongwayTexture);
        // The results of these buttons are not used: they draw the pictures, while handleTouches
        // reads the fingers itself.
        g.button(toRect(leftAttackRect), "", kickstyle);
        g.button(toRect(leftPunchRect), "", punchstyle);
        g.button(toRect(stuntRect), "", stuntstyle);
        kr::race::drawControlLabel(g, toRect(leftAttackRect), kr::scenes::kKickButton);
        kr::race::drawControlLabel(g, toRect(leftPunchRect), kr::scenes::kPunchButton);
        kr::race::drawControlLabel(g, toRect(stuntRect), kr::scenes::kStuntButton);
        // The brake area is the middle of the screen: a button like the others shows it at
        // its foot, clear of the road ahead, and a touch anywhere in the area still brakes.
        g.button(toRect(rects_.brakeButton), "", brakestyle);
        kr::race::drawControlLabel(g, toRect(rects_.brakeButton), kr::scenes::kBrakeButton);
    }
    // Skipping costs 100 of the score and calls crashOn with no delay instead of waiting for the
    // survive clip: a score of 250 leaves 150, and below 100 the button is not offered.
    if (startGame && crash && !lapCompletebool && score >= 100) {
        if (g.button(toRect(skipRect), "", skipstyle)) {
            invoke("crashOn", 0);
            score -= 100;
            startRoutine("flashPlayer", flashPlayer());
        }
    }
}

// ---- contacts ----

void PlayerControl::onContactBegin(const kr::Collision& c) {
    if (!c.gameObject) return;
    const std::string& tag = c.gameObject->tag();
    if (tag != kr::tags::kAttack && tag != kr::tags::kOpponent) return;
    if (c.contacts.empty()) return;  // nothing says where it touched
    const kr::Collider* own = c.contacts.front().thisCollider;
    bool tail = own && own->gameObject().name() == kr::names::kBackPoint;
    // Only the first contact point is asked. A touch on the back point, or one during the player's
    // own blow, counts as no hit.
    if (!tail && !isAttacking) {
        setConstraints(kr::kFreezeRotation | kr::kFreezePositionY);
        if (!lapCompletebool) {
            // The first two hits make the bike wobble and the third crashes it. The count then
            // stands still at 3, so a further contact during the crash runs crashSequence again.
            if (!crash) attackCount += 1;
            if (attackCount >= 3) {
                crashSequence();
            } else if (attackCount >= 1 && !crash) {
                unstability = true;
                rig().playClip(unstable);
                invoke("unstablebike", rig().clipLength(unstable));
            }
        }
    }
    // Tail touches and the player's own blows lock the height as well; onContactEnd leaves only
    // the rotation frozen again.
    setConstraints(kr::kFreezeRotation | kr::kFreezePositionY);
}

void PlayerControl::onContactEnd(const kr::Collision& c) {
    if (!c.gameObject) return;
    const std::string& tag = c.gameObject->tag();
    if (tag == kr::tags::kAttack || tag == kr::tags::kOpponent) setConstraints(kr::kFreezeRotation);
}

void PlayerControl::crashSequence() {
    // Must come before crash is set, because a contact during the crash leads here again and
    // should not rumble anew.
    if (!crash) kr::rumble::knockDown();
    crash = true;
    // Shifts and widens the box behind the bike while it is down; crashOn gives it 0.16 and 0.29
    // again.
    resizeBackPoint(-0.2f, 0.76f);
    boostbool = false;
    isReversing = false;
    rig().zeroBodyVelocity();
    rig().playClip(survive);
    Rig::show(raceSound, false);
    // fixedStep does not rearm this flag while crash is set, so repeated contacts do not restart
    // the sound.
    if (audioplayOnce) {
        rig().playOneShot(surviveSound);
        audioplayOnce = false;
    }
    invoke("crashOn", rig().clipLength(survive));
}

void PlayerControl::onTriggerEnter(kr::Collider& other) {
    // A name that merely contains the marker's counts too, so a copy with a suffix still works as
    // a finish.
    if (other.gameObject().name().find(kr::names::kLapComplete) == std::string::npos) return;
    distance = 0;
    finish(true);
}

// ---- timed calls ----

void PlayerControl::soundOn() {
    kr::AudioSource* src = rig().ownAudio();
    // Any value other than 0 means silence: the own source is paused and the rest is skipped.
    if (kr::store().getInt(kr::keys::kSoundOff) != 0) {
        if (src) src->pause();
        return;
    }
    audioSource = &gameObject();
    if (kr::Audio* a = kr::findAudio()) a->setVolume(1.0f);
    if (!src) return;
    src->playOnAwake = true;
    src->play();
}

void PlayerControl::wrongwayOn() {
    if (!wrongway || !player) return;
    float roll = transform().localEulerAngles().z;
    // Takes one step from the current roll towards almost upright: with a delta time of 0.02 that
    // is a tenth of the way, so 10 degrees become about 9.
    float z = kr::mathf::lerpAngle(roll, 0.006270825f, 5 * kr::time::deltaTime());
    // A yaw near 179 lies outside the window of isWrongWay, so the next step clears wrongway
    // unless the bike has turned again.
    player->transform().setLocalEulerAngles({359.4005f, 179.2074f, z});
    startRoutine("flashPlayer", flashPlayer());
}

// Reopens all three, whichever blow started the timer. That timer begins with the press in
// handleTouches, apart from the one that startBlow sets when the clip is played.
void PlayerControl::setter() { leftAttackOnce = leftPunchOnce = leftstuntOnce = true; }

void PlayerControl::endBlow(const kr::Ref<kr::GameObject>& probe) {
    // Leaving only the rotation frozen also releases a height lock taken in a contact during the
    // blow.
    if (kr::scenes::activeContains(kr::scenes::kScene)) setConstraints(kr::kFreezeRotation);
    scoreOnce = soundOnce = true;
    Rig::disarmProbe(probe);
    isAttacking = false;
    scoreOnAttack::opponentCrashedonce = true;
}

void PlayerControl::punchOn() {
    endBlow(raycastpunch);
    leftPunchOnce = true;
}

void PlayerControl::attackOn() {
    endBlow(raycastkick);
    leftAttackOnce = true;
}

void PlayerControl::stuntOn() {
    isStunting = false;
    leftstuntOnce = true;
}

void PlayerControl::levelclear() {
    AdShow::AdWin();
    styleGui::gameMode = kr::runstate::kLevelComplete;
    scoreOnce = false;
}

void PlayerControl::unstablebike() { unstability = false; }

void PlayerControl::crashOn() {
    if (kr::scenes::activeContains(kr::scenes::kScene)) setConstraints(kr::kFreezeRotation);
    // The brake may have been held when the crash began. A throttle left negative would make
    // fixedStep reverse the bike as soon as crash is cleared.
    vertMovement = 0.5f;
    // Starting again from 0 means that three new hits are needed for the next crash.
    attackCount = 0;
    audioplayOnce = true;
    crash = false;
    rig().playClip(race);
    Rig::show(raceSound, true);
    isReversing = false;
    resizeBackPoint(0.16f, 0.29f);
}

kr::Routine PlayerControl::flashPlayer() {
    // The mesh children sit under the body, so the body's own rig answers for them.
    kr::Ref<kr::GameObject> body = player;
    // Even rounds hide the meshes and odd ones show them. The fifth round, i = 4, leaves them
    // hidden after a quarter of a second in all, which is why they are shown once more after the
    // loop. body is tested again after each wait.
    for (int i = 0; i < 5; ++i) {
        if (body)
            kr::RiderRig(*body, body.get())
                .setRenderersVisible({kr::names::kBikerFat, kr::names::kBikeBody}, i % 2 == 1);
        co_await kr::wait(0.05f);
    }
    if (body) kr::RiderRig(*body, body.get()).setRenderersVisible({kr::names::kBikerFat, kr::names::kBikeBody}, true);
}

// ---- for animation events ----

void PlayerControl::camScript() {
    MotorCamera* cam = motorCamera();
    if (!cam) return;
    cam->setEnabled(true);
    MotorCamera::afterboost = true;
    // Takes over the present gap along z: with the player at 20 and the camera at 12, the distance
    // becomes 8.
    if (player) cam->distance = player->transform().position().z - cam->transform().position().z;
}

void PlayerControl::settingConstraints() {
    if (auto* prb = player ? player->getComponent<kr::Rigidbody>() : nullptr) {
        prb->setConstraints(kr::kFreezeRotation);
        prb->setMass(150);
    }
}

void PlayerControl::flyoverOn() {
    // From here on fixedStep watches for the drop to 14.2, and with flyoverStart cleared
    // handleTouches accepts stunts again.
    flyover = true;
    flyoverStart = false;
}

// ---- helpers ----

kr::Rigidbody* PlayerControl::body() const { return gameObject().getComponent<kr::Rigidbody>(); }

// Null when start found no camera or when it carries no MotorCamera, so callers test the result
// before using it.
MotorCamera* PlayerControl::motorCamera() const { return camera_ ? camera_->getComponent<MotorCamera>() : nullptr; }

styleGui* PlayerControl::hud() const { return graphics_ ? graphics_->getComponent<styleGui>() : nullptr; }

void PlayerControl::setBoostEffects(bool on) {
    Rig::show(shiftParticle, on);
    Rig::show(shiftParticle2, on);
}

// Callers pass the whole set they want: kFreezeRotation alone is what frees the height after a
// contact.
void PlayerControl::setConstraints(uint32_t flags) {
    if (auto* prb = player ? player->getComponent<kr::Rigidbody>() : nullptr) prb->setConstraints(flags);
}

void PlayerControl::resizeBackPoint(float centerX, float sizeX) {
    kr::Transform* t = transform().find(kr::names::kBackPoint);
    auto* box = t ? t->gameObject().getComponent<kr::BoxCollider>() : nullptr;
    if (!box) {
        kr::log::warnOnce("PlayerControl.noBackPoint", "PlayerControl: no \"backPoint\" box under the bike");
        return;
    }
    // Only x is changed. Keeping y and z from the box itself lets crashSequence and crashOn switch
    // between two shapes without storing the old one.
    kr::Vec3 c = box->center(), s = box->size();
    box->setCenter({centerX, c.y, c.z});
    box->setSize({sizeX, s.y, s.z});
}
