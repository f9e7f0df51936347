#pragma once
// The player's rider controller of the heavy-bike race levels ("heavyBike", "heavyBikeEnvoirment"):
// the tall rider on the heavy bike. Touches give reverse, punch, kick, a cycle of four stunts
// and the boost hold; rivals' blows wobble and then crash the rider; the finish gate decides
// the knockout round; the ramp ("flyover") triggers set the bike's drag for the jump. It does
// not push the bike forward: the tilt steering `translate` drives it at `speed`. Its HUD is
// `graphicsStyle` on "graphics", its camera `camFollow` on "Main Camera".
//
// The tall world is laid out sideways to the light one: the road's cross direction is
// world y, the rider's heading shows in its Euler z angle, a ramp's height in local z.
#include <string>
#include <vector>

#include "platform/core/engine.h"
#include "platform/gui/gui_style.h"
#include "platform/time/routine.h"
#include "state/screen_rect.h"

#include "endless/rider_rig.h"
#include "race/PlayerControl.h"

class camFollow;
class graphicsStyle;

class tallguyControls : public kr::Component {
    KR_COMPONENT(tallguyControls)
public:
    // ---- class-wide: these are the start-of-program values the global reset restores ----
    static inline kr::Ref<kr::GameObject> audioSource;  // the object whose source plays; set while sound is on
    static inline bool playAnimationOnce = false;  // hit bonus of hit scoring is armed
    static inline bool hitOnce = false;  // one counted hit per blow
    static inline int cash = 0;  // money for the race; loaded from "cash" at start
    static inline int high = 0;  // best score, from "high"
    static inline int score = 0;  // race score, starts from "cash"
    static inline float speed = 1000.0f;  // forward speed for the tilt steering; 1500 while boosting
    static inline bool scoreOnce = false;  // knock-down bonus of hit scoring is armed
    static inline float distance = 0.0f;  // metres to the finish marker "lapComplete"
    static inline int attackCount = 0;  // rival hits taken; 3 or more is a crash
    static inline bool isReversing = false;  // the rider backs up
    static inline bool lapCompletebool = false;  // the winning finish has started; freezes the controls
    static inline bool rivalOnLeft = false;  // a rival rides beside on the left
    static inline bool rivalOnRight = false;  // a rival rides beside on the right
    static inline bool isdead = false;  // the rider died; the race is lost
    static inline bool startGame = false;  // the race runs (set by the start countdown)
    static inline bool boostbool = false;  // a boost is running

    // ---- per-race state and scene-set references ----
    kr::Ref<kr::GameObject> smoke, smokePosition;
    std::string lapClearSound;
    bool flyover = false, reverseforce = false;
    int stuntCount = 0;  // position in the stunt cycle, 1..4
    bool lapcompleted = false;
    kr::Ref<kr::GameObject> player, raceSound;
    std::string race, idle, reverse, kick, punch, death, survive, oneWheeling, unstable, boostAnimation, stunt2,
        stunt3, stunt1;
    float vertMovement = 0.0f;
    bool audioplayOnce = false, attackOnce = false, leftPunchbool = false, leftAttackbool = false;
    bool stuntbool = false, flyoverStart = false, stuntOnce = false, punchOnce = false;
    std::string brakeSound, surviveSound, deathSound;
    bool cameraScripton = false, isStunting = false, wrongway = false;
    kr::Ref<kr::GameObject> shiftParticle, shiftParticle2, raycastpunch, raycastkick;
    std::string wrongwayTexture, skipTexture;
    bool isAttacking = false;
    bool crash = false;  // down after three hits, until recovery
    bool oneWheel = false, flyoverStarted = false, playOnce = false, unstability = false;
    kr::GuiStyle stuntstyle, booststyle, punchstyle, kickstyle, skipstyle;
    kr::state::ScreenRect BrakeRect, stuntRect, stuntBtnRect, boostRect, boostBtnRect, rightPunchRect, rightKickRect,
        rightKickBtnRect, skipRect;

    // ---- hooks ----
    void start() override;
    void fixedStep() override;  // finish, ramps, wrong way, reversing, touches
    void frameStep() override;  // cruise pose, blows, stunts, boost
    void onGui() override;
    void onContactBegin(const kr::Collision& c) override;
    void onTriggerEnter(kr::Collider& other) override;

    // ---- timed calls ----
    void soundOn();
    void wrongwayOn();
    void setter();
    void punchOn();
    void attackOn();
    void stuntOn();
    void levelclear();
    void unstablebike();
    void crashOn();
    void flyoverOn();
    kr::Routine flashPlayer();

    // ---- rules, pure ----
    // Drag for the jump by the bike's forward velocity at the ramp's foot; a slow bike keeps `current`.
    static float rampDrag(float velocityZ, float current);
    static bool isWrongWay(float heading) { return heading >= 270; }  // Euler z, 0..360
    // The finish's (and second stunt's) mirror fix of the x scale at world y `y`.
    static float mirroredScale(float scaleX, float y);
    // The blow's mirror towards the rival's side: punches face one way, kicks the other.
    static float blowScale(float scaleX, bool kick, bool rivalOnRight, bool rivalOnLeft);
    static int nextStunt(int count) { return count >= 4 ? 1 : count + 1; }
    const std::string& stuntClip(int count) const;

    static constexpr float kWalkSpeed = 1000.0f, kBoostSpeed = 1500.0f;  // `speed` for the tilt steering

private:
    kr::RiderRig rig() const { return {gameObject(), player.get()}; }
    kr::Rigidbody* playerBody() const;
    camFollow* camera() const;
    graphicsStyle* hud() const;
    void setBoostEffects(bool on);
    void setConstraints(uint32_t flags);
    void finish(bool fromTrigger);
    void mirrorFix();
    void crashSequence();
    void cruise();
    void reversing();
    void handleTouches();
    void liftTouch();
    void stashTaps();
    void syncControls(bool shown);
    void startBlow(const kr::Ref<kr::GameObject>& probe, const std::string& clip, bool kickBlow, const char* end);
    void endBlow(const kr::Ref<kr::GameObject>& probe);
    void startStunt();
    void rampStep();
    void enterRamp();
    void leaveRamp();
    void resizeBackPoint(kr::Vec3 center, float sizeX, bool centerYToo);
    void setOwnBoxCenterX(float x);

    kr::Ref<kr::GameObject> lapMarker_;  // "lapComplete"
    kr::Ref<kr::GameObject> camera_;     // "Main Camera"
    kr::Ref<kr::GameObject> graphics_;   // "graphics"
    PlayerControl::Rects rects_;         // the tall rider's buttons sit where the light rider's do
    std::vector<kr::Vec2> pendingTaps_;  // taps no physics step saw (see PlayerControl)
};
