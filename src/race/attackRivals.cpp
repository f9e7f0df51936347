/*
 * Casts one ray to each side of the rider per frame and writes what it meets into the light-bike
 * rider's shared left and right flags.
 */
#include "race/attackRivals.h"

#include "platform/physics/physics_world.h"
#include "race/race_seat.h"
#include "state/object_names.h"

KR_REGISTER_CLASS(attackRivals) {}

void attackRivals::frameStep() {
    kr::PhysicsWorld* ph = kr::findPhysics();
    if (!ph) return;
    const kr::Vec3 p = transform().position();
    struct Side {
        kr::Vec3 origin, way;
        bool& mine;
        bool& other;
    };
    const kr::race::Seat rider = kr::race::seat(kr::race::Family::Light);
    Side sides[2] = {{p + kr::Vec3{0.4f, 0.5f, 0}, {1, 0, 0}, rider.rivalOnRight, rider.rivalOnLeft},
                     {p + kr::Vec3{-0.4f, 0.5f, 0}, {-1, 0, 0}, rider.rivalOnLeft, rider.rivalOnRight}};
    // The right side goes first, so with rivals on both sides the left one wins: its pass sets
    // rivalOnLeft and clears the rivalOnRight just set.
    for (Side& s : sides) {
        kr::RaycastHit hit;
        // A ray that meets nothing changes neither flag, so the last answer stands.
        if (!ph->raycast(s.origin, s.way, hit, kReach) || !hit.gameObject) continue;
        if (hit.gameObject->tag().find(kr::tags::kOpponent) != std::string::npos) {
            s.mine = true;
            s.other = false;
        } else {
            s.mine = false;
        }
    }
}
