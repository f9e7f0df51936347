/*
 * Moves by velocity times frame time: 0.25 units at 1/60 s.
 */
#include "world/tracktranslate.h"

KR_REGISTER_CLASS(tracktranslate) {}

void tracktranslate::frameStep() { transform().translate(kVelocity * kr::time::deltaTime()); }
