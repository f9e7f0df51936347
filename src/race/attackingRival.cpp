#include "race/attackingRival.h"

#include "platform/physics/collider.h"
#include "platform/physics/physics_world.h"
#include "race/tallguyControls.h"
#include "state/object_names.h"

KR_REGISTER_CLASS(attackingRival) {}

namespace {
// A ray that meets nothing leaves both flags as they were; one that meets anything but a
// rival clears its own side only.
void probe(kr::Vec3 origin, kr::Vec3 side, bool& thisSide, bool& otherSide) {
    kr::RaycastHit hit;
    if (!kr::physics().raycast(origin, side, hit, attackingRival::kReach)) return;
    if (hit.collider->gameObject().tag().find(kr::tags::kOpponent) != std::string::npos) {
        thisSide = true;
        otherSide = false;
    } else {
        thisSide = false;
    }
}
}  // namespace

void attackingRival::frameStep() {
    if (!kr::findPhysics()) return;
    kr::Vec3 at = transform().position();
    probe(at + kr::Vec3(0.4f, 1, 0), {1, 0, 0}, tallguyControls::rivalOnRight, tallguyControls::rivalOnLeft);
    probe(at + kr::Vec3(-0.4f, 1, 0), {-1, 0, 0}, tallguyControls::rivalOnLeft, tallguyControls::rivalOnRight);
}
