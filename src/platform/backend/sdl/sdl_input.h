#pragma once
// SDL events into the Input model: the left mouse button is a finger, a touch screen's
// fingers are fingers, keys go in by name, arrows / A-D and the gamepad's left stick
// tilt the "phone", and gamepad buttons are keys named "gamepad ..." (Back is also the
// back key). Bindings turn keys into presses of on-screen controls inside Input.
//
// Positions: SDL gives window points with y down; Input wants Screen pixels with y up.
#include "platform/backend/backend_only.h"

#include <cstdint>
#include <map>
#include <set>
#include <string>

#include "platform/backend/sdl/tilt.h"

union SDL_Event;
struct _SDL_GameController;

namespace kr {
class Engine;
class Input;
}  // namespace kr

namespace kr::backend {

class SdlInput {
public:
    static constexpr int kMouseFinger = 0;

    SdlInput(Engine& engine, Input& input);
    ~SdlInput();
    SdlInput(const SdlInput&) = delete;
    SdlInput& operator=(const SdlInput&) = delete;

    // Window size in points, to map event positions onto the Screen.
    void setWindowSize(int width, int height);
    // Feeds one event; true when it was an input event it used.
    bool handle(const SDL_Event& e);
    // Once per simulation frame, before it runs: eased tilt.
    void frame(float dt);
    // Focus lost: every finger up, every key released, tilt back to level.
    void releaseAll();
    // Sends the rumble the game asked for this frame (Input::takeRumble) to every open pad
    // that has motors; the number of pads that took it.
    int deliverRumble();
    int padsOpen() const;

    // For the tests: SDL key names to ours ("Left Shift" -> "left shift"; "" if none).
    static std::string keyName(const char* sdlName);
    Vec2 toTouch(float windowX, float windowY) const;
    float tiltX() const { return tilt_.x(); }
    Input& model() { return input_; }

private:
    // What one pad holds down: its keys are let go when it is pulled out mid-press (SDL
    // sends no button-up for a pad that is gone), and two pads holding one button keep
    // its key down until both let go.
    struct Pad {
        _SDL_GameController* controller = nullptr;
        std::set<std::string> keys;
        bool triggerHeld[2] = {false, false};
        int stickHeld[2] = {0, 0};  // -1, 0 or 1 for x and y
    };
    void setTiltKey(const std::string& name, bool down);
    void padKey(Pad& pad, const std::string& key, bool down);
    void gamepadButton(Pad& pad, int button, bool down);
    void gamepadTrigger(Pad& pad, bool left, int value);
    // The left stick pushed far along an axis is a key too ("gamepad stick left", ...):
    // menus move their focus with it.
    void gamepadStick(Pad& pad, bool vertical, int value);
    void openController(int deviceIndex);
    void closeController(int32_t instanceId);
    int fingerFor(int64_t touchId, int64_t fingerId, bool create);

    Engine& engine_;
    Input& input_;
    TiltEaser tilt_;
    int windowW_ = 1, windowH_ = 1;
    bool mouseDown_ = false;
    bool tiltLeft_ = false, tiltRight_ = false, tiltA_ = false, tiltD_ = false;
    std::map<std::pair<int64_t, int64_t>, int> fingers_;  // SDL touch/finger -> our id
    int nextFinger_ = 1;
    std::map<int32_t, Pad> pads_;  // by SDL instance id; events of no open pad (the tests' feed) use their id too
};

}  // namespace kr::backend
