#include "displays/graphicsStyle.h"

KR_REGISTER_CLASS(graphicsStyle) {
    c.field("pausePos", &graphicsStyle::pausePos);
    c.field("gameMode", &graphicsStyle::gameMode);
    c.field("deltaTime", &graphicsStyle::deltaTime);
    c.field("_lastframetime", &graphicsStyle::_lastframetime);
}
