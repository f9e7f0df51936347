#include "displays/positioningText.h"

KR_REGISTER_CLASS(positioningText) {
    c.field("positionNo", &positioningText::positionNo);
    c.field("position", &positioningText::position);
    c.field("bike1", &positioningText::bike1);
    c.field("bike2", &positioningText::bike2);
    c.field("bike3", &positioningText::bike3);
    c.field("bike4", &positioningText::bike4);
    c.field("playerBike", &positioningText::playerBike);
    c.field("itself", &positioningText::itself);
}

int positioningText::rank(float ownZ, std::initializer_list<std::optional<float>> others) {
    int pos = 1;
    for (auto& z : others)
        if (z && *z > ownZ) ++pos;
    return pos;
}

std::optional<kr::Vec3> positioningText::mirroredEuler(float scaleX, kr::Vec3 negative, kr::Vec3 positive) {
    if (scaleX <= -1.53f) return negative;
    if (scaleX >= 1.53f) return positive;
    return std::nullopt;
}

std::optional<float> positioningText::worldZ(const kr::Ref<kr::GameObject>& go) {
    if (!go) return std::nullopt;
    return go->transform().position().z;
}

void positioningText::start() {}
void positioningText::frameStep() {}
