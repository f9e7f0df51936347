/*
 * Schedules the removal once at start, so no countdown runs per frame. The kr:: prefix is needed
 * because plain destroy names this class here.
 */
#include "world/destroy.h"

KR_REGISTER_CLASS(destroy) {}

void destroy::start() { kr::destroy(&gameObject(), kLife); }
