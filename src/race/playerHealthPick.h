#pragma once
// Spawns health pickups 150 ahead of the endless rider every 5 s.
#include <vector>

#include "platform/core/engine.h"

class playerHealthPick : public kr::Component {
    KR_COMPONENT(playerHealthPick)
public:
    // ---- class-wide: these are the start-of-program values the global reset restores ----
    static inline bool gameStatus = true;  // spawning is allowed

    float LevelStartTime = 0;
    kr::Ref<kr::GameObject> mainCamera;  // not used
    kr::Ref<kr::GameObject> Player;      // the endless rider
    float yAxis = 1.2f;
    std::vector<float> xAxisLanes;
    float LastNotedTime = 0;
    std::vector<kr::Ref<kr::GameObject>> Pickup;  // pickup templates
    float range = 0;
    bool lapclear = false;

    void start() override;
    void frameStep() override;

    static constexpr float kAhead = 150.0f;
};
