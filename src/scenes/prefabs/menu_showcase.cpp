#include "scenes/prefabs/menu_showcase.h"

#include "frontend/bike2.h"
#include "frontend/bikemovement.h"
#include "frontend/menuAnimate.h"
#include "frontend/menuBike2.h"
#include "frontend/menutrack.h"
#include "platform/anim/animation.h"
#include "platform/render/camera.h"
#include "platform/render/light.h"
#include "platform/render/render_settings.h"
#include "scenes/assets/clip_lengths.h"
#include "scenes/assets/endless_meshes.h"
#include "scenes/assets/rider_clips.h"
#include "scenes/prefabs/prefab_parts.h"
#include "scenes/prefabs/showcase_bike.h"
#include "scenes/prefabs/showcase_road.h"
#include "scenes/wiring/showcase_moves_wiring.h"
#include "state/object_names.h"
#include "world/animationtry.h"
#include "world/heavyBikeNew.h"

namespace kr::scenes {
namespace {

using parts::child;
using parts::draw;

// Dusk: an orange sky low over the road, fog closing in well before the far end of the
// piece ahead, so new pieces appear out of the haze.
void dusk(World& w) {
    SceneLook l;
    l.fog = true;
    l.fogColor = {0.55f, 0.32f, 0.22f, 1};
    l.sky = {0.55f, 0.32f, 0.22f, 1};
    l.fogStart = 40;
    l.fogEnd = 330;
    l.ambient = {0.42f, 0.36f, 0.4f, 1};
    renderSettings().set(l);
    GameObject* sun = w.create("Directional Light");
    sun->transform().setRotation(Quat::euler(25, -40, 0));
    auto* light = sun->addComponent<Light>();
    light->color = {1, 0.8f, 0.6f, 1};
    light->intensity = 1.0f;
}

// A pistol in the heavy rider's right hand, its "Fire" clip kept going (animationtry):
// the slide kicked back and the muzzle tipped up.
void gun(World& w, const ShowcaseBikeRig& bike) {
    Transform* arm = bike.rider->transform().find(clips::kJointRightArm);
    if (!arm) return;
    GameObject* holder = child(w, &arm->gameObject(), "gunModel", {0, -0.05f, -0.55f});
    GameObject* slide = child(w, holder, "gunSlide", {0, 0, 0});
    draw(slide, meshes::pistol());
    auto* anim = holder->addComponent<Animation>();
    auto fire = makeClip(animationtry::kFireClip, 0.3f);
    fire->key("gunSlide", 0, {-18, 0, 0}, {0, 0.02f, 0.06f}).key("gunSlide", 0.3f, {0, 0, 0});
    anim->addClip(fire);
    anim->playAutomatically = false;
    auto* a = holder->addComponent<animationtry>();
    a->weaponMesh = holder;
}

// The road takes its piece away 100 m behind a marker's passage; the volume rides this far
// behind the camera, so the piece taken lies beyond the haze the camera looks into
// (fog end 330 m), and the road ahead of the camera still runs 170 m on.
constexpr float kTriggerBehind = -250.0f;
constexpr Vec3 kCameraAt{0.0f, 2.3f, 20.0f};
// The pack starts this far into the first piece: the camera sees 330 m of road behind it,
// and the volume has the first marker (100 m into the next piece) still ahead.
constexpr float kRideStart = 385.0f;

}  // namespace

MenuShowcaseRig buildMenuShowcase(World& w, GameObject& camera) {
    MenuShowcaseRig out;
    dusk(w);
    const menutrack defaults;
    GameObject* rider = w.create("menuShowcase");
    // Far enough on that the road behind the riders runs into the haze from the start.
    rider->transform().setPosition({defaults.position.x, defaults.position.y, defaults.endPoint + kRideStart});
    out.rider = rider;

    // The camera rides ahead of the pack, looking back at the riders' faces, the road
    // running away behind them into the haze.
    camera.transform().setParent(&rider->transform(), false);
    camera.transform().setLocalPosition(kCameraAt);
    camera.transform().lookAt(rider->transform().transformPoint({0, 1.1f, 6}));
    auto* cam = camera.getComponent<Camera>();
    cam->clear = ClearMode::Sky;
    cam->fieldOfView = 55;
    cam->farClip = 400;

    ShowcaseBikeRig b1 =
        buildShowcaseBike(w, rider, kr::names::kShowcaseBike1, {-5.5f, 0, 7}, 1.6f, {0.8f, 0.1f, 0.08f, 1});
    ShowcaseBikeRig b2 =
        buildShowcaseBike(w, rider, kr::names::kShowcaseBike2, {5.5f, 0, 8}, 1.6f, {0.1f, 0.3f, 0.75f, 1});
    wire(*b1.carrier->addComponent<menuAnimate>(), b1);
    wire(*b2.carrier->addComponent<menuAnimate>(), b2);
    ShowcaseBikeRig b3 =
        buildShowcaseBike(w, rider, kr::names::kShowcaseBike3, {-3.0f, 0, -8}, 1.8f, {0.15f, 0.15f, 0.17f, 1});
    wire(*b3.carrier->addComponent<heavyBikeNew>(), b3);
    gun(w, b3);
    ShowcaseBikeRig b4 = buildShowcaseBike(w, rider, "bike4", {3.0f, 0, -20}, 1.6f, {0.9f, 0.6f, 0.1f, 1});
    wire(*b4.carrier->addComponent<bike2>());
    b4.carrier->addComponent<bikemovement>();
    out.bike1 = b1.carrier;
    out.bike2 = b2.carrier;
    out.bike3 = b3.carrier;
    out.bike4 = b4.carrier;

    // The rig rides as the racer's bike would, its wheels turning.
    wire(*rider->addComponent<menuBike2>(), b4);

    // The road: four pieces, the first three picked at random, one placed under the start.
    GameObject* volume = showcase::triggerVolume(w, rider, kTriggerBehind);
    auto* road = volume->addComponent<menutrack>();
    for (int k = 0; k < 4; ++k)
        road->Track[static_cast<size_t>(k)] =
            showcase::roadTemplate(w, "menuRoad" + std::to_string(k), defaults.other, k, 0, true);
    road->TimeFinishLine = showcase::markerTemplate(w);
    road->FirstTrack = kr::instantiate(*road->Track[0], {defaults.position.x, defaults.position.y, defaults.endPoint},
                                       Quat::identity());
    out.road = volume;
    return out;
}

}  // namespace kr::scenes
