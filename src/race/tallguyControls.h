#pragma once
// The player's rider controller of the heavy-bike race levels ("heavyBike", "heavyBikeEnvoirment").
// Its behaviour comes with the heavy-bike race levels; the fields that other classes read
// are here now so that they read them typed.
#include <string>

#include "platform/core/engine.h"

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
};
