#pragma once
// On the light race bike ridden with PlayerControl: keeps the bike from riding into a
// rival. A rival right ahead (0.5 m) at speed steps the bike a lane aside; one a few
// metres ahead (5 m) brakes it, every physics step while it stays there.
#include <cstdint>

#include "platform/core/engine.h"
#include "platform/physics/physics_types.h"

class controlsofPlayer;

class MotorAnimation : public kr::Component {
    KR_COMPONENT(MotorAnimation)
public:
    kr::Ref<kr::GameObject> player;                // the object whose rigid body is braked
    kr::Ref<kr::GameObject> playerRoot;            // kept for the scene; unused
    kr::Ref<kr::GameObject> eventPoint;            // probe origin at the bike's front; its forward is the road ahead
    kr::Ref<kr::GameObject> backHit;               // rear probe; its ray decides nothing
    kr::Ref<controlsofPlayer> bikeScript;          // the companion on this bike: groundHit
    kr::Vec3 myPosition, myRotation;               // `player`'s local pose at start; unused afterwards
    float timer = 0;                               // decays toward 0; unused
    bool fall = false, stop = false, inc = false;  // unused
    float RestTime = 5;                            // unused
    uint32_t rayMask = kr::kDefaultRaycastLayers;  // what the probes see (scene data)

    static constexpr float kSidestepReach = 0.5f;   // metres of the near probe
    static constexpr float kBrakeReach = 5.0f;      // metres of the far probe
    static constexpr float kSidestepSpeed = 20.0f;  // speed figure (1.5 x velocity) the sidestep needs
    static constexpr float kBrakeFromZ = 10.0f;     // velocity z (m/s) the brake needs
    static constexpr float kBrakeStep = 10.0f;      // m/s of velocity z taken each physics step

    void start() override;
    void fixedStep() override;

    // ---- rules, pure ----
    // World x after a sidestep from `x`: +2 in [-2.681872, 2.019657), -2 in [2.019657, 7.2),
    // unchanged elsewhere.
    static float sidestepX(float x);
    // The probe direction in eventPoint's own frame: straight ahead on the ground, tipped
    // slightly down in the air.
    static kr::Vec3 probeDirection(bool onGround);

private:
    bool riding() const;
    bool rivalAhead(kr::Vec3 from, kr::Vec3 dir, float reach) const;
};
