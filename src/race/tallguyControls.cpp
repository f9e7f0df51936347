#include "race/tallguyControls.h"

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
#include "platform/physics/box_collider.h"
#include "platform/physics/rigidbody.h"
#include "platform/store/progress_store.h"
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

KR_REGISTER_CLASS(tallguyControls) {
    KR_FIELDS(audioSource, playAnimationOnce, hitOnce, cash, high, score, speed, scoreOnce, distance,
              attackCount, isReversing, lapCompletebool, rivalOnLeft, rivalOnRight, isdead, startGame,
              boostbool);
    KR_FIELDS(smoke, smokePosition, lapClearSound, flyover, reverseforce, stuntCount, lapcompleted, player,
              raceSound, race, idle, reverse, kick, punch, death, survive, oneWheeling, unstable, boostAnimation,
              stunt2, stunt3, stunt1, vertMovement, audioplayOnce, attackOnce, leftPunchbool, leftAttackbool,
              stuntbool, flyoverStart, stuntOnce, punchOnce, brakeSound, surviveSound, deathSound, cameraScripton,
              isStunting, wrongway, shiftParticle, shiftParticle2, raycastpunch, raycastkick, wrongwayTexture,
              skipTexture, isAttacking, crash, oneWheel, flyoverStarted, playOnce, unstability);
    KR_CALLS(soundOn, wrongwayOn, setter, punchOn, attackOn, stuntOn, levelclear, unstablebike, crashOn, flyoverOn);
}

// ---- rules ----

float tallguyControls::rampDrag(float v, float current) {
    if (v >= 160) return 1.25f;
    if (v >= 120) return 1.0f;
    if (v >= 60) return 0.5f;
    if (v >= 30) return 0.25f;
    return current;
}

float tallguyControls::mirroredScale(float sx, float y) {
    const bool nearSide = y > -5.495418f && y < 14.03454f && sx <= -1.5f;
    const bool farSide = y >= 14.03454f && y < 17.64518f && sx >= 1.5f;
    return nearSide || farSide ? -sx : sx;
}

float tallguyControls::blowScale(float sx, bool kickBlow, bool onRight, bool onLeft) {
    // A punch faces the rival on the right with a negative scale, a kick with a positive one.
    const bool facesRightWhenPositive = !kickBlow;
    if (onRight) return (facesRightWhenPositive ? sx >= 1.5f : sx <= -1.5f) ? -sx : sx;
    if (onLeft) return (facesRightWhenPositive ? sx <= -1.5f : sx >= 1.5f) ? -sx : sx;
    return sx;
}

const std::string& tallguyControls::stuntClip(int count) const {
    switch (count) {
        case 2: return stunt1;
        case 3: return stunt2;
        case 4: return stunt3;
        default: return oneWheeling;
    }
}

// ---- start-up ----

void tallguyControls::start() {
    lapcompleted = flyoverStart = flyover = wrongway = false;
    leftAttackbool = leftPunchbool = stuntbool = unstability = crash = isAttacking = false;
    lapCompletebool = boostbool = isdead = false;
    attackCount = stuntCount = 0;
    scoreOnce = cameraScripton = audioplayOnce = reverseforce = playOnce = true;
    attackOnce = punchOnce = stuntOnce = hitOnce = true;
    speed = kWalkSpeed;

    kr::engine().screen().setSleepTimeout(kr::Screen::kNeverSleep);
    const kr::Screen& sc = kr::engine().screen();
    rects_ = PlayerControl::rectsFor(static_cast<float>(sc.width()), static_cast<float>(sc.height()));
    BrakeRect = rects_.brake;
    rightPunchRect = rects_.punch;
    rightKickRect = rightKickBtnRect = rects_.kick;
    stuntRect = rects_.stunt;
    stuntBtnRect = rects_.stuntBtn;
    boostRect = rects_.boost;
    boostBtnRect = rects_.boostBtn;
    skipRect = rects_.skip;

    startGame = oneWheel = isStunting = isReversing = false;
    kr::ProgressStore& st = kr::store();
    high = st.getInt(kr::keys::kHigh);
    cash = st.getInt(kr::keys::kCash);
    score = st.getInt(kr::keys::kCash);

    rig().setUpClips({{&idle, 0, 1}, {&race, 1, 1}, {&reverse, 2, 1}, {&kick, 3, 1}, {&punch, 3, 1},
                      {&death, 3, 1}, {&survive, 3, 1}});
    rig().playClip(race);
    invoke("soundOn", 1.5f);
    rig().applySkin(kr::names::kBikerV3, st.getString(kr::keys::kBikerMesh));

    lapMarker_ = kr::find(kr::names::kLapComplete);
    camera_ = kr::find(kr::names::kMainCamera);
    graphics_ = kr::find(kr::names::kGraphics);
    if (!lapMarker_) kr::log::warn("tallguyControls: no \"lapComplete\" marker; the race has no finish line");
    if (!graphics_) kr::log::warn("tallguyControls: no \"graphics\" object; the finish cannot be judged");
}

