#pragma once
// The player's rider controller of the light-bike race levels ("scene", "sceneNewEnv").
// For now only its class-wide run values live here, so that the classes built earlier
// can share them; the behaviour comes with the class's own work later.
#include <string>

#include "platform/core/engine.h"

class PlayerControl : public kr::Component {
    KR_COMPONENT(PlayerControl)
public:
    // ---- class-wide: these are the start-of-program values the global reset restores ----
    static inline int cash = 0;  // money for the race; loaded from "cash" at start
    static inline float distance = 0.0f;  // metres to the finish marker "lapComplete"
    static inline bool scoreOnce = false;  // knock-down bonus of hit scoring is armed
    static inline bool soundOnce = false;  // hit bonus and blow sound of hit scoring are armed
    static inline std::string attackedOpponent;  // kept for the scene; nothing reads it
    // Set only while sound is on. The audio source's object until platform/audio lands.
    static inline kr::Ref<kr::GameObject> audioSource;
    static inline bool rivalOnLeft = false;  // a rival rides beside on the left
    static inline bool rivalOnRight = false;  // a rival rides beside on the right
    static inline kr::Vec3 dir = kr::Vec3{0.0f, 0.0f, 1.0f};  // race direction
    static inline float playerPosition = 0.0f;  // z of the rider body, each physics step
    static inline int high = 0;  // best score, from "high"
    static inline int score = 0;  // race score, starts from "cash"
    static inline bool startGame = false;  // the race runs (set by the start countdown)
    static inline bool isReversing = false;  // the rider backs up
    static inline bool isdead = false;  // the rider died; the race is lost
};
