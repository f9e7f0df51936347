#pragma once
// Gamepads made in software through SDL's virtual joystick, for the tests of pads plugged
// in and pulled out mid-run: they go through SDL's own device events and controller
// mapping, as a real pad does, and record the rumbles SDL sends them. Plain C++ (no SDL
// types), so the tests need not see SDL's headers.
#include "platform/backend/backend_only.h"

#include <memory>
#include <string>

namespace kr::backend {

class SdlInput;

// SDL's joystick and game-controller subsystems for the life of the object.
class VirtualPads {
public:
    VirtualPads();
    ~VirtualPads();
    VirtualPads(const VirtualPads&) = delete;
    VirtualPads& operator=(const VirtualPads&) = delete;
    // False (with SDL's reason) when the subsystems did not start.
    bool ok() const { return ok_; }
    const std::string& error() const { return error_; }
    // Pumps SDL's events into `input`; the number handed over.
    int pump(SdlInput& input);

private:
    bool ok_ = false;
    std::string error_;
};

class VirtualPad {
public:
    // Plugs a pad in (its events arrive at the next pump); null with the reason when SDL
    // refuses.
    static std::unique_ptr<VirtualPad> plugIn(const std::string& name, std::string* error);
    ~VirtualPad();  // pulls it out
    VirtualPad(const VirtualPad&) = delete;
    VirtualPad& operator=(const VirtualPad&) = delete;

    // By SDL's controller names: "a", "back", "dpleft"; "leftx", "righttrigger".
    void button(const char* sdlButtonName, bool down);
    void axis(const char* sdlAxisName, int value);
    void pullOut();

    // What SDL asked of the motors, last (0..65535 each, per motor) and how many times.
    int rumbles() const;
    int lastLow() const;
    int lastHigh() const;

    struct State;  // what SDL's callbacks write into

private:
    explicit VirtualPad(std::unique_ptr<State> s);
    std::unique_ptr<State> s_;
};

}  // namespace kr::backend
