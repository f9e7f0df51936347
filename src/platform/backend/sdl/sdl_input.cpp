/*
 * Turns SDL events into calls on the input model. handle() sorts each event: mouse and touch
 * become numbered fingers in screen pixels, while keyboard and gamepad presses become named keys.
 * Gamepad input passes through padKey(), which keeps a set of held keys per pad and forwards only
 * changes that no other pad masks. Arrow keys, A/D and the left stick also set a tilt target,
 * which frame() eases and passes on as acceleration. The held state kept here has to agree with
 * the input model's, so releaseAll() clears both together.
 */
#include "platform/backend/sdl/sdl_input.h"

#include <SDL.h>

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdlib>
#include <optional>
#include <set>

#include "platform/core/engine.h"
#include "platform/core/log.h"
#include "platform/input/input.h"
#include "platform/input/key_names.h"

namespace kr::backend {

// Opens the pads that are already plugged in. If SDL also announces one of them with an added
// event, openController() drops the duplicate.
SdlInput::SdlInput(Engine& engine, Input& input) : engine_(engine), input_(input) {
    for (int i = 0; i < SDL_NumJoysticks(); ++i)
        if (SDL_IsGameController(i)) openController(i);
}

SdlInput::~SdlInput() {
    for (auto& [id, pad] : pads_)
        if (pad.controller) SDL_GameControllerClose(pad.controller);
}

// A minimum of 1 keeps the divisions in toTouch() defined for a zero-sized window.
void SdlInput::setWindowSize(int w, int h) {
    windowW_ = std::max(1, w);
    windowH_ = std::max(1, h);
}

// Scales, then flips y. With a 1280x720 window on a 1920x1080 screen, (640, 180) scales to (960,
// 270) and becomes (960, 810). Clamping keeps a drag that leaves the window on the screen's edge.
Vec2 SdlInput::toTouch(float wx, float wy) const {
    float sw = static_cast<float>(engine_.screen().width()), sh = static_cast<float>(engine_.screen().height());
    float x = wx * sw / static_cast<float>(windowW_);
    float y = wy * sh / static_cast<float>(windowH_);
    return {std::clamp(x, 0.0f, sw), std::clamp(sh - y, 0.0f, sh)};
}

// Lower-cases the name and respells the few that differ before the canonical lookup, so "PageUp"
// goes in as "page up".
std::string SdlInput::keyName(const char* sdlName) {
    if (!sdlName || !*sdlName) return "";
    std::string n = sdlName;
    std::transform(n.begin(), n.end(), n.begin(), [](unsigned char c) { return char(std::tolower(c)); });
    if (n == "pageup")
        n = "page up";
    else if (n == "pagedown")
        n = "page down";
    else if (n == "application")
        n = "menu";
    return keys::canonical(n);
}

// Each key has its own flag, so letting go of A while Left is still down keeps the tilt. Opposite
// sides cancel: Left with D gives 1 - 1 = 0. Other keys leave the tilt untouched.
void SdlInput::setTiltKey(const std::string& name, bool down) {
    if (name == "left")
        tiltLeft_ = down;
    else if (name == "right")
        tiltRight_ = down;
    else if (name == "a")
        tiltA_ = down;
    else if (name == "d")
        tiltD_ = down;
    else
        return;
    tilt_.setKeys((tiltRight_ || tiltD_ ? 1 : 0) - (tiltLeft_ || tiltA_ ? 1 : 0));
}

namespace {

// Null marks a button without a key name, which gamepadButton() then ignores.
const char* gamepadKey(int button) {
    switch (button) {
        case SDL_CONTROLLER_BUTTON_A:
            return "gamepad a";
        case SDL_CONTROLLER_BUTTON_B:
            return "gamepad b";
        case SDL_CONTROLLER_BUTTON_X:
            return "gamepad x";
        case SDL_CONTROLLER_BUTTON_Y:
            return "gamepad y";
        case SDL_CONTROLLER_BUTTON_START:
            return "gamepad start";
        case SDL_CONTROLLER_BUTTON_BACK:
            return "gamepad back";
        case SDL_CONTROLLER_BUTTON_LEFTSHOULDER:
            return "gamepad lb";
        case SDL_CONTROLLER_BUTTON_RIGHTSHOULDER:
            return "gamepad rb";
        case SDL_CONTROLLER_BUTTON_DPAD_LEFT:
            return "gamepad dpad left";
        case SDL_CONTROLLER_BUTTON_DPAD_RIGHT:
            return "gamepad dpad right";
        case SDL_CONTROLLER_BUTTON_DPAD_UP:
            return "gamepad dpad up";
        case SDL_CONTROLLER_BUTTON_DPAD_DOWN:
            return "gamepad dpad down";
        default:
            return nullptr;
    }
}

}  // namespace

void SdlInput::padKey(Pad& pad, const std::string& key, bool down) {
    // Passes only real changes: a press already in the set, or a release of a key this pad does
    // not hold, stops here.
    if (down ? !pad.keys.insert(key).second : pad.keys.erase(key) == 0) return;
    for (const auto& [id, other] : pads_)
        if (&other != &pad && other.keys.count(key)) return;  // another pad still holds it
    input_.setKey(key, down);
}

void SdlInput::gamepadButton(Pad& pad, int button, bool down) {
    const char* k = gamepadKey(button);
    if (!k) return;
    padKey(pad, k, down);
    // Back on a gamepad is the phone's back key, like Esc.
    if (button == SDL_CONTROLLER_BUTTON_BACK) padKey(pad, "escape", down);
}

// Works as an on/off key with memory: 16001 presses it, 8001 still holds it, 8000 lets it go.
void SdlInput::gamepadTrigger(Pad& pad, bool left, int value) {
    bool& held = pad.triggerHeld[left ? 0 : 1];
    // Hysteresis, so a trigger resting near the threshold does not chatter.
    bool now = held ? value > 8000 : value > 16000;
    if (now == held) return;
    held = now;
    padKey(pad, left ? "gamepad lt" : "gamepad rt", now);
}

void SdlInput::gamepadStick(Pad& pad, bool vertical, int value) {
    int& held = pad.stickHeld[vertical ? 1 : 0];
    // Hysteresis as for the triggers: far out to press, back near the middle to let go.
    int now = value > 20000 ? 1 : value < -20000 ? -1 : 0;
    // Multiplying by the held side makes the test work in both directions. Held at -1, a value of
    // -9000 gives 9000 and stays pressed; +9000 gives -9000 and lets go.
    if (now == 0 && held * value > 8000) now = held;  // still out on the same side
    if (now == held) return;
    const char* names[2][2] = {{"gamepad stick left", "gamepad stick right"},
                               {"gamepad stick up", "gamepad stick down"}};
    // The old direction is released before the new one is pressed, because one event can jump
    // straight from one side to the other.
    if (held != 0) padKey(pad, names[vertical ? 1 : 0][held > 0 ? 1 : 0], false);
    held = now;
    if (held != 0) padKey(pad, names[vertical ? 1 : 0][held > 0 ? 1 : 0], true);
}

// Takes SDL's device index, which is valid only for opening; the pad is then stored under its
// instance id, which later events carry.
void SdlInput::openController(int index) {
    SDL_GameController* c = SDL_GameControllerOpen(index);
    if (!c) {
        log::warn(std::string("gamepad ") + std::to_string(index) + " does not open: " + SDL_GetError());
        return;
    }
    SDL_JoystickID id = SDL_JoystickInstanceID(SDL_GameControllerGetJoystick(c));
    // SDL counts opens of the same device, so closing here gives back only the extra one and
    // leaves the first in use. An entry without a controller, made by an earlier event, is filled
    // in instead.
    if (pads_.count(id) && pads_[id].controller) {
        SDL_GameControllerClose(c);
        return;
    }
    pads_[id].controller = c;
    const char* name = SDL_GameControllerName(c);
    log::info(std::string("gamepad connected: ") + (name ? name : "unnamed"));
}

// Keys are released through padKey() while the entry still exists, so one that another pad holds
// stays down. The loop walks a copy because padKey() erases from the pad's own set.
void SdlInput::closeController(int32_t id) {
    auto it = pads_.find(id);
    if (it == pads_.end()) return;
    // What it held is let go: a pad pulled out mid-press would otherwise hold its button,
    // a stick direction or a trigger for the rest of the run.
    for (const std::string& k : std::set<std::string>(it->second.keys)) padKey(it->second, k, false);
    if (it->second.controller) SDL_GameControllerClose(it->second.controller);
    pads_.erase(it);
    // The tilt has one stick value for all pads, and a removed pad sends no centring motion, so
    // the value is zeroed here.
    tilt_.setStick(0);
    log::info("gamepad disconnected");
}

int SdlInput::padsOpen() const {
    int n = 0;
    for (const auto& [id, pad] : pads_) n += pad.controller ? 1 : 0;
    return n;
}

// Takes the pending request, so with none waiting it returns 0 at once. Strengths are clamped to
// 0..1 and scaled to SDL's 16-bit range: 0.5 becomes 32768. SDL returns 0 for a pad that accepted
// the rumble.
int SdlInput::deliverRumble() {
    std::optional<Input::Rumble> r = input_.takeRumble();
    if (!r) return 0;
    auto motor = [](float v) { return static_cast<Uint16>(std::lround(std::clamp(v, 0.0f, 1.0f) * 65535.0f)); };
    int took = 0;
    for (const auto& [id, pad] : pads_)
        if (pad.controller && SDL_GameControllerRumble(pad.controller, motor(r->low), motor(r->high),
                                                       static_cast<Uint32>(r->milliseconds)) == 0)
            ++took;
    return took;
}

// Finger ids are looked up together with their touch device. Only a touch-down creates an entry;
// motion or lift of an unknown finger, such as one still resting on the glass after releaseAll(),
// gives -1 and is ignored.
int SdlInput::fingerFor(int64_t touchId, int64_t fingerId, bool create) {
    auto key = std::make_pair(touchId, fingerId);
    auto it = fingers_.find(key);
    if (it != fingers_.end()) return it->second;
    if (!create) return -1;
    // Ids below the on-screen controls' range; the mouse keeps 0.
    if (nextFinger_ >= Input::kControlFingerBase) nextFinger_ = 1;
    int id = nextFinger_++;
    fingers_[key] = id;
    return id;
}

bool SdlInput::handle(const SDL_Event& e) {
    switch (e.type) {
        case SDL_MOUSEBUTTONDOWN:
            // SDL can also report a touch as a mouse event; taking both would press two fingers
            // for one touch.
            if (e.button.which == SDL_TOUCH_MOUSEID || e.button.button != SDL_BUTTON_LEFT) return false;
            mouseDown_ = true;
            input_.pressFinger(kMouseFinger, toTouch(float(e.button.x), float(e.button.y)));
            return true;
        case SDL_MOUSEMOTION:
            if (e.motion.which == SDL_TOUCH_MOUSEID || !mouseDown_) return false;
            input_.moveFinger(kMouseFinger, toTouch(float(e.motion.x), float(e.motion.y)));
            return true;
        case SDL_MOUSEBUTTONUP:
            // A button-up without a recorded press, as after releaseAll(), is dropped.
            if (e.button.which == SDL_TOUCH_MOUSEID || e.button.button != SDL_BUTTON_LEFT || !mouseDown_) return false;
            mouseDown_ = false;
            // Moving first makes the release happen at the final position, even if no motion event
            // reported it.
            input_.moveFinger(kMouseFinger, toTouch(float(e.button.x), float(e.button.y)));
            input_.releaseFinger(kMouseFinger);
            return true;
        case SDL_FINGERDOWN:
        case SDL_FINGERMOTION:
        case SDL_FINGERUP: {
            int id = fingerFor(e.tfinger.touchId, e.tfinger.fingerId, e.type == SDL_FINGERDOWN);
            if (id < 0) return false;
            // Touch positions are fractions of the window, so they are turned into window points
            // for toTouch().
            Vec2 p = toTouch(e.tfinger.x * float(windowW_), e.tfinger.y * float(windowH_));
            if (e.type == SDL_FINGERDOWN) {
                input_.pressFinger(id, p);
            } else if (e.type == SDL_FINGERMOTION) {
                input_.moveFinger(id, p);
            } else {
                input_.moveFinger(id, p);
                input_.releaseFinger(id);
                fingers_.erase({e.tfinger.touchId, e.tfinger.fingerId});
            }
            return true;
        }
        case SDL_KEYDOWN:
        case SDL_KEYUP: {
            // Auto-repeat counts as used but goes no further, so a held key is pressed once.
            if (e.key.repeat) return true;
            std::string name = keyName(SDL_GetKeyName(e.key.keysym.sym));
            if (name.empty()) return false;
            bool down = e.type == SDL_KEYDOWN;
            setTiltKey(name, down);
            input_.setKey(name, down);
            return true;
        }
        case SDL_CONTROLLERDEVICEADDED:
            // For an added device SDL puts the device index in this field; for a removed one it is
            // the instance id.
            openController(e.cdevice.which);
            return true;
        case SDL_CONTROLLERDEVICEREMOVED:
            closeController(e.cdevice.which);
            return true;
        case SDL_CONTROLLERBUTTONDOWN:
        case SDL_CONTROLLERBUTTONUP:
            // Indexing creates an entry for an id not seen before, so events work without an open
            // controller.
            gamepadButton(pads_[e.cbutton.which], e.cbutton.button, e.type == SDL_CONTROLLERBUTTONDOWN);
            return true;
        case SDL_CONTROLLERAXISMOTION: {
            Pad& pad = pads_[e.caxis.which];
            if (e.caxis.axis == SDL_CONTROLLER_AXIS_LEFTX) {
                // The far left, -32768, comes out just below -1; setStick() clamps it.
                tilt_.setStick(float(e.caxis.value) / 32767.0f);
                // Past the dead zone the player is on the pad: the hints show its buttons.
                if (std::abs(int(e.caxis.value)) > 8000) input_.noteDevice(Input::Device::Gamepad);
                gamepadStick(pad, false, e.caxis.value);
            } else if (e.caxis.axis == SDL_CONTROLLER_AXIS_LEFTY)
                gamepadStick(pad, true, e.caxis.value);
            else if (e.caxis.axis == SDL_CONTROLLER_AXIS_TRIGGERLEFT)
                gamepadTrigger(pad, true, e.caxis.value);
            else if (e.caxis.axis == SDL_CONTROLLER_AXIS_TRIGGERRIGHT)
                gamepadTrigger(pad, false, e.caxis.value);
            return true;
        }
        default:
            return false;
    }
}

void SdlInput::frame(float dt) { input_.setAcceleration(tilt_.step(dt)); }

// The pads' records are cleared along with the input model. If a key stayed in a pad's set,
// padKey() would take its next press for a repeat and swallow it.
void SdlInput::releaseAll() {
    input_.releaseAll();
    mouseDown_ = false;
    tiltLeft_ = tiltRight_ = tiltA_ = tiltD_ = false;
    for (auto& [id, pad] : pads_) {
        pad.keys.clear();
        pad.triggerHeld[0] = pad.triggerHeld[1] = false;
        pad.stickHeld[0] = pad.stickHeld[1] = 0;
    }
    fingers_.clear();
    tilt_.reset();
    // A zero time step skips the easing, so the reset tilt is handed over at once instead of at
    // the next frame().
    input_.setAcceleration(tilt_.step(0));
}

}  // namespace kr::backend
