/*
 * Only registers the class, through the same table macro as animate.
 */
#include "world/animateHeavy.h"

KR_REGISTER_CLASS(animateHeavy) { KR_SHOWCASE_LOOP_CLASS_TABLE(); }
