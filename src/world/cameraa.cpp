/*
 * Moves its object by elapsed time, so frame rate does not alter the speed.
 */
#include "world/cameraa.h"

KR_REGISTER_CLASS(cameraa) { KR_FIELDS(child); }

void cameraa::frameStep() { transform().translate(kr::Vec3::forward() * kr::time::deltaTime()); }
