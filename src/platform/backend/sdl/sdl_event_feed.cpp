/*
 * Fills zeroed SDL events from plain values and passes them straight to SdlInput::handle(), past
 * SDL's queue, so the input has changed by the time a call returns.
 */
#include "platform/backend/sdl/sdl_event_feed.h"

#include <SDL.h>

#include "platform/backend/sdl/sdl_input.h"

namespace kr::backend::feed {

// TouchEmulation sets the id SDL gives to mouse events it makes from touches, which handle() turns
// away.
bool mouseButton(SdlInput& in, bool down, int button, int x, int y, MouseSource src) {
    SDL_Event e{};
    e.type = down ? SDL_MOUSEBUTTONDOWN : SDL_MOUSEBUTTONUP;
    e.button.which = src == MouseSource::Mouse ? 0 : SDL_TOUCH_MOUSEID;
    e.button.button = static_cast<Uint8>(button);
    e.button.x = x;
    e.button.y = y;
    return in.handle(e);
}

bool mouseMotion(SdlInput& in, int x, int y, MouseSource src) {
    SDL_Event e{};
    e.type = SDL_MOUSEMOTION;
    e.motion.which = src == MouseSource::Mouse ? 0 : SDL_TOUCH_MOUSEID;
    e.motion.x = x;
    e.motion.y = y;
    return in.handle(e);
}

// Any phase other than 0 or 1 lifts the finger. The touch device is fixed, so fingers differ by
// fingerId alone.
bool finger(SdlInput& in, int phase, int64_t fingerId, float x, float y) {
    SDL_Event e{};
    e.type = phase == 0 ? SDL_FINGERDOWN : phase == 1 ? SDL_FINGERMOTION : SDL_FINGERUP;
    e.tfinger.touchId = 1;
    e.tfinger.fingerId = fingerId;
    e.tfinger.x = x;
    e.tfinger.y = y;
    return in.handle(e);
}

bool key(SdlInput& in, const char* name, bool down, bool repeat) {
    SDL_Event e{};
    e.type = down ? SDL_KEYDOWN : SDL_KEYUP;
    e.key.repeat = repeat ? 1 : 0;
    e.key.keysym.sym = SDL_GetKeyFromName(name);
    return in.handle(e);
}

// An unknown name gives -1, stored as 255: no key is set, yet handle() still returns true.
bool gamepadButton(SdlInput& in, const char* name, bool down) {
    SDL_Event e{};
    e.type = down ? SDL_CONTROLLERBUTTONDOWN : SDL_CONTROLLERBUTTONUP;
    e.cbutton.button = static_cast<Uint8>(SDL_GameControllerGetButtonFromString(name));
    return in.handle(e);
}

bool gamepadAxis(SdlInput& in, const char* name, int value) {
    SDL_Event e{};
    e.type = SDL_CONTROLLERAXISMOTION;
    e.caxis.axis = static_cast<Uint8>(SDL_GameControllerGetAxisFromString(name));
    e.caxis.value = static_cast<Sint16>(value);
    return in.handle(e);
}

}  // namespace kr::backend::feed
