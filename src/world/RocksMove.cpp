/*
 * Turns a constant velocity into frame-rate independent steps: 0.08 m for a 0.02 s frame.
 */
#include "world/RocksMove.h"

KR_REGISTER_CLASS(RocksMove) {}

void RocksMove::frameStep() { transform().translate(kVelocity * kr::time::deltaTime()); }
