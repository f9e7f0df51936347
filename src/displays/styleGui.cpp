#include "displays/styleGui.h"

KR_REGISTER_CLASS(styleGui) {
    KR_FIELDS(pausePos, gameMode, deltaTime, _lastframetime, ispaused);
    KR_FIELDS(totalOpp);
}
