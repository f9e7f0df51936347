/*
 * Recognises road markers by name and removes spawned copies left far behind, using handles that
 * tolerate copies destroyed elsewhere.
 */
#include "frontend/showcase_road.h"

#include <algorithm>

#include "platform/physics/collider.h"
#include "state/object_names.h"

namespace kr::showcase {

bool isMarker(const Collider& leaving) {
    return leaving.gameObject().name().find(names::kTimeFinish) != std::string::npos;
}

// With reach 520.797 and the volume at z 1000, a copy at 479 goes and one at 480 stays.
bool farBehind(float z, float volumeZ, float reach) { return z < volumeZ - reach; }

void RoadLitter::add(GameObject* copy) {
    if (copy) copies_.push_back(Ref<GameObject>(copy));
}

int RoadLitter::sweep(float volumeZ, float reach) {
    int gone = 0;
    auto drop = [&](const Ref<GameObject>& r) {
        // The empty handle is dropped but not counted in the result.
        if (!r) return true;  // destroyed by someone else
        if (!farBehind(r->transform().position().z, volumeZ, reach)) return false;
        destroy(r.get());
        ++gone;
        return true;
    };
    copies_.erase(std::remove_if(copies_.begin(), copies_.end(), drop), copies_.end());
    return gone;
}

}  // namespace kr::showcase
