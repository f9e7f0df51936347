#pragma once
// The endless rider controller of the heavy bike ("heavybikeGame", "heavybikeGameNew").
// Its behaviour comes with the heavy-bike endless scenes; the fields that other classes
// read are here now so that they read them typed.
#include <string>

#include "platform/core/engine.h"

class endlessTallguyControl : public kr::Component {
    KR_COMPONENT(endlessTallguyControl)
public:
    // ---- class-wide: these are the start-of-program values the global reset restores ----
    static inline kr::Ref<kr::GameObject> audioSource;  // the object whose source plays; set while sound is on
    static inline bool playAnimationOnce = false;  // hit bonus of hit scoring is armed
    static inline bool hitOnce = false;  // one counted hit per blow
    static inline int stuntcounter = 0;  // one-wheel stunts completed
    static inline int Playerattackcount = 0;  // hits the player landed on rivals
    static inline int crashCount = 0;  // rivals knocked down
    static inline int carHitCount = 0;  // traffic cars destroyed by the gun
    static inline int cash = 0;  // cash balance during the run; loaded from "cash" at start
    static inline int high = 0;  // best score, from "high"
    static inline int score = 0;  // score of the run
    static inline int newscore = 0;  // the part of score already credited as cash
    static inline float speed = 1000.0f;  // set to 1000 at start; nothing reads it
    static inline float triggerDistance = 0.0f;  // distance from the rider to the current time gate
    static inline bool scoreOnce = false;  // one-shot latch for score awards
    static inline float distance = 0.0f;  // distance shown by the HUD, metres
    static inline int attackCount = 0;  // hits taken from rivals in this life
    static inline bool rivalOnLeft = false;  // a rival rides beside on the left
    static inline bool rivalOnRight = false;  // a rival rides beside on the right
    static inline bool isdead = false;  // the rider is dead
    static inline bool startGame = false;  // the run is under way (start countdown over)
    static inline int counter = 0;  // knock-downs suffered in this run
    static inline bool isFire = false;  // the gun is firing
    static inline bool camOn = false;  // the gun camera is active
    static inline bool moveBackwords = false;  // the camera is returning from the gun view

    // ---- per-run state (the light rider's, less what this variant lacks) ----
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
    kr::Ref<kr::GameObject> player, maincam, foot;
    std::string kick, stunt2, stunt3, lapClearSound;
};
