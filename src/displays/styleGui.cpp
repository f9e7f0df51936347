#include "displays/styleGui.h"

KR_REGISTER_CLASS(styleGui) {
    c.field("pausePos", &styleGui::pausePos);
    c.field("gameMode", &styleGui::gameMode);
    c.field("deltaTime", &styleGui::deltaTime);
    c.field("_lastframetime", &styleGui::_lastframetime);
    c.field("ispaused", &styleGui::ispaused);
}
