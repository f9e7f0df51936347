#pragma once
// The player's rider on the heavy bike of "heavybikeGame" (endless and time runs) and
// "heavybikeGameNew" (objective runs). It does the light rider's job (endlessmodeControl)
// and shares its hit counting, gun burst, pickup, blink and level-clear store through
// endless/endless_rider_core.h; what differs is here: it reads its own touch areas
// (punch, kick, stunt, fire) instead of receiving attack requests, cycles through four
// stunt clips, lies down for the length of its `survive` clip, and is helped up early by
// an on-screen skip button that costs 100 points instead of a video.
//
// Sits on the heavy bike object; `player` is that object (animation player, rigid body,
// colliders, `limitation`), so contacts and triggers of the bike arrive here.
#include <string>

#include "endless/endless_rider_core.h"
#include "endless/rider_rig.h"
#include "platform/core/engine.h"
#include "platform/gui/gui_style.h"
#include "platform/gui/rect.h"
#include "platform/time/routine.h"

class endlessTallguyControl : public kr::Component {
    KR_COMPONENT(endlessTallguyControl)
public:
    // ---- class-wide: these are the start-of-program values the global reset restores ----
    static inline kr::Ref<kr::GameObject> audioSource;  // the object whose source plays; set while sound is on
    static inline bool playAnimationOnce = false;       // hit bonus of hit scoring is armed
    static inline bool hitOnce = false;                 // one counted hit per blow
    static inline int stuntcounter = 0;                 // one-wheel stunts completed
    static inline int Playerattackcount = 0;            // hits the player landed on rivals
    static inline int crashCount = 0;                   // rivals knocked down
    static inline int carHitCount = 0;                  // traffic cars destroyed by the gun
    static inline int cash = 0;                         // cash balance during the run; loaded from "cash" at start
    static inline int high = 0;                         // best score, from "high"
    static inline int score = 0;                        // score of the run
    static inline int newscore = 0;                     // the part of score already credited as cash
    static inline float speed = 1000.0f;                // set to 1000 at start; nothing reads it
    static inline float triggerDistance = 0.0f;         // distance from the rider to the current time gate
    static inline bool scoreOnce = false;               // one-shot latch for score awards
    static inline float distance = 0.0f;                // distance shown by the HUD, metres
    static inline int attackCount = 0;                  // hits taken from rivals in this life
    static inline bool rivalOnLeft = false;             // a rival rides beside on the left
    static inline bool rivalOnRight = false;            // a rival rides beside on the right
    static inline bool isdead = false;                  // the rider is dead
    static inline bool startGame = false;               // the run is under way (start countdown over)
    static inline int counter = 0;                      // knock-downs suffered in this run
    static inline bool isFire = false;                  // the gun is firing
    static inline bool camOn = false;                   // the gun camera is active
    static inline bool moveBackwords = false;           // the camera is returning from the gun view

    // ---- per-run state ----
    bool skipClicked = false;
    int newCount = 0;
    int stuntCount = 0;  // position in the stunt cycle, 1..4
    bool boostbool = false, isPickup = false, stuntbool = false, isBoost = false;
    bool crash = false;  // knocked down, until the fall time is over
    bool isAttacking = false, isStunting = false;
    bool lapcompleted = false;
    bool oneTime = false, audioplayOnce = false, unstability = false, oppoattack = false;
    bool punchOnce = false, attackOnce = false, stuntOnce = false, playOnce = false;
    bool leftPunchbool = false, leftAttackbool = false;
    int levels = 0;
    std::string biker;
    float maxRange = 60;
    kr::Ref<kr::GameObject> target_obj;
    // Touch areas and buttons in GUI pixels, set when the rider starts.
    kr::Rect rightPunchRect, rightKickRect, stuntRect, stuntBtnRect, fireRect, skipRect;
    kr::GuiStyle stuntstyle, skipstyle;
    // Pictures of the punch, kick and fire areas, which the rules leave to the scene.
    kr::GuiStyle punchstyle, kickstyle, firestyle;

    // ---- set in the scene ----
    kr::Ref<kr::GameObject> player;  // the rider's body: animation player, rigid body, limitation
    kr::Ref<kr::GameObject> Biker;   // rider mesh, hidden at a hurdle crash
    kr::Ref<kr::GameObject> bikeBody;
    kr::Ref<kr::GameObject> raycastpunch, raycastkick;  // attack probes tagged "PlayerAttack"
    kr::Ref<kr::GameObject> pistol, pistol2;
    kr::Ref<kr::GameObject> cam;      // the view camera's object
    kr::Ref<kr::GameObject> maincam;  // carries the follow camera (camFollow)
    kr::Ref<kr::GameObject> camTarget, camTarget2, backTraget;
    kr::Ref<kr::GameObject> bullet_point, target_rotation;
    kr::Ref<kr::GameObject> leftTarget, rightTarget;
    kr::Ref<kr::GameObject> bikerShadow;
    kr::Ref<kr::GameObject> raceSound;  // its looping audio is the engine sound
    kr::Ref<kr::GameObject> leftNitro, rightNitro;
    kr::Ref<kr::GameObject> ragdoll, rg_doll_rigid;
    kr::Ref<kr::GameObject> scorePop;  // floating-text template
    kr::Ref<kr::GameObject> explosionEffect, bluedamageCar, greydamageCar, blackdamageCar;
    kr::Ref<kr::GameObject> damageCar, margaladamageCar;  // wrecks of the white car and the plain car
    kr::Ref<kr::GameObject> foot;                         // the rider's foot, shown while riding
    // Clip names of the rider's animation player.
    std::string idle, race, oneWheeling, death, survive, punch, boostanim, kick, unstable, stunt1, stunt2, stunt3;
    // Sound clip names.
    std::string surviveSound, hitgrunt, deathSound, hurdleSound, punchSound, kickSound, kickAttack, punchAttack,
        expoSound, stuntSound, lapClearSound;

