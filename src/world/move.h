#pragma once
// On each traffic car of the endless scenes: speeds up after the first checkpoint,
// weaves across the road after the second, and clears hurdles in its way. It stands
// still while the rider is down, dead or paused, or while the traffic is stopped.
#include "platform/core/engine.h"

class move : public kr::Component {
    KR_COMPONENT(move)
public:
    kr::Ref<kr::GameObject> player;  // the object tagged "Player"
    kr::Ref<kr::GameObject> cube;    // the point the car looks ahead from (its nose)
    bool movingLeft = false;
    bool movingRight = false;

    void start() override;
    void frameStep() override;

    // ---- rules, pure ----
    // The riding gate: rider alive and up, traffic running, HUD idle.
    static bool mayMove(bool riderDead, bool riderCrashed, bool trafficRunning, const std::string& hudState);
    // One weave step: updates the direction flags from world x and returns the own-axis
    // sideways step (0 on the step that turns round).
    static float weaveStep(float x, bool& left, bool& right);

    static constexpr float kCheckpointStep = 0.4f;  // own +z per frame step, per checkpoint band
    static constexpr float kWeaveStep = 0.05f;
    static constexpr float kWeaveLeft = 0.83f, kWeaveRight = 4.26f;
    static constexpr float kLookAhead = 12.0f;

private:
    bool riderLetsMove() const;
    void clearAhead();
};
