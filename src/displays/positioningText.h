#pragma once
// A position number floating over a bike of the heavy-bike race levels, turned to face
// the camera whichever way the bike model is mirrored.
#include <initializer_list>
#include <optional>

#include "platform/core/engine.h"

class positioningText : public kr::Component {
    KR_COMPONENT(positioningText)
public:
    kr::Ref<kr::GameObject> positionNo;  // 3D text showing the number
    int position = 0;
    kr::Ref<kr::GameObject> bike1, bike2, bike3, bike4, playerBike;
    kr::Ref<kr::GameObject> itself;  // the bike this number belongs to
    kr::Quat qLeft;

    // The text's own angles: as the model rides unmirrored, and mirrored past -1.53.
    static constexpr kr::Vec3 kUnmirrored{270, 180, 0}, kMirrored{90, 360, 0};

    void start() override;
    void frameStep() override;

    // 1 plus each bike strictly ahead of `ownZ` in z; missing bikes are skipped.
    static int rank(float ownZ, std::initializer_list<std::optional<float>> others);
    // The text turn for a model mirrored past +-1.53 in x scale; none in between (kept).
    static std::optional<kr::Vec3> mirroredEuler(float scaleX, kr::Vec3 negative, kr::Vec3 positive);
    static std::optional<float> worldZ(const kr::Ref<kr::GameObject>& go);
    // Turns the number object and writes the position as its 3D text.
    static void show(kr::GameObject* number, const kr::Quat& turn, int position);
};
