#include "displays/handleArrow.h"

#include "platform/core/log.h"

KR_REGISTER_CLASS(handleArrow) {
    c.field("time", &handleArrow::time);
    c.field("start", &handleArrow::start);
    c.field("oneI", &handleArrow::oneI);
    c.field("twoI", &handleArrow::twoI);
    c.field("threeI", &handleArrow::threeI);
    c.field("goI", &handleArrow::goI);
    c.field("threetex", &handleArrow::threetex);
    c.field("twoTex", &handleArrow::twoTex);
    c.field("oneTex", &handleArrow::oneTex);
    c.field("goTex", &handleArrow::goTex);
    c.field("goTexCh", &handleArrow::goTexCh);
    c.field("startSound", &handleArrow::startSound);
    c.field("playonce", &handleArrow::playonce);
    c.call("playSound", &handleArrow::playSound);
}

handleArrow::Picture handleArrow::pictureFor(float t) {
    if (t >= 350) return Picture::Three;
    if (t >= 250) return Picture::Two;
    if (t >= 100) return Picture::One;
    if (t >= 0) return Picture::Go;
    return Picture::Over;
}

handleArrow::Rect handleArrow::pictureRect(float W, float H, int c) {
    return {0.45f * W - static_cast<float>(c / 2), 0.4f * H - static_cast<float>((c + 1) / 2),
            0.05f * W + static_cast<float>(c + 2), 0.05f * H + static_cast<float>(c + 3)};
}

void handleArrow::awake() {}
void handleArrow::frameStep() {}
void handleArrow::onGui() {}
void handleArrow::playSound() {}
void handleArrow::raceStart() {}
