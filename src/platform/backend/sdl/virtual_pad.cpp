/*
 * Drives software gamepads through SDL's virtual joystick. A VirtualPads object must have started
 * the subsystems before plugIn is called; each pad then attaches a device and opens it, and button
 * and axis change that device's state. The changes reach an SdlInput as SDL events when pump runs.
 * Rumbles travel the other way, through a callback into the pad's State.
 */
#include "platform/backend/sdl/virtual_pad.h"

#include <SDL.h>

#include "platform/backend/sdl/sdl_input.h"

namespace kr::backend {

VirtualPads::VirtualPads() {
    // Set before the init, since SDL reads it when starting events; otherwise SDL would catch
    // SIGINT and SIGTERM and turn them into quit events.
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    ok_ = SDL_InitSubSystem(SDL_INIT_JOYSTICK | SDL_INIT_GAMECONTROLLER | SDL_INIT_EVENTS) == 0;
    if (!ok_) error_ = SDL_GetError();
}

VirtualPads::~VirtualPads() {
    if (ok_) SDL_QuitSubSystem(SDL_INIT_JOYSTICK | SDL_INIT_GAMECONTROLLER | SDL_INIT_EVENTS);
}

int VirtualPads::pump(SdlInput& input) {
    int n = 0;
    SDL_Event e;
    SDL_PumpEvents();
    // Empties the whole queue, but counts just the events that handle() accepts.
    while (SDL_PollEvent(&e))
        if (input.handle(e)) ++n;
    return n;
}

struct VirtualPad::State {
    int deviceIndex = -1;
    SDL_JoystickID id = -1;
    SDL_Joystick* joystick = nullptr;  // ours, to set its buttons and axes
    int rumbles = 0, low = 0, high = 0;
};

namespace {

// Returns 0, SDL's success code. A request that sets both motors to 0 counts as a rumble too.
int recordRumble(void* userdata, Uint16 low, Uint16 high) {
    auto* s = static_cast<VirtualPad::State*>(userdata);
    ++s->rumbles;
    s->low = low;
    s->high = high;
    return 0;
}

}  // namespace

std::unique_ptr<VirtualPad> VirtualPad::plugIn(const std::string& name, std::string* error) {
    auto s = std::make_unique<State>();
    SDL_VirtualJoystickDesc d;
    SDL_zero(d);
    d.version = SDL_VIRTUAL_JOYSTICK_DESC_VERSION;
    d.type = SDL_JOYSTICK_TYPE_GAMECONTROLLER;
    d.naxes = SDL_CONTROLLER_AXIS_MAX;
    d.nbuttons = SDL_CONTROLLER_BUTTON_MAX;
    d.name = name.c_str();
    // SDL keeps this raw pointer for the callback. The State lives on the heap, so its address
    // holds when the unique_ptr moves into the VirtualPad.
    d.userdata = s.get();
    d.Rumble = recordRumble;
    s->deviceIndex = SDL_JoystickAttachVirtualEx(&d);
    if (s->deviceIndex < 0) {
        if (error) *error = SDL_GetError();
        return nullptr;
    }
    s->joystick = SDL_JoystickOpen(s->deviceIndex);
    if (!s->joystick) {
        if (error) *error = SDL_GetError();
        SDL_JoystickDetachVirtual(s->deviceIndex);
        return nullptr;
    }
    s->id = SDL_JoystickInstanceID(s->joystick);
    return std::unique_ptr<VirtualPad>(new VirtualPad(std::move(s)));
}

VirtualPad::VirtualPad(std::unique_ptr<State> s) : s_(std::move(s)) {}

VirtualPad::~VirtualPad() { pullOut(); }

void VirtualPad::button(const char* name, bool down) {
    if (s_->joystick)
        SDL_JoystickSetVirtualButton(s_->joystick, SDL_GameControllerGetButtonFromString(name), down ? 1 : 0);
}

void VirtualPad::axis(const char* name, int value) {
    if (s_->joystick)
        SDL_JoystickSetVirtualAxis(s_->joystick, SDL_GameControllerGetAxisFromString(name), static_cast<Sint16>(value));
}

// A second call does nothing, so the destructor may follow an explicit pullOut. State survives,
// leaving the rumble counts readable.
void VirtualPad::pullOut() {
    if (!s_->joystick) return;
    SDL_JoystickClose(s_->joystick);
    s_->joystick = nullptr;
    // The device index may have moved as other pads came and went: find ours by its id.
    for (int i = 0; i < SDL_NumJoysticks(); ++i)
        if (SDL_JoystickGetDeviceInstanceID(i) == s_->id) {
            SDL_JoystickDetachVirtual(i);
            break;
        }
}

int VirtualPad::rumbles() const { return s_->rumbles; }
int VirtualPad::lastLow() const { return s_->low; }
int VirtualPad::lastHigh() const { return s_->high; }

}  // namespace kr::backend
