#include "displays/statsDisplay.h"

#include <algorithm>

#include "platform/core/log.h"

KR_REGISTER_CLASS(statsDisplay) {
    c.field("cash", &statsDisplay::cash);
    c.field("gameMode", &statsDisplay::gameMode);
    c.field("distance", &statsDisplay::distance);
    c.field("totalCash", &statsDisplay::totalCash);
    c.field("boostCount", &statsDisplay::boostCount);
    c.field("carCount", &statsDisplay::carCount);
    c.field("stunt", &statsDisplay::stunt);
    c.field("crashcount", &statsDisplay::crashcount);
    c.field("carhited", &statsDisplay::carhited);
    c.field("level", &statsDisplay::level);
    c.field("start", &statsDisplay::start);
    c.field("iscrash", &statsDisplay::iscrash);
    c.field("tex1", &statsDisplay::tex1);
    c.field("tex2", &statsDisplay::tex2);
    c.field("tex3", &statsDisplay::tex3);
    c.field("tex4", &statsDisplay::tex4);
    c.field("tex5", &statsDisplay::tex5);
    c.field("player", &statsDisplay::player);
    c.field("timer1", &statsDisplay::timer1);
    c.field("timer2", &statsDisplay::timer2);
    c.field("timer3", &statsDisplay::timer3);
    c.field("timer4", &statsDisplay::timer4);
    c.field("timer5", &statsDisplay::timer5);
    c.field("timerval", &statsDisplay::timerval);
    c.field("newTimer", &statsDisplay::newTimer);
    c.field("perTime", &statsDisplay::perTime);
    c.field("lastTimer", &statsDisplay::lastTimer);
    c.field("labels", &statsDisplay::labels);
    c.field("once", &statsDisplay::once);
    c.field("i", &statsDisplay::i);
}

int statsDisplay::warningFor(float t) {
    if (t > 45) return -1;
    if (t >= 40 && t <= 41) return 1;
    if (t >= 30 && t <= 31) return 2;
    if (t >= 20 && t <= 21) return 3;
    if (t >= 10 && t <= 11) return 4;
    if (t > 0 && t <= 1) return 5;
    return 0;
}

int statsDisplay::badgesFor(int n) { return std::clamp(n, 0, 5); }

void statsDisplay::awake() {}
void statsDisplay::frameStep() {}
void statsDisplay::onGui() {}
void statsDisplay::copyRun() {}
