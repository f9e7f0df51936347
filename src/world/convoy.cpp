/*
 * Places the second car once, at start, in the lane after this car's nearest one.
 */
#include "world/convoy.h"

#include <cmath>
#include <cstddef>

KR_REGISTER_CLASS(convoy) { KR_FIELDS(follower, gap); }

float convoy::laneAfter(const std::vector<float>& lanes, float x) {
    if (lanes.empty()) return x;
    size_t nearest = 0;
    for (size_t i = 1; i < lanes.size(); ++i)
        if (std::fabs(lanes[i] - x) < std::fabs(lanes[nearest] - x)) nearest = i;
    // The remainder wraps round: with lanes 1, 2 and 3, x 2.9 is nearest the last and gives 1.
    return lanes[(nearest + 1) % lanes.size()];
}

void convoy::start() {
    if (!follower) return;
    const kr::Vec3 at = transform().position();
    kr::GameObject* second =
        kr::instantiate(*follower, {laneAfter(lanes, at.x), at.y, at.z + gap}, transform().rotation());
    // Must be emptied before the copy's own start runs, or it would bring a further car.
    if (auto* own = second->getComponent<convoy>()) own->follower = {};
}
