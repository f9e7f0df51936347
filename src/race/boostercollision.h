#pragma once
// A boost pickup of the endless road: the rider riding through it gets a boost. It goes
// once 5 behind the player (or when the level is finished), not when collected.
#include <string>
#include <vector>

#include "platform/core/engine.h"

class boostercollision : public kr::Component {
    KR_COMPONENT(boostercollision)
public:
    // ---- class-wide: these are the start-of-program values the global reset restores ----
    static inline int boostCount = 0;  // boost pickups collected

    std::vector<float> xAxisLanes;   // filled at start; not read
    kr::Ref<kr::GameObject> player;  // the object tagged "Player"
    std::string boostercollectsound;
    bool playonce = false;

    void start() override;
    void frameStep() override;
    void onTriggerEnter(kr::Collider& other) override;
};
