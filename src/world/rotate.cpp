/*
 * Spins its object in fixed steps: 60 a second make 12 degrees.
 */
#include "world/rotate.h"

KR_REGISTER_CLASS(rotate) {}

void rotate::frameStep() { transform().rotate({0, 0, kDegreesPerStep}); }
