/*
 * Moves by velocity times frame time: 0.25 units at 1/60 s.
 */
#include "world/trackMove.h"

KR_REGISTER_CLASS(trackMove) {}

void trackMove::frameStep() { transform().translate(kVelocity * kr::time::deltaTime()); }
