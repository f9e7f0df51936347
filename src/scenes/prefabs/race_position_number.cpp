#include "scenes/prefabs/race_position_number.h"

#include "displays/positioningText.h"
#include "displays/positionss.h"
#include "platform/render/text_mesh.h"
#include "scenes/prefabs/heavy_bike.h"
#include "scenes/prefabs/race_parts.h"

namespace kr::scenes {

namespace {
// 2.9 up: over the rider's head (2.0) and readable over the bike ahead from the chase
// camera's height.
constexpr Vec3 kOverhead{0, 2.9f, 0};

GameObject* number(World& w, GameObject* parent, Vec3 at) {
    GameObject* number = race_parts::child(w, parent, "positionNo", at);
    auto* text = number->addComponent<TextMesh>();
    text->fontSize = 10;
    text->characterSize = 0.8f;
    text->bold = true;
    text->color = {1, 0.9f, 0.2f, 1};
    return number;
}
}  // namespace

GameObject* buildPositionNumber(World& w, GameObject* bike) {
    GameObject* n = number(w, bike, kOverhead);
    bike->addComponent<positionss>();
    return n;
}

GameObject* buildHeavyPositionNumber(World& w, GameObject* bike) {
    const Quat upright = heavyBodyFrame();
    GameObject* mount = race_parts::child(w, bike, "positionMount", upright * kOverhead);
    // Upright and facing down the road, towards the chase camera: positioningText sets the
    // text's own turn to positioningText::kUnmirrored, which the mount undoes.
    mount->transform().setLocalRotation(upright * Quat::euler(positioningText::kUnmirrored).inverse());
    GameObject* n = number(w, mount, {0, 0, 0});
    bike->addComponent<positioningText>();
    return n;
}

}  // namespace kr::scenes
