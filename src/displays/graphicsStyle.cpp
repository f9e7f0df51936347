/*
 * Registers graphicsStyle and the listed fields with the engine.
 */
#include "displays/graphicsStyle.h"

KR_REGISTER_CLASS(graphicsStyle) {
    KR_FIELDS(pausePos, gameMode, deltaTime, _lastframetime);
    KR_FIELDS(totalOpp);
}
