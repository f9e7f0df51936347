#include "race/attackingRival.h"

#include "platform/physics/collider.h"
#include "platform/physics/physics_world.h"
#include "race/race_seat.h"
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
    const kr::race::Seat rider = kr::race::seat(kr::race::Family::Heavy);
    probe(at + kr::Vec3(0.4f, 1, 0), {1, 0, 0}, rider.rivalOnRight, rider.rivalOnLeft);
    probe(at + kr::Vec3(-0.4f, 1, 0), {-1, 0, 0}, rider.rivalOnLeft, rider.rivalOnRight);
}
