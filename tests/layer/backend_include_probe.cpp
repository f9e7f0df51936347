// Compiled by the layer-rule test with the gameplay library's flags: each backend header
// below must stop the build with the guard's message. Never part of a normal build.
#include "platform/backend/gl/gl_program.h"
#include "platform/backend/openal/openal_output.h"
#include "platform/backend/sdl/desktop_runtime.h"
