#pragma once
// The main menu's heavy showcase bike ("bike3"): punch, one-wheel, kick and stunt with a
// sound at each move, the model mirrored between moves. On a bike of any other name it
// only spins the wheels.
#include <string>

#include "endless/rider_rig.h"
#include "platform/core/engine.h"

class heavyBikeNew : public kr::Component {
    KR_COMPONENT(heavyBikeNew)
public:
    std::string punch, kick, stunt1, onewheeling;  // clip names on `player`
    kr::Ref<kr::GameObject> player;                // the rider model with the animation player
    bool startAnimation = false;                   // the next frame step starts the loop
    kr::Ref<kr::GameObject> wheelFL, wheelRL;
    std::string kickSound, punchSound, yahooSound;  // played on the carrier's own source
    bool playOnce = false;                          // this move's sound may still play

    static constexpr float kWheelSpin = 1000.0f;  // degrees per second of game time

    void start() override;
    void frameStep() override;

    // ---- the chain (timed calls) ----
    void punching();
    void onewheelingon();
    void waving();
    void kicking();

private:
    kr::RiderRig rig() const { return {gameObject(), player.get()}; }
    bool isShowcaseBike() const;
    void playThen(const std::string& clip, const char* next);
};
