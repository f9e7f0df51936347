#pragma once
// The player's rider controller of the light-bike race levels ("scene", "sceneNewEnv"):
// throttle, reverse, punch, kick, stunt and boost from touches, the speed band, hits
// from rivals, the finish and the race's shared values. Its HUD is `styleGui` on
// "graphics", its camera `MotorCamera` on "Main Camera".
#include <string>
#include <vector>

#include "platform/core/engine.h"
#include "platform/gui/gui_style.h"
#include "platform/time/routine.h"
#include "state/screen_rect.h"

#include "endless/rider_rig.h"

namespace kr {
class Rigidbody;
}
class Common;
class MotorCamera;
class styleGui;

class PlayerControl : public kr::Component {
    KR_COMPONENT(PlayerControl)
public:
    // ---- class-wide: these are the start-of-program values the global reset restores ----
    static inline int cash = 0;                               // money for the race; loaded from "cash" at start
    static inline float distance = 0.0f;                      // metres to the finish marker "lapComplete"
    static inline bool scoreOnce = false;                     // knock-down bonus of hit scoring is armed
    static inline bool soundOnce = false;                     // hit bonus and blow sound of hit scoring are armed
    static inline std::string attackedOpponent;               // kept for the scene; nothing reads it
    static inline kr::Ref<kr::GameObject> audioSource;        // the object whose source plays; set while sound is on
    static inline bool rivalOnLeft = false;                   // a rival rides beside on the left
    static inline bool rivalOnRight = false;                  // a rival rides beside on the right
    static inline kr::Vec3 dir = kr::Vec3{0.0f, 0.0f, 1.0f};  // race direction
    static inline float playerPosition = 0.0f;                // z of the rider body, each physics step
    static inline int high = 0;                               // best score, from "high"
    static inline int score = 0;                              // race score, starts from "cash"
    static inline bool startGame = false;                     // the race runs (set by the start countdown)
    static inline bool isReversing = false;                   // the rider backs up
    static inline bool isdead = false;                        // the rider died; the race is lost

    // ---- per-race state and scene-set references ----
    kr::Ref<kr::GameObject> smoke;                      // exhaust puff template, spawned while reversing
    kr::Ref<kr::GameObject> smokePosition;              // where the puff is spawned
    int attackCount = 0;                                // rival hits since the last recovery; 3 means crash
    bool lapcompleted = false;                          // the finish was reached (won or lost)
    kr::Ref<kr::GameObject> raycastpunch, raycastkick;  // attack probes, armed while a blow plays
    bool lapCompletebool = false;                       // the winning finish runs; freezes the controls
    bool leftstuntOnce = false;                         // a new stunt may be requested
    std::string wrongwayTexture;
    bool boostbool = false;       // set and cleared by the boost meter
    bool cameraScripton = false;  // the boost camera pull-back may still run
    bool wrongway = false;
    bool leftAttackbool = false, leftAttackOnce = false;  // kick request and latch
    bool leftPunchOnce = false, leftPunchbool = false;    // punch latch and request
    bool stuntbool = false;                               // a stunt waits for the next frame step
    int count = 0;
    std::string brakeSound, surviveSound, lapClearSound, deathSound, punchSound, kickSound;
    kr::Ref<kr::GameObject> raceSound;                      // its looping audio is the engine sound
    kr::Ref<kr::GameObject> shiftParticle, shiftParticle2;  // boost flames
    std::string idle, race, reverse, brake, oneWheeling, death, survive, punch;  // clips on `player`
    kr::Ref<kr::GameObject> player;                                              // the rider-and-bike body
    std::string attack, unstable, stunt1, boostAnimation;
    bool crash = false;  // down after three hits, until recovery
    bool reverseforce = false;
    kr::GuiStyle punchstyle, skipstyle, booststyle, stuntstyle, kickstyle, brakestyle;
    bool oneWheel = false;     // boost wheelie pose
    bool isAttacking = false;  // a punch or kick plays
    bool isStunting = false;
    bool playOnce = false;  // the finish sounds may still play
    kr::state::ScreenRect BrakeRect, raceRect, leftPunchRect, skipRect, leftAttackRect, rightAttackRect,
        onewheelingRect, stuntRect, boostRect, boostBtnRect, stuntBtnRect;
    kr::Vec2 fp, lp;
    bool audioplayOnce = false;  // the brake and crash sounds may play
    bool flyover = false, flyoverStart = false;
    float vertMovement = 0.0f;  // throttle: 0.5 forward, -0.75 reverse
    float steer = 0.0f;
    kr::Vec3 vel;
    bool tunnel = false;
    bool flyoverStarted = false;
    bool unstability = false;  // wobbling after a hit; driving is suspended

