/*
 * Scales a constant velocity by the frame time, so the drift's speed does not depend on frame
 * rate: a 0.02 s frame moves it 0.16 m.
 */
#include "world/BgTranslate.h"

KR_REGISTER_CLASS(BgTranslate) {}

void BgTranslate::frameStep() { transform().translate(kVelocity * kr::time::deltaTime()); }
