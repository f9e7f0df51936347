#pragma once
// The chase view both follow cameras share: a fixed downward pitch, a yaw that is fixed
// until the lap is won and then smoothed round toward the bike, and a distance behind a
// pivot above the bike that the line of sight may shorten.
#include "platform/core/engine.h"

namespace kr::chase {

inline constexpr float kPitch = 28.955f;
inline constexpr float kFixedYaw = 359.455f;  // before the lap is won
inline constexpr float kGunPitch = 24.62296f;
inline constexpr float kPivotHeight = 3.0f;  // above the followed object

struct View {
    float wantedYaw = 0;     // the bike's heading plus the camera's back angle
    float gunYaw = 0;        // the gun view's fixed yaw
    bool gunView = false;    // the rider has the camera for the gun burst
    bool returning = false;  // the rider is bringing the camera back from it
    bool lapclear = false;   // the lap is won: the smoothed yaw is used
    float smooth = 0.3f;
    float distance = 5;
    int lineOfSightMask = 0;
};

// A camera component's own fields (smooth, distance, lapclear, lineOfSightMask) with the
// heading it wants this step and the rider's gun-view state.
template <class Cam>
View viewOf(const Cam& cam, float wantedYaw, float gunYaw, bool gunView, bool returning) {
    View v;
    v.wantedYaw = wantedYaw;
    v.gunYaw = gunYaw;
    v.gunView = gunView;
    v.returning = returning;
    v.lapclear = cam.lapclear;
    v.smooth = cam.smooth;
    v.distance = cam.distance;
    v.lineOfSightMask = cam.lineOfSightMask;
    return v;
}

// The first hit on the masked layers within `distance` along `direction`, else
// `distance`; no mask casts no ray.
float lineOfSight(Vec3 pivot, Vec3 direction, float distance, int mask);

// Places `camera` for one step; `yVelocity` carries the yaw smoothing between steps.
void place(Transform& camera, const Transform& followed, float& yVelocity, const View& view);

}  // namespace kr::chase
