#pragma once
// Companion of the race rider `PlayerControl`, on the same bike: the engine note and the
// wheel spin by speed, and the rider's death once `crashedBike` is set (by a scene
// hazard: nothing of the riders' own rules sets it).
#include <string>

#include "platform/core/engine.h"

class controlsofPlayer : public kr::Component {
    KR_COMPONENT(controlsofPlayer)
public:
    std::string deathSound;
    kr::Ref<kr::GameObject> rearWheel1, frontWheel1;  // objects with wheel colliders; may be absent
    std::string death, race;                          // clips on this object's animation player
    bool groundHit = false;
    kr::Ref<kr::GameObject> wheelFL, wheelRL;  // wheel meshes, spun about their own z
    bool crashedBike = false;                  // the rider is dead
    float steer_max = 20, motor_max = 10, brake_max = 100;
    float steer = 0;  // last tilt x, stored only
    float forward = 0, back = 0, motor = 0;
    float brake = 0;  // never assigned, so the rear brake stays off
    bool reverse = false;
    float speed = 0;
    kr::Ref<kr::GameObject> raceobj;  // carries the looping engine sound
    bool playedOnce = true;           // the death sequence may still run

    void start() override;
    void fixedStep() override;
    void rigidbodyOff();  // timed call

    struct Engine {
        float pitch;
        float spin;  // degrees per second
    };
    // By the body's plain speed (no 1.5 factor).
    static Engine engineFor(float speed);
};