// ---- physics step ----

void tallguyControls::fixedStep() {
    if (startGame && !lapCompletebool && lapMarker_)
        distance = lapMarker_->transform().position().z - transform().position().z;
    if (startGame && lapMarker_ && distance <= 0 && !lapcompleted) {
        distance = 0;
        finish(false);
    }
    if (startGame && !crash && !isdead) rampStep();

    if (player) {
        if (isWrongWay(player->transform().localEulerAngles().z)) {
            if (!wrongway) {
                wrongway = true;
                invoke("wrongwayOn", 1.5f);
            }
        } else {
            wrongway = false;
        }
    }
    if (crash) {
        setBoostEffects(false);
        rig().zeroBodyVelocity();
    }
    if (oneWheel && !crash && !isdead && !isAttacking && !isStunting) rig().playClip(boostAnimation);
    if (isReversing && !crash && !isdead && startGame) reversing();
    if (handleArrow::start) startGame = true;
    if (startGame && !lapCompletebool && !isdead && !crash) handleTouches();
    if (startGame && !isdead && !crash) {
        if (vertMovement < 0) {
            isReversing = true;
            reverseforce = true;
        } else {
            isReversing = false;
            audioplayOnce = true;
        }
    }
    pendingTaps_.clear();
}

void tallguyControls::rampStep() {
    if (!player) return;
    kr::Transform& p = player->transform();
    if (flyover && p.localPosition().z <= kLandingHeight) {
        if (kr::Rigidbody* rb = playerBody()) rb->setDrag(0);
        flyover = false;
    }
    const kr::Vec3 e = p.localEulerAngles();
    if (flyoverStarted && e.y >= kRampPitchLimit && p.position().z > kRampTopZ) p.setLocalEulerAngles({e.x, 0, 90});
}

void tallguyControls::reversing() {
    if (smoke && smokePosition) {
        kr::Transform& at = smokePosition->transform();
        kr::destroy(kr::instantiate(*smoke, at.position(), at.rotation()), PlayerControl::kSmokeLife);
    }
    camFollow* cam = camera();
    if (cam && !camFollow::reverse && cam->distance >= 6.5f) cam->distance -= 0.015f;
    kr::Rigidbody* rb = playerBody();
    if (rb && rb->velocity().z <= -1) {
        rig().playClip(reverse);
        camFollow::reverse = true;
    }
}

// As the light rider: every finger down on an area holds it, and a lifted finger lets go
// only of what no finger still holds.
void tallguyControls::handleTouches() {
    const kr::Input* in = kr::engine().findModule<kr::Input>();
    if (!in || (in->touchCount() == 0 && pendingTaps_.empty())) return;
    const float H = static_cast<float>(kr::engine().screen().height());
    const ScreenRect punchArea = rightPunchRect, kickArea = rightKickRect;
    bool lifted = false, brake = false, punchHeld = false, stuntHeld = false, kickHeld = false, boostHeld = false;
    for (const kr::Touch& t : in->touches()) {
        if (t.ending()) {
            lifted = true;
            continue;
        }
        const kr::Vec2 p{t.position.x, H - t.position.y};
        brake = brake || inside(BrakeRect, p);
        punchHeld = punchHeld || inside(punchArea, p);
        stuntHeld = stuntHeld || inside(stuntBtnRect, p);
        kickHeld = kickHeld || inside(kickArea, p);
        boostHeld = boostHeld || inside(boostRect, p);
    }
    for (const kr::Vec2& p : pendingTaps_) {
        punchHeld = punchHeld || inside(punchArea, p);
        stuntHeld = stuntHeld || inside(stuntBtnRect, p);
        kickHeld = kickHeld || inside(kickArea, p);
    }
    if (lifted) liftTouch();
    // On a ramp the brake area is no brake: backing up the ramp would drop the bike off it.
    if (brake && !flyoverStart) {
        vertMovement = -0.75f;
        isReversing = true;
        reverseforce = true;
        if (audioplayOnce) {
            rig().playOneShot(brakeSound);
            audioplayOnce = false;
        }
    }
    if (punchHeld) {
        rightPunchRect = rects_.punchPressed;
        if (punchOnce) {
            punchOnce = false;
            leftPunchbool = true;
            invoke("setter", rig().clipLength(punch));
        }
    } else {
        rightPunchRect = rects_.punch;
    }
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
            invoke("setter", rig().clipLength(kick));
        }
    } else {
        rightKickRect = rects_.kick;
    }
    camFollow* cam = camera();
    if (boostHeld) {
        if (boostbool) {
            boostBtnRect = rects_.boostBtnPressed;
            if (cameraScripton && cam) {
                if (cam->distance <= 9.5f) {
                    cam->distance += 0.015f;
                } else {
                    camFollow::afterboost = true;
                    cameraScripton = false;
                }
            }
        }
    } else {
        boostBtnRect = rects_.boostBtn;
        oneWheel = boostbool = false;
        setBoostEffects(false);
        cameraScripton = true;
        camFollow::afterboost = true;
    }
}

