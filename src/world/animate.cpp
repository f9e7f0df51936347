/*
 * Only registers the class; the loop itself comes from ShowcaseLoop.
 */
#include "world/animate.h"

KR_REGISTER_CLASS(animate) { KR_SHOWCASE_LOOP_CLASS_TABLE(); }
