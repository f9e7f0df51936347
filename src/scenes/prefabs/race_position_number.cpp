#include "scenes/prefabs/race_position_number.h"

#include "displays/positionss.h"
#include "platform/render/text_mesh.h"
#include "scenes/prefabs/race_parts.h"

namespace kr::scenes {

GameObject* buildPositionNumber(World& w, GameObject* bike) {
    // 2.9 up: over the rider's head (2.0) and readable over the bike ahead from the chase
    // camera's height.
    GameObject* number = race_parts::child(w, bike, "positionNo", {0, 2.9f, 0});
    auto* text = number->addComponent<TextMesh>();
    text->fontSize = 10;
    text->characterSize = 0.8f;
    text->bold = true;
    text->color = {1, 0.9f, 0.2f, 1};
    bike->addComponent<positionss>();
    return number;
}

}  // namespace kr::scenes