// A finger lifted: the brake and the boost let go; a blow asked for in this step by a
// finger still down keeps its request (the fingers are read together above).
void tallguyControls::liftTouch() {
    if (camFollow::reverse && reverseforce) {
        if (kr::Rigidbody* rb = playerBody()) rb->setVelocity({});
        reverseforce = false;
    }
    isReversing = false;
    vertMovement = 0.5f;
    reverseforce = true;
    oneWheel = boostbool = false;
    cameraScripton = true;
    camFollow::afterboost = true;
    setBoostEffects(false);
    rightPunchRect = rects_.punch;
    rightKickRect = rects_.kick;
    stuntRect = rects_.stunt;
}

void tallguyControls::finish(bool fromTrigger) {
    lapcompleted = true;
    setBoostEffects(false);
    boostbool = oneWheel = false;
    const auto* pos = gameObject().getComponent<Common>();
    const graphicsStyle* h = hud();
    if (!pos || !h) {
        kr::log::warnOnce("tallguyControls.noJudge",
                          "tallguyControls: no Common on the rider or no graphicsStyle on \"graphics\"; "
                          "the finish is not judged");
        return;
    }
    if (pos->position < h->totalOpp) {
        lapCompletebool = true;
        if (playOnce) {
            rig().playOneShot(brakeSound);
            if (fromTrigger) rig().playOneShot(lapClearSound);
            playOnce = false;
        }
        camFollow::reverse = true;
        mirrorFix();
        rig().playClip(stunt1);
        invoke("levelclear", rig().clipLength(stunt1));
    } else {
        graphicsStyle::gameMode = kr::runstate::kGameOver;
    }
}

void tallguyControls::mirrorFix() {
    kr::Vec3 sc = transform().localScale();
    const float fixed = mirroredScale(sc.x, transform().position().y);
    if (fixed != sc.x) transform().setLocalScale({fixed, sc.y, sc.z});
}

// ---- frame step ----

void tallguyControls::stashTaps() {
    if (graphicsStyle::gameMode != kr::runstate::kIdle) {
        pendingTaps_.clear();
        return;
    }
    if (kr::engine().lastPhysicsSteps() > 0) return;
    const kr::Input* in = kr::engine().findModule<kr::Input>();
    if (!in) return;
    const float H = static_cast<float>(kr::engine().screen().height());
    for (const kr::Touch& t : in->touches())
        if (t.phase == kr::TouchPhase::Began) pendingTaps_.push_back({t.position.x, H - t.position.y});
}

void tallguyControls::frameStep() {
    if (startGame && !isAttacking && !crash && !isdead && !lapCompletebool && !unstability && !oneWheel &&
        !isReversing && !isStunting)
        cruise();
    if (!startGame || isdead || crash || lapCompletebool) return;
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
    if (boostbool) {
        setBoostEffects(!isAttacking && !isStunting);
        speed = kBoostSpeed;
        oneWheel = true;
    } else {
        speed = kWalkSpeed;
    }
}

void tallguyControls::cruise() {
    rig().playClip(race);
    Rig::show(raceSound, true);
    camFollow::reverse = false;
}

void tallguyControls::startBlow(const kr::Ref<kr::GameObject>& probe, const std::string& clip, bool kickBlow,
                                const char* end) {
    kr::Vec3 sc = transform().localScale();
    const float faced = blowScale(sc.x, kickBlow, rivalOnRight, rivalOnLeft);
    if (faced != sc.x) transform().setLocalScale({faced, sc.y, sc.z});
    Rig::armProbe(probe);
    isAttacking = true;
    rig().playClip(clip);
    invoke(end, rig().clipLength(clip));
}

