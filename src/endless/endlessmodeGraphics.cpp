#include "endless/endlessmodeGraphics.h"

KR_REGISTER_CLASS(endlessmodeGraphics) {
    KR_FIELDS(ispaused, pausePos, gameMode, adCount, isClear, deltaTime, _lastframetime);
}
