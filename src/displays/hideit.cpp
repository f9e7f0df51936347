#include "displays/hideit.h"

#include "platform/core/log.h"

KR_REGISTER_CLASS(hideit) {
    c.field("carCount", &hideit::carCount);
    c.field("player", &hideit::player);
    c.field("scorePop", &hideit::scorePop);
    c.field("scoreOnce", &hideit::scoreOnce);
    c.field("carSound", &hideit::carSound);
    c.field("playOnce", &hideit::playOnce);
}

int hideit::payerFor(const std::string& scene) {
    if (scene == "heavybikeGame" || scene == "heavybikeGameNew") return 2;
    if (scene.find("endlessMode") != std::string::npos || scene == "knockout") return 1;
    return 0;
}

void hideit::start() {}
void hideit::frameStep() {}
