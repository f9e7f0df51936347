#pragma once
// Spawns the traffic and obstacles of the endless scenes ahead of the player, faster as
// the run goes on. Each copy is driven by its own `move` and removed by its `hideit`.
#include <string>
#include <vector>

#include "platform/core/engine.h"

class TrafficManager : public kr::Component {
    KR_COMPONENT(TrafficManager)
public:
    // ---- class-wide: these are the start-of-program values the global reset restores ----
    static inline bool gameStatus = false;  // spawning is allowed; set when the component starts

    float LevelStartTime = 0;                   // seconds since the scene was loaded, this frame
    kr::Ref<kr::GameObject> mainCamera;         // its camera's far clip sets how far ahead copies go
    kr::Ref<kr::GameObject> Player;             // the player's bike (carries the rider controller)
    kr::Ref<kr::GameObject> car;                // the last copy spawned
    float yAxis = 0.8824334f;                   // height of the copies
    std::vector<float> xAxisLanes;              // lane x positions
    float LastNotedTime = 0;                    // time of the last spawn
    std::vector<kr::Ref<kr::GameObject>> bike;  // traffic and obstacle templates
    float range = 0;                            // current spawn interval, seconds
    int level = 0;                              // copy of the stored "levels"; nothing reads it
    bool lapclear = false;                      // the endless rider has won the lap

    void start() override;
    void frameStep() override;

    // ---- rules, pure ----
    // Spawn interval for t seconds into the scene.
    static float intervalFor(float t);
    static bool spawnDue(bool lapclear, float t, float lastNoted, float range) {
        return !lapclear && t - lastNoted >= range;
    }
    // How a scene places its copies; `spawns` is false in scenes without traffic.
    struct Placement {
        bool spawns = false;
        bool halfFarClip = false;   // ahead by half the far clip (else a fixed 100)
        bool obstacleTurn = false;  // obstacles modelled lying down are stood up
        bool barrelDown = false;    // barrels put on the ground
    };
    static Placement placementFor(const std::string& sceneName);
    // Obstacles modelled lying on their back, stood up by the turn.
    static bool isLyingObstacle(const std::string& copyName);

    static constexpr float kFixedAhead = 100.0f;
    static constexpr float kGroundedHeight = 0.15f;

private:
    bool riderWonLap() const;
    void spawn(float t);
};
