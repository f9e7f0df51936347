/*
 * Points the heavy bike's steering and follow camera at its rig, and sets that camera up. The
 * steering gets both the root and the body, the camera only the body.
 */
#include "scenes/wiring/translate_wiring.h"

#include "platform/render/camera.h"
#include "world/camFollow.h"
#include "world/chase_view.h"
#include "world/translate.h"

namespace kr::scenes {

void wire(translate& t, const PlayerBikeRig& bike) {
    t.player = bike.root;
    t.childplayer = bike.bike;
}

void wire(camFollow& cam, const PlayerBikeRig& bike) {
    cam.target = bike.bike;
    cam.player = bike.bike;
    cam.distance = 6.5f;  // a little further back than the cruiser's camera: the heavy bike is longer
}

void placeFollowCamera(GameObject& camera, const PlayerBikeRig& bike, float farClip) {
    auto* c = camera.addComponent<Camera>();
    c->fieldOfView = 60;
    c->farClip = farClip;
    c->clear = ClearMode::Sky;
    auto* follow = camera.addComponent<camFollow>();
    wire(*follow, bike);
    Quat view = Quat::euler(chase::kPitch, chase::kFixedYaw, 0);
    Vec3 pivot = bike.bike->transform().position() + Vec3{0, chase::kPivotHeight, 0};
    // Steps follow->distance (6.5) back from the pivot above the bike, along the view's own -Z
    // axis. The distance is read here, so wire must have run first.
    camera.transform().setPositionAndRotation(pivot + view * Vec3{0, 0, -1} * follow->distance, view);
}

}  // namespace kr::scenes
