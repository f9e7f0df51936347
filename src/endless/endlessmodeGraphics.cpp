#include "endless/endlessmodeGraphics.h"

KR_REGISTER_CLASS(endlessmodeGraphics) {
    c.field("ispaused", &endlessmodeGraphics::ispaused);
    c.field("pausePos", &endlessmodeGraphics::pausePos);
    c.field("gameMode", &endlessmodeGraphics::gameMode);
    c.field("adCount", &endlessmodeGraphics::adCount);
    c.field("isClear", &endlessmodeGraphics::isClear);
    c.field("deltaTime", &endlessmodeGraphics::deltaTime);
    c.field("_lastframetime", &endlessmodeGraphics::_lastframetime);
}