    // ---- hooks ----
    void start() override;
    void fixedStep() override;  // the ride step
    void frameStep() override;  // the action step
    void onGui() override;
    void onContactBegin(const kr::Collision& c) override;
    void onContactEnd(const kr::Collision& c) override;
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
    kr::Routine flashPlayer();

    // ---- for animation events of the scene (no caller in the code) ----
    void camScript();
    void settingConstraints();
    void flyoverOn();

    // ---- rules, pure ----
    enum class Band { Push, Hold, Brake };
    // The speed band by the speed figure (1.5 x body speed): push up to 120, hold to 125,
    // brake above unless a boost runs.
    static Band bandFor(float speedFigure, bool boosting);
    // The band's impulse along the road for one physics step: a punch or kick asked for and
    // not yet thrown holds the push back, so the blow is thrown from the rider's own pace.
    static float bandImpulse(Band band, bool blowRequested, float dt);
    static bool isWrongWay(float yaw);  // yaw in 0..360
    // The finish's mirror fix of the x scale; a scale under 1.5 in size is kept.
    static float mirroredScale(float scaleX, float riderX);
    struct Rects {
        kr::state::ScreenRect brake, race, punch, punchPressed, skip, kick, kickPressed, rightAttack, onewheeling,
            stunt, stuntPressed, boost, boostBtn, boostBtnPressed, stuntBtn, wrongWaySign;
        kr::state::ScreenRect brakeButton;  // the brake's picture, at the foot of its (larger) touch area
    };
    static Rects rectsFor(float screenW, float screenH);

    static constexpr float kGroundHeight = 0.0294692f;
    static constexpr float kCruiseYaw = 177.3f;
    static constexpr float kBoostYaw = 179.5f;
    static constexpr float kSmokeLife = 0.6f;  // a puff fades this long after it is spawned

private:
    kr::RiderRig rig() const { return {gameObject(), player.get()}; }
    kr::Rigidbody* body() const;
    MotorCamera* motorCamera() const;
    styleGui* hud() const;
    void setBoostEffects(bool on);
    void setConstraints(uint32_t flags);
    void finish(bool fromTrigger);
    void crashSequence();
    void handleTouches();
    void syncControls(bool shown);  // registers the drawn controls with the input model, or drops them
    void stashTaps();               // keeps this frame's new touches for the next physics step
    void endBlow(const kr::Ref<kr::GameObject>& probe);
    void startBlow(const kr::Ref<kr::GameObject>& probe, const std::string& sound, const std::string& clip,
                   const char* end);
    void resizeBackPoint(float centerX, float sizeX);

    kr::Ref<kr::GameObject> lapMarker_;  // "lapComplete"
    kr::Ref<kr::GameObject> camera_;     // "Main Camera"
    kr::Ref<kr::GameObject> graphics_;   // "graphics"
    Rects rects_;                        // both forms of each button, computed at start
    // GUI points of touches that began in a frame that ran no physics step: the next step
    // sees them as down, so a tap that ends before any step still asks for its blow.
    std::vector<kr::Vec2> pendingTaps_;
    bool pendingLift_ = false;  // a finger lifted on a frame no physics step saw
};
