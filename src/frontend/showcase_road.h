#pragma once
// What the two showcase roads behind the menus share: their markers (objects whose name
// holds "TimeFinish"), the five-second latch between two placements, and the sweep of
// the copies they spawned once those lie far behind the trigger volume, so a player who
// stays in a menu does not pile up scene objects without end.
#include <vector>

#include "platform/core/engine.h"

namespace kr {
class Collider;
}

namespace kr::showcase {

inline constexpr float kRoadRearm = 5.0f;  // seconds between two placements of a road

// The leaving collider belongs to a marker.
bool isMarker(const Collider& leaving);
// Whether a copy centred at z lies far enough behind the volume at volumeZ to go: more
// than `reach` (a road's piece length) behind, where no camera of the menus looks.
bool farBehind(float z, float volumeZ, float reach);

// Copies spawned by a road, dropped once far behind.
class RoadLitter {
public:
    void add(GameObject* copy);
    // Destroys the copies far behind the volume; returns how many went.
    int sweep(float volumeZ, float reach);
    size_t size() const { return copies_.size(); }

private:
    std::vector<Ref<GameObject>> copies_;
};

}  // namespace kr::showcase
