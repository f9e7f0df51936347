#pragma once
// A showcase bike of the menus: races, turns into a stunt with its model mirrored, then
// races on in a loop.
#include <string>

#include "platform/core/engine.h"

namespace kr {
class Animation;
}

class bike2 : public kr::Component {
    KR_COMPONENT(bike2)
public:
    // ---- class-wide: these are the start-of-program values the global reset restores ----
    // The scene's "start" (the start hook takes the C++ name): set when the component starts.
    static inline bool startFlag = true;

    std::string race, stunt, racing, stunt2, stunt3;  // clip names on this object's player

    static constexpr float kStuntDelay = 0.8f;  // seconds after the race clip before the stunt

    void start() override;

    // ---- timed calls ----
    void translate();
    void raceOn();

private:
    kr::Animation* animation() const;
};
