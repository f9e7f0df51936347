#pragma once
// Road pieces, the tunnel template and the time gate template of the endless streamer.
#include <array>

#include "platform/core/engine.h"

namespace kr::scenes {

struct EndlessRoad {
    std::array<GameObject*, 3> pieces{};  // the streamer's Track[0..2], moved forward
    GameObject* tunnel = nullptr;         // Track[4], a template copied at each tunnel slot
    GameObject* gate = nullptr;           // "TimeFinishTimeMode", copied as "...(Clone)"
};

EndlessRoad buildEndlessRoad(World& world);

}  // namespace kr::scenes
