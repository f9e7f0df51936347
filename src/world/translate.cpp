#include "world/translate.h"

KR_REGISTER_CLASS(translate) {
    c.field("dir", &translate::dir);
    c.field("player", &translate::player);
    c.field("childplayer", &translate::childplayer);
    c.field("wheelFL", &translate::wheelFL);
    c.field("wheelRL", &translate::wheelRL);
    c.field("lapclear", &translate::lapclear);
}

// ---- rules ----

int translate::driveDirection(float speed, bool boosting) {
    if (boosting || speed <= 120) return 1;
    if (speed > 125) return -1;
    return 0;
}

translate::Spin translate::wheelSpin(float speed) {
    if (speed < 60) return {kr::Vec3(0, 0, 1), 700};
    return {kr::Vec3(0, 1, 0), 1000};
}

bool translate::endlessEdgeAllows(float x, float dirY) {
    return (x > 0.3f && x < 5.5f) || (x >= 5.5f && dirY > 0) || (x <= 0.3f && dirY < 0);
}

// ---- steps ----

void translate::fixedStep() {}
void translate::frameStep() {}
void translate::steerRace() {}
void translate::steerEndless() {}
void translate::driveRace() {}
void translate::driveEndless() {}
void translate::spinWheels(kr::Vec3 axis, float degrees) {
    if (wheelFL) wheelFL->transform().rotate(axis, degrees, kr::Space::Self);
    if (wheelRL) wheelRL->transform().rotate(axis, degrees, kr::Space::Self);
}
