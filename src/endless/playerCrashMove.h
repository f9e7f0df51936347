#pragma once
// Pulls its object toward a destination, at most 1 per frame step, once a rival of the
// left column lies down near the player (20 behind to 5 ahead). In the light endless
// scenes it sits on the left column's anchor and pulls it back level with the rider, so
// the bike sent to replace the fallen one comes alongside the player.
#include "platform/core/engine.h"

class playerCrashMove : public kr::Component {
    KR_COMPONENT(playerCrashMove)
public:
    // ---- class-wide: these are the start-of-program values the global reset restores ----
    static inline bool skip = false;           // the endless rider skipped its fall time
    static inline bool playerCrashed = false;  // the endless rider is down

    kr::Ref<kr::GameObject> leftBike[3];   // the left column's riders
    kr::Ref<kr::GameObject> rightBike[3];  // the right column's riders (not looked at)
    kr::Ref<kr::GameObject> player;
    kr::Ref<kr::GameObject> target;  // destination
    bool moveforward = false;

    static constexpr float kBehind = -20.0f, kAhead = 5.0f;
    static constexpr float kStep = 1.0f;

    void frameStep() override;
    // Whether `bike` is a rider that is down.
    static bool isDownRider(const kr::GameObject& bike);
};