    // ---- hooks ----
    void start() override;
    void fixedStep() override;
    void frameStep() override;
    void onGui() override;
    void onContactBegin(const kr::Collision& c) override;
    void onTriggerEnter(kr::Collider& other) override;

    // ---- public operations ----
    kr::GameObject* GetTarget() const;
    void mylapClear();
    void skipp();
    void shadow();
    // The fire button's press: the gun burst, as the light rider's gun request starts it.
    void fire();
    // The skip button's press: up at once, for 100 points.
    void skipFall();

    // ---- timed calls ----
    void soundOn();
    void punchOn();
    void attackOn();
    void stuntOn();
    void unstablebike();
    void crashOn();
    void shadowOn();
    void shadowOff();
    void gameover();
    void levelclear();
    void boolFalse();
    void back();
    void gunOn();
    void gun2On();
    void setter();

    kr::Routine flashPlayer();

    // ---- rules, pure ----
    // The touch areas for a W x H screen, in their resting and pressed looks.
    struct Areas {
        kr::Rect punch, punchPressed, kick, kickPressed, stunt, stuntPressed, fire, firePressed, skip;
    };
    static Areas areasFor(float W, float H);
    // The clip of the stunt cycle after `position` (0 before the first stunt), and the
    // new position: 1 oneWheeling, 2 stunt1, 3 stunt2, 4 stunt3, then round again.
    struct StuntStep {
        int position;
        const std::string* clip;
    };
    StuntStep nextStunt(int position) const;
    // `stunt1` is mirrored first when the rider's height and its x scale's sign say so.
    static bool mirrorForStunt1(float y, float scaleX);
    // The knock-down's edge shift, with the mirror it may need first.
    struct EdgeShift {
        float x;
        bool mirror;
    };
    static EdgeShift edgeShift(float x, float scaleX);
    // Where the skip button is offered, and what it costs.
    static bool skipOffered(bool started, bool down, bool dead, bool hudIdle, int score);
    static constexpr int kSkipCost = 100;

    static constexpr float kStartSoundDelay = 0.3f;
    static constexpr float kPunchTime = 1.0f;
    static constexpr float kKickTime = 1.0f;
    static constexpr float kGunViewTime = 0.7f;
    static constexpr float kSetterDelay = 1.0f;  // a held area asks again only after this
    static constexpr float kDistanceOrigin = 1016.0f;
    static constexpr float kBoostPitch = 1.45f;
    static constexpr float kLapClearDelay = 2.0f;
    static constexpr float kCrossFade = 0.2f;
    static constexpr float kDownColliderX = 0.46f;  // the body's collider centre x while lying down
    static constexpr float kUpColliderX = 0.02f;
    static constexpr int kGuiDepth = 1;  // above the HUD

private:
    kr::RiderRig rig() const { return {gameObject(), player.get()}; }
    kr::endless::Gun gun(kr::endless::Seat& seat, const kr::endless::Wrecks& wrecks);
    kr::endless::Wrecks wrecks() const;

    // ---- steps ----
    void measureDistance();
    void rideOrBoost();
    void readTouches();
    void stashTaps();
    void timeModeFinish();
    void startPunch();
    void startKick();
    void startStunt();
    void takeHit();
    void knockDown();
    void die();
    void hurdleCrash();
    void drawControls();
    void drawSkip();
    void syncControls(bool riding, bool skip);
    void startBlow(const kr::Ref<kr::GameObject>& probe, const std::string& clip, const std::string& sound,
                   const std::string& attackSound, const std::string& end, float delay);
    void endBlow(const kr::Ref<kr::GameObject>& probe);
    void prepareAnimation();
    void setRaceSoundPitch(float pitch);
    void setColliderCentreX(float x);
    void mirror();
    void playSoundAtCamera(const std::string& sound);

    // ---- the other components of the scene ----
    void setLimitationEnabled(bool on);
    void followRagdoll();
    void setCameraReverse(bool on);
    void setMotorCameraReverse(bool on);
    void rearmKnockDownBonus();
    void setTrafficRunning(bool on);
    void setRivalsPlayerCrashed();
    void setRivalsSkip();
    bool hudIdle() const;
    void setHudState(const std::string& state);

    Areas areas_;                        // both looks of each area, computed at start
    std::vector<kr::Vec2> pendingTaps_;  // taps of a frame no physics step saw
};
