#pragma once
// Chase camera of the light-bike riders; on "Main Camera".
// Holds the camera at a fixed downward pitch, `distance` behind a point 3 m above the
// bike, closer when something on `lineOfSightMask` blocks the view; after a won lap it
// swings round smoothly to face the rider. The riders change `distance` during a boost,
// set `reverse` at the won lap and take the camera over for the gun view.
#include "platform/core/engine.h"

class MotorCamera : public kr::Component {
    KR_COMPONENT(MotorCamera)
public:
    // ---- class-wide: these are the start-of-program values the global reset restores ----
    static inline bool reverse = false;       // the lap is won and the camera faces the rider
    static inline int Switch = 0;             // nothing reads it
    static inline bool afterboost = false;    // a boost has ended; the camera eases back to distance 8
    static inline bool followPlayer = false;  // the camera follows

    // ---- per-camera state and scene-set references ----
    kr::Ref<kr::GameObject> target;  // the object followed (the bike)
    kr::Ref<kr::GameObject> player;  // carries the rider controller
    float smooth = 0.3f;             // yaw smoothing time, seconds
    float distance = 5.0f;           // pivot to camera, metres; the riders change it
    float haight = 5.0f;
    float Angle = 20.0f;
    float xVelocity = 0.0f;
    float yVelocity = 0.0f;   // state of the yaw smoothing
    float backAngle = 0.0f;   // yaw offset chosen from `reverse`
    bool lapclear = false;    // copy of the rider's lapcompleted
    int lineOfSightMask = 0;  // layers that block the view

    void start() override;
    void fixedStep() override;
    void lateFrameStep() override;

    // Where the camera stands along `direction` from `pivot`: the first hit on the masked
    // layers within `distance`, else `distance`. No mask, no ray.
    float AdjustLineOfSight(kr::Vec3 pivot, kr::Vec3 direction) const;

    // ---- rules, pure ----
    static float backAngleFor(bool reversed);  // yaw offset behind (or in front of) the bike
    static constexpr float kGunYaw = 359.455f;
};