void tallguyControls::startStunt() {
    stuntCount = nextStunt(stuntCount);
    if (stuntCount == 2) mirrorFix();
    isStunting = true;
    const std::string& clip = stuntClip(stuntCount);
    rig().playClip(clip);
    invoke("stuntOn", rig().clipLength(clip));
}

// ---- GUI pass ----

// The punch, kick and stunt pictures belong to the scene; the areas are registered so a
// key presses them as a thumb would.
void tallguyControls::syncControls(bool shown) {
    kr::Input* in = kr::engine().findModule<kr::Input>();
    if (!in) return;
    using namespace kr::scenes;
    if (!shown) {
        for (const char* c : {kPunchButton, kKickButton, kStuntButton, kBrakeButton})
            if (in->controlRect(c)) in->unregisterControl(c);
        return;
    }
    in->registerControl(kPunchButton, toRect(rightPunchRect), this);
    in->registerControl(kKickButton, toRect(rightKickRect), this);
    in->registerControl(kStuntButton, toRect(stuntBtnRect), this);
    in->registerControl(kBrakeButton, toRect(BrakeRect), this);
}

void tallguyControls::onGui() {
    kr::Gui& g = kr::gui();
    const bool riding = startGame && !crash && !isdead && !lapCompletebool;
    const bool idle = graphicsStyle::gameMode == kr::runstate::kIdle;
    if (g.event() == kr::GuiEvent::Layout) syncControls(riding && idle);
    if (riding && idle && wrongway) {
        g.setDepth(1);
        g.drawTexture(toRect(rects_.wrongWaySign), wrongwayTexture);
        g.setDepth(0);
    }
    if (startGame && crash && !lapCompletebool && score >= 100) {
        if (g.button(toRect(skipRect), "", skipstyle)) {
            invoke("crashOn", 0);
            score -= 100;
            startRoutine("flashPlayer", flashPlayer());
        }
    }
}

// ---- contacts and triggers ----

void tallguyControls::onContactBegin(const kr::Collision& c) {
    if (!c.gameObject || c.contacts.empty()) return;
    const std::string& tag = c.gameObject->tag();
    if (tag != kr::tags::kAttack && tag != kr::tags::kOpponent) return;
    const kr::Collider* own = c.contacts.front().thisCollider;
    if (own && own->gameObject().name() == kr::names::kBackPoint) return;
    if (isAttacking) return;
    // Only a blow counts: a rival riding into the rider, fist idle, is no hit. The striking
    // collider sits under the rival, so its rider is looked for upwards.
    const auto* rival = c.gameObject->getComponentInParent<opponentControl>();
    if (!rival || !rival->isAttacking) return;
    if (lapCompletebool) return;
    if (!crash) attackCount += 1;
    if (attackCount >= 3) {
        crashSequence();
    } else if (attackCount >= 1 && !crash) {
        unstability = true;
        rig().playClip(unstable);
        invoke("unstablebike", rig().clipLength(unstable));
    }
}

void tallguyControls::crashSequence() {
    // Knocked off the road's edges, the rider falls back onto it, facing inwards.
    kr::Vec3 pos = transform().localPosition(), sc = transform().localScale();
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
    resizeBackPoint({-0.94f, -0.32f, 0}, 1.69f, true);
    boostbool = isReversing = oneWheel = false;
    rig().zeroBodyVelocity();
    setConstraints(kr::kFreezeAll);
    setOwnBoxCenterX(0.46f);
    rig().playClip(survive);
    Rig::show(raceSound, false);
    if (audioplayOnce) {
        rig().playOneShot(surviveSound);
        audioplayOnce = false;
    }
    invoke("crashOn", rig().clipLength(survive));
}

void tallguyControls::onTriggerEnter(kr::Collider& other) {
    const std::string& name = other.gameObject().name();
    if (name == kr::names::kFlyoverStart) return enterRamp();
    if (name == kr::names::kFlyoverEnd) return leaveRamp();
    if (name.find(kr::names::kLapComplete) == std::string::npos) return;
    distance = 0;
    finish(true);
}

void tallguyControls::enterRamp() {
    flyoverStart = flyoverStarted = true;
    setConstraints(kr::kFreezeRotationY | kr::kFreezeRotationZ);
    if (kr::Rigidbody* rb = playerBody()) rb->setDrag(rampDrag(rb->velocity().z, rb->drag()));
    invoke("flyoverOn", kRampJumpDelay);
}

