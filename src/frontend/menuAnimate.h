#pragma once
// A showcase rider of the menus: punch, one-wheel, kick and stunt, over and over. The
// carriers "bike1" and "bike2" mirror the model between moves; "bike2" plays a sound at
// each move, "bike1" swaps its shadow for the tyre's while it punches. Any other carrier
// runs the loop plainly.
#include <string>

#include "endless/rider_rig.h"
#include "platform/core/engine.h"

class menuAnimate : public kr::Component {
    KR_COMPONENT(menuAnimate)
public:
    std::string punch, kick, stunt1, onewheeling;  // clip names on `player`
    kr::Ref<kr::GameObject> player;                // the animated rider
    bool startAnimation = true;                    // the next frame step starts the loop
    kr::Ref<kr::GameObject> wheelFL, wheelRL;
    std::string kickSound, punchSound, yahooSound;  // played on the carrier's own source
    bool playOnce = true;                           // this move's sound may still play
    kr::Ref<kr::GameObject> mainshadow, tyreShadow;

    static constexpr float kWheelSpin = 1000.0f;  // degrees per second of game time

    void frameStep() override;

    // ---- the chain (timed calls) ----
    void punching();
    void onewheelingon();
    void waving();
    void kicking();

private:
    kr::RiderRig rig() const { return {gameObject(), player.get()}; }
    bool named(const char* name) const;
    void showShadows(bool main);
    void playThen(const std::string& clip, const char* next);
};
