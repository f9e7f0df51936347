// Included first by every header under platform/backend (deliberately without an include
// guard, so each backend header included from the wrong place reports itself). Backend
// headers name SDL, OpenGL, Bullet, OpenAL and FreeType types or need their include paths;
// only code that is allowed to see them is built with KR_BACKEND_INTERNAL: the backend
// libraries, the physics and media sources that own a backend, the app executable and the
// backend tests. Gameplay and scene code use the public platform/... headers instead.
#ifndef KR_BACKEND_INTERNAL
#error \
    "platform/backend headers are private to the platform backends: include the public platform/... header instead (see the layer rule in docs/architecture.md)"
#endif