void tallguyControls::leaveRamp() {
    flyoverStarted = flyoverStart = false;
    if (!player) return;
    player->transform().setLocalEulerAngles({358.2268f, 0.000135121f, 90.00001f});
    kr::Vec3 p = player->transform().localPosition();
    player->transform().setLocalPosition({p.x, p.y, -3.115486f});
    setConstraints(kr::kFreezeRotation | kr::kFreezePositionY);
    if (kr::Rigidbody* rb = playerBody()) rb->setDrag(0);
}

// ---- timed calls ----

void tallguyControls::soundOn() {
    kr::AudioSource* src = rig().ownAudio();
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

void tallguyControls::wrongwayOn() {
    if (!wrongway || !player) return;
    player->transform().setLocalEulerAngles({359.4005f, 0, 90});
    startRoutine("flashPlayer", flashPlayer());
}

void tallguyControls::setter() { attackOnce = punchOnce = stuntOnce = true; }

void tallguyControls::endBlow(const kr::Ref<kr::GameObject>& probe) {
    scoreOnce = playAnimationOnce = hitOnce = true;
    Rig::disarmProbe(probe);
    isAttacking = false;
}

void tallguyControls::punchOn() {
    endBlow(raycastpunch);
    punchOnce = true;
}

void tallguyControls::attackOn() {
    endBlow(raycastkick);
    attackOnce = true;
}

void tallguyControls::stuntOn() {
    isStunting = false;
    stuntOnce = true;
}

void tallguyControls::levelclear() {
    AdShow::AdWin();
    graphicsStyle::gameMode = kr::runstate::kLevelComplete;
    kr::ProgressStore& st = kr::store();
    if (scoreOnce) {
        st.setInt(kr::keys::kScore, score);
        st.flush();
        scoreOnce = false;
    }
    if (high < score) {
        st.setInt(kr::keys::kHigh, score);
        st.flush();
        high = score;
    }
}

void tallguyControls::unstablebike() { unstability = false; }

void tallguyControls::crashOn() {
    setConstraints(flyoverStarted ? kr::kFreezeRotationY | kr::kFreezeRotationZ
                                  : kr::kFreezeRotation | kr::kFreezePositionY);
    attackCount = 0;
    vertMovement = 0;
    setOwnBoxCenterX(0.02f);
    audioplayOnce = true;
    crash = false;
    rig().playClip(race);
    Rig::show(raceSound, true);
    isReversing = false;
    resizeBackPoint({0.16f, 0, 0}, 0.29f, false);
}

void tallguyControls::flyoverOn() {
    flyover = true;
    flyoverStart = false;
}

kr::Routine tallguyControls::flashPlayer() {
    kr::Ref<kr::GameObject> body = player;
    for (int i = 0; i < 5; ++i) {
        if (body) kr::RiderRig(*body, body.get()).setRenderersVisible({kr::names::kBikerV3, kr::names::kBikeCrb}, i % 2 == 1);
        co_await kr::wait(0.05f);
    }
    if (body) kr::RiderRig(*body, body.get()).setRenderersVisible({kr::names::kBikerV3, kr::names::kBikeCrb}, true);
}

// ---- helpers ----

kr::Rigidbody* tallguyControls::playerBody() const { return player ? player->getComponent<kr::Rigidbody>() : nullptr; }

camFollow* tallguyControls::camera() const { return camera_ ? camera_->getComponent<camFollow>() : nullptr; }

graphicsStyle* tallguyControls::hud() const { return graphics_ ? graphics_->getComponent<graphicsStyle>() : nullptr; }

void tallguyControls::setBoostEffects(bool on) {
    Rig::show(shiftParticle, on);
    Rig::show(shiftParticle2, on);
}

void tallguyControls::setConstraints(uint32_t flags) {
    if (kr::Rigidbody* rb = playerBody()) rb->setConstraints(flags);
}

void tallguyControls::resizeBackPoint(kr::Vec3 center, float sizeX, bool centerYToo) {
    kr::Transform* t = transform().find(kr::names::kBackPoint);
    auto* box = t ? t->gameObject().getComponent<kr::BoxCollider>() : nullptr;
    if (!box) {
        kr::log::warnOnce("tallguyControls.noBackPoint", "tallguyControls: no \"backPoint\" box under the rider");
        return;
    }
    kr::Vec3 c = box->center(), s = box->size();
    box->setCenter({center.x, centerYToo ? center.y : c.y, c.z});
    box->setSize({sizeX, s.y, s.z});
}

void tallguyControls::setOwnBoxCenterX(float x) {
    if (auto* box = gameObject().getComponent<kr::BoxCollider>()) {
        kr::Vec3 c = box->center();
        box->setCenter({x, c.y, c.z});
    }
}
