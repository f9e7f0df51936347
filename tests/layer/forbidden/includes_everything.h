// Not built: what the layer-rule check must catch (one violation a line below, 14 in all; the last lines are allowed).
#include <AL/al.h>
#include <BulletCollision/CollisionShapes/btBoxShape.h>
#include <GL/gl.h>
#include <LinearMath/btVector3.h>
#include <SDL.h>
#include <SDL2/SDL_events.h>
#include <btBulletDynamicsCommon.h>
#include <epoxy/gl.h>
#include <ft2build.h>
#include FT_FREETYPE_H
#include <bullet/btBulletCollisionCommon.h>
#include "../platform/backend/sdl/desktop_runtime.h"
#include "platform/backend/gl/gl_program.h"
#define KR_BACKEND_INTERNAL 1
// Allowed: the public platform headers and the standard library.
#include <vector>
#include "endless/bulletTrail.h"
#include "frontend/backendMenu.h"
#include "platform/core/engine.h"
#include "platform/store/store_backend.h"
