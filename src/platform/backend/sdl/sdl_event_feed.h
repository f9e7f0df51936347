#pragma once
// SDL events made from plain values and handed to SdlInput, for code that cannot see
// SDL's headers (the input-mapping tests). Each returns what handle() did.
#include "platform/backend/backend_only.h"

#include <cstdint>

namespace kr::backend {

class SdlInput;

namespace feed {
enum class MouseSource { Mouse, TouchEmulation };
bool mouseButton(SdlInput& in, bool down, int button, int x, int y, MouseSource src = MouseSource::Mouse);
bool mouseMotion(SdlInput& in, int x, int y, MouseSource src = MouseSource::Mouse);
// x, y as fractions of the window, as touch screens report them.
bool finger(SdlInput& in, int phase /* 0 down, 1 motion, 2 up */, int64_t fingerId, float x, float y);
// `key` is an SDL key name ("Escape", "Left", "A").
bool key(SdlInput& in, const char* sdlKeyName, bool down, bool repeat = false);
// `button` is an SDL game-controller button name ("a", "back", "dpleft").
bool gamepadButton(SdlInput& in, const char* sdlButtonName, bool down);
// Axis by SDL name ("leftx", "lefttrigger"), value -32768..32767.
bool gamepadAxis(SdlInput& in, const char* sdlAxisName, int value);
}  // namespace feed

}  // namespace kr::backend
