#pragma once
// Sideways steering by tilt and forward drive of the heavy bike: in the race level
// "heavyBikeEnvoirment" it pushes the bike body with impulses, in the endless scenes
// "heavybikeGame" and "heavybikeGameNew" it carries the root forward a fixed step a frame.
#include "platform/core/engine.h"

class translate : public kr::Component {
    KR_COMPONENT(translate)
public:
    kr::Vec3 dir;
    kr::Ref<kr::GameObject> player;       // kept for the scene; unused
    kr::Ref<kr::GameObject> childplayer;  // bike body with the rider controller and rigid body
    kr::Ref<kr::GameObject> wheelFL, wheelRL;
    bool lapclear = false;  // copy of the endless rider's lapcompleted
    // A steering hold button held down (-1 left, +1 right, 0 none): it steers as the phone
    // tipped that way by kHoldTilt would, so keys and pads steer the heavy bike as well.
    int hold = 0;
    static constexpr float kHoldTilt = 0.8f;
    // Road edges of the race level for the body's world x: 1.6 beyond the outer lanes'
    // centres, where the body (0.85 to a side across the road) clears a wreck in the outer
    // lane; the rails let the rider's body through (heavy_race_scenes), so this holds it.
    static constexpr float kRaceLeft = -3.6f, kRaceRight = 7.6f;

    void fixedStep() override;
    void frameStep() override;

    // ---- rules, pure ----
    // Drive direction along world z of the race level by speed figure: +1 forward, -1 back,
    // 0 no push (the dead band caps the speed near 120-125).
    static int driveDirection(float speed, bool boosting);
    // Wheel spin of the race level: about own z below 60, about own y from 60 on.
    struct Spin {
        kr::Vec3 axis;
        float degreesPerSecond;
    };
    static Spin wheelSpin(float speed);
    // The sideways move (world x) the race level's edges make of a step `step` from `x`:
    // a step stops at the edge it crosses, and a body beyond an edge (a shove put it there)
    // is brought back to it.
    static float acrossStep(float x, float step, float left, float right);

private:
    float tiltX() const;
    float speedFigure() const;  // 1.5 x the length of childplayer's body velocity
    void steerRace();
    void steerEndless();
    void driveRace();
    void driveEndless();
    void spinWheels(kr::Vec3 axis, float degrees);
};
