#pragma once
// A second copy of the tall-rider controller (race/tall_rider.h) with its own class-wide
// values, reporting to the light race HUD `styleGui`; its camera is `camFollow`. No scene
// of the build list seats it: every race scene keeps the rider its class was made for. It
// drives itself forward at `speed` by the tilt steering's forward rule (`translate`), since
// no other component reads its values. Its own: the engine pitch and the wheels, the light
// bike's wrong-way test, one latch for both blows, one stunt, no paid skip, and a boost flag
// that no meter sets.
#include "race/tall_rider.h"

class styleGui;

class newEnvPlayercontrol : public TallRider<newEnvPlayercontrol> {
    KR_COMPONENT(newEnvPlayercontrol)
public:
    using Hud = styleGui;
    static constexpr bool kNewEnvironment = true;

    // ---- class-wide: these are the start-of-program values the global reset restores ----
    static inline kr::Ref<kr::GameObject> audioSource;  // the object whose source plays; set while sound is on
    static inline bool playAnimationOnce = false;       // hit bonus of hit scoring is armed
    static inline bool hitOnce = false;                 // one counted hit per blow
    static inline int cash = 0;                         // money for the race; loaded from "cash" at start
    static inline int high = 0;                         // best score, from "high"
    static inline int score = 0;                        // race score, starts from the stored "score"
    static inline float speed = 1000.0f;                // forward speed of its own drive; 1500 while boosting
    static inline bool scoreOnce = false;               // knock-down bonus of hit scoring is armed
    static inline float distance = 0.0f;                // metres to the finish marker "lapComplete"
    static inline int attackCount = 0;                  // rival hits taken; 3 or more is a crash
    static inline bool isReversing = false;             // the rider backs up
    static inline bool lapCompletebool = false;         // the winning finish has started; freezes the controls
    static inline bool rivalOnLeft = false;             // no probe writes it
    static inline bool rivalOnRight = false;            // no probe writes it
    static inline bool isdead = false;                  // the rider died; the race is lost
    static inline bool startGame = false;               // the race runs (set by the start countdown)
    static inline bool boostbool = false;               // no meter sets it

    // ---- its own ----
    kr::Ref<kr::GameObject> frontWheel1;                    // its wheel collider
    kr::Ref<kr::GameObject> wheelFL, wheelRL;               // wheel meshes, spun by the colliders' rpm
    float steer_max = 20, motor_max = 10, brake_max = 100;  // not used

    // The engine sound's pitch by the body's plain speed.
    static float enginePitch(float speed);

    void driveStep();   // the forward drive, each frame step
    void engineStep();  // the engine sound, each physics step
    void wheelStep();   // the wheels, each frame step
};
