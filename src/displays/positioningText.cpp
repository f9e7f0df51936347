/*
 * Ranks one bike by z among its rivals and writes the place on a number turned to suit the model's
 * mirroring. Both the turn and the place are kept from step to step, so a step that cannot renew
 * them shows the last ones.
 */
#include "displays/positioningText.h"

#include "platform/core/log.h"
#include "platform/render/text_mesh.h"
#include "race/race_seat.h"

KR_REGISTER_CLASS(positioningText) { KR_FIELDS(positionNo, position, bike1, bike2, bike3, bike4, playerBike, itself); }

// A tie does not cost a place: own z 120 against 150, 130, 120 and 90 gives 3.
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

void positioningText::show(kr::GameObject* number, const kr::Quat& turn, int position) {
    if (!number) return;
    number->transform().setLocalRotation(turn);
    if (auto* t = number->getComponent<kr::TextMesh>()) t->text = std::to_string(position);
}

void positioningText::start() {
    qLeft = kr::Quat::euler(kUnmirrored);
    if (!positionNo) kr::log::warn("positioningText on '" + gameObject().name() + "': no number to show");
}

void positioningText::frameStep() {
    if (auto e = mirroredEuler(transform().localScale().x, kMirrored, kUnmirrored))
        qLeft = kr::Quat::euler(e->x, e->y, e->z);
    // Once the heavy rider is finishing the place freezes, but show still runs, so the number
    // keeps turning with the model.
    if (!kr::race::seat(kr::race::Family::Heavy).finishing() && itself) {
        position = rank(itself->transform().position().z,
                        {worldZ(bike1), worldZ(bike2), worldZ(bike3), worldZ(bike4), worldZ(playerBike)});
    }
    show(positionNo.get(), qLeft, position);
}
