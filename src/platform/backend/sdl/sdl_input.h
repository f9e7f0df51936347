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

    // For the tests: SDL key names to ours ("Left Shift" -> "left shift"; "" if none).
    static std::string keyName(const char* sdlName);
    Vec2 toTouch(float windowX, float windowY) const;
    float tiltX() const { return tilt_.x(); }
    Input& model() { return input_; }

private:
    void setTiltKey(const std::string& name, bool down);
    void gamepadButton(int button, bool down);
    void gamepadTrigger(bool left, int value);
    // The left stick pushed far along an axis is a key too ("gamepad stick left", ...):
    // menus move their focus with it.
    void gamepadStick(bool vertical, int value);
    void openController(int deviceIndex);
    void closeController(int32_t instanceId);
    int fingerFor(int64_t touchId, int64_t fingerId, bool create);

    Engine& engine_;
    Input& input_;
    TiltEaser tilt_;
    int windowW_ = 1, windowH_ = 1;
    bool mouseDown_ = false;
    bool tiltLeft_ = false, tiltRight_ = false, tiltA_ = false, tiltD_ = false;
    bool triggerHeld_[2] = {false, false};
    int stickHeld_[2] = {0, 0};  // -1, 0 or 1 for x and y
    std::map<std::pair<int64_t, int64_t>, int> fingers_;  // SDL touch/finger -> our id
    int nextFinger_ = 1;
    std::map<int32_t, _SDL_GameController*> controllers_;
};

}  // namespace kr::backend
