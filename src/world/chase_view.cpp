#include "world/chase_view.h"

#include "platform/math/mathf.h"
#include "platform/physics/physics_world.h"

namespace kr::chase {

float lineOfSight(Vec3 pivot, Vec3 direction, float distance, int mask) {
    if (mask == 0) return distance;
    PhysicsWorld* ph = findPhysics();
    RaycastHit hit;
    if (ph && ph->raycast(pivot, direction, hit, distance, static_cast<uint32_t>(mask))) return hit.distance;
    return distance;
}

void place(Transform& camera, const Transform& followed, float& yVelocity, const View& view) {
    // The smoothing runs every step, used or not, so the swing starts from where it is.
    float yaw =
        mathf::smoothDampAngle(camera.eulerAngles().y, view.wantedYaw, yVelocity, view.smooth, time::deltaTime());
    if (view.gunView) {
        camera.setEulerAngles({kGunPitch, view.gunYaw, 0});  // its position is the rider's to set
        return;
    }
    if (view.returning) return;
    camera.setEulerAngles({kPitch, view.lapclear ? yaw : kFixedYaw, 0});
    Vec3 dir = camera.rotation() * Vec3{0, 0, -1};
    Vec3 pivot = followed.position() + Vec3{0, kPivotHeight, 0};
    camera.setPosition(pivot + dir * lineOfSight(pivot, dir, view.distance, view.lineOfSightMask));
}

}  // namespace kr::chase
