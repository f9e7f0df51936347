#pragma once
// The tall rider's companion in the heavy-bike race levels, on the rider beside
// tallguyControls: the engine sound's pitch by speed, the probes ahead that step round
// or brake for rivals, and the death sequence once `crashedBike` is set.
//
// `crashedBike` is set here by a contact with a hazard (an object tagged "hurdle": cars
// and obstacles on the road) while the race runs; without it nothing could ever kill
// the tall rider.
#include <string>

#include "platform/core/engine.h"

class collision : public kr::Component {
    KR_COMPONENT(collision)
public:
    kr::Ref<kr::GameObject> player;      // the rider's body
    kr::Ref<kr::GameObject> playerRoot;  // kept for the scene; unused
    kr::Ref<kr::GameObject> eventPoint;  // origin of the probes ahead
    kr::Ref<kr::GameObject> backHit;     // kept for the scene; unused
    kr::Ref<kr::GameObject> raceobj;     // carries the riding engine sound
    kr::Vec3 myPosition;                 // the body's local position at start; stored only
    kr::Quat myRotation;                 // the body's local rotation at start; stored only
    std::string deathSound;
    std::string death, race;   // clips
    bool groundHit = false;    // scene-set: probes straight ahead instead of slightly down
    bool crashedBike = false;  // the rider is dead
    bool playedOnce = false;   // the death sequence may still run

    void start() override;
    void fixedStep() override;
    void onContactBegin(const kr::Collision& c) override;
    void rigidbodyOff();  // timed call: the race is lost
    // The rider rode into a hazard: dead, while the race runs (a hurdle's contact, or a
    // wreck lying on the race road).
    void hitHazard();

    // ---- rules, pure ----
    // Engine pitch by the plain length of the rider's velocity.
    static float enginePitch(float v);
    // Change of world x that steps the rider past a rival close ahead.
    static float sidestep(float x);

    static constexpr float kNearProbe = 0.5f, kBrakeProbe = 5.0f;

private:
    void engineSound();
    void probesAhead();
    void deathSequence();
};
