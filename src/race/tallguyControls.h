#pragma once
// The player's rider controller of the heavy-bike race levels ("heavyBike", "heavyBikeEnvoirment"):
// the tall rider on the heavy bike (race/tall_rider.h holds what it does). It does not push the
// bike forward: the tilt steering `translate` drives it at `speed`. Its HUD is `graphicsStyle`
// on "graphics", its camera `camFollow` on "Main Camera". Its own: the cycle of four stunts,
// the punch's own latch and the paid skip of a crash.
#include <string>

#include "race/tall_rider.h"

class graphicsStyle;

class tallguyControls : public TallRider<tallguyControls> {
    KR_COMPONENT(tallguyControls)
public:
    using Hud = graphicsStyle;
    static constexpr bool kNewEnvironment = false;

    // ---- class-wide: these are the start-of-program values the global reset restores ----
    static inline kr::Ref<kr::GameObject> audioSource;  // the object whose source plays; set while sound is on
    static inline bool playAnimationOnce = false;       // hit bonus of hit scoring is armed
    static inline bool hitOnce = false;                 // one counted hit per blow
    static inline int cash = 0;                         // money for the race; loaded from "cash" at start
    static inline int high = 0;                         // best score, from "high"
    static inline int score = 0;                        // race score, starts from "cash"
    static inline float speed = 1000.0f;                // forward speed for the tilt steering; 1500 while boosting
    static inline bool scoreOnce = false;               // knock-down bonus of hit scoring is armed
    static inline float distance = 0.0f;                // metres to the finish marker "lapComplete"
    static inline int attackCount = 0;                  // rival hits taken; 3 or more is a crash
    static inline bool isReversing = false;             // the rider backs up
    static inline bool lapCompletebool = false;         // the winning finish has started; freezes the controls
    static inline bool rivalOnLeft = false;             // a rival rides beside on the left
    static inline bool rivalOnRight = false;            // a rival rides beside on the right
    static inline bool isdead = false;                  // the rider died; the race is lost
    static inline bool startGame = false;               // the race runs (set by the start countdown)
    static inline bool boostbool = false;               // a boost is running

    // ---- its own ----
    bool punchOnce = false;  // punch latch (the kick has `attackOnce`)
    std::string stunt2, stunt3;
    kr::state::ScreenRect skipRect;
    kr::GuiStyle skipstyle;
    std::string skipTexture;  // not used: the skip button's look is `skipstyle`

    void setter();  // timed call: the punch, kick and stunt may be asked for again
    const std::string& stuntClip(int count) const;
};
