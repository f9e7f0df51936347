#pragma once
// Spawns boost pickups 200 ahead of the endless rider every 7 s, unless the rider is down
// or its fall is being skipped.
#include <vector>

#include "platform/core/engine.h"

class booster : public kr::Component {
    KR_COMPONENT(booster)
public:
    // ---- class-wide: these are the start-of-program values the global reset restores ----
    static inline bool gameStatus = true;  // spawning is allowed

    float LevelStartTime = 0;            // seconds since the level loaded
    kr::Ref<kr::GameObject> mainCamera;  // not used
    kr::Ref<kr::GameObject> Player;      // the endless rider
    float yAxis = 1.2f;
    std::vector<float> xAxisLanes;  // candidate x positions
    float LastNotedTime = 0;
    std::vector<kr::Ref<kr::GameObject>> boosters;  // pickup templates
    float range = 0;                                // seconds between spawns
    bool lapclear = false;

    void start() override;
    void frameStep() override;

    static constexpr float kAhead = 200.0f;
};
