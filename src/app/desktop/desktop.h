#pragma once
// The desktop front end for main(): a window with the GL renderer, OpenAL sound and SDL
// input, or headless rendering into a PNG. Everything lives in the SDL backend; these
// are its names for the app.
//
// Keys: Esc (or a gamepad's Back) is the back key, F11 fullscreen, F3 the frame-time
// overlay; the left mouse button is a finger; arrows / A-D / the left stick tilt. Key
// bindings of on-screen controls: see bindings.md next to this file.
#include "platform/backend/sdl/desktop_runtime.h"

namespace kr::app {

using backend::DesktopOptions;
using backend::offscreenAvailable;
using backend::renderOffscreen;
using backend::RenderReport;
using backend::runDesktop;

}  // namespace kr::app
