#include "scenes/heavy_endless_scenes.h"

#include "endless/endlessTallguyControl.h"
#include "platform/audio/audio.h"
#include "platform/render/light.h"
#include "platform/render/render_settings.h"
#include "platform/resources/resources.h"
#include "race/score.h"
#include "race/tallguyboost.h"
#include "scenes/assets/race_textures.h"
#include "scenes/endless_scenes.h"
#include "scenes/prefabs/gun_wrecks.h"
#include "scenes/prefabs/heavy_bike.h"
#include "scenes/prefabs/heavy_controls.h"
#include "scenes/wiring/WeaponBehavior_wiring.h"
#include "scenes/wiring/endlessTallguyControl_wiring.h"
#include "scenes/wiring/score_wiring.h"
#include "scenes/wiring/tallguyboost_wiring.h"
#include "scenes/wiring/translate_wiring.h"
#include "world/translate.h"

namespace kr::scenes {
namespace {

// Dusk: a low amber sun, a violet haze closing in a little sooner than on the light
// bike's midday road, so the heavy runs read as another ride at a glance.
void heavyLook(World& w) {
    SceneLook look;
    look.fog = true;
    look.fogColor = {0.62f, 0.46f, 0.5f, 1};
    look.sky = {0.55f, 0.38f, 0.45f, 1};
    look.fogStart = 50;
    look.fogEnd = 380;
    look.ambient = {0.46f, 0.38f, 0.42f, 1};
    renderSettings().set(look);
    GameObject* sun = w.create("Directional Light");
    sun->transform().setRotation(Quat::euler(18, 60, 0));
    auto* light = sun->addComponent<Light>();
    light->intensity = 1.0f;
    light->color = {1, 0.72f, 0.5f, 1};
}

// The same road at dusk: warmer asphalt and verges, the tunnels a shade darker.
void heavyRoad(const EndlessRoad& road) {
    const Color tint{0.95f, 0.74f, 0.7f, 1};
    auto dress = [&](GameObject* top) {
        if (!top) return;
        for (MeshRenderer* r : top->getComponentsInChildren<MeshRenderer>(true))
            r->material.color = r->material.color * tint;
    };
    for (GameObject* p : road.pieces) dress(p);
    dress(road.tunnel);
}

// The follow camera; traffic appears at half its reach, beyond the fog's end.
void heavyCamera(GameObject& camera, const PlayerBikeRig& bike) { placeFollowCamera(camera, bike, 500); }

// The heavy rider's parts of the scene: its wreck templates, its hit scorers and steering.
void wireHeavyRider(World& w, const PlayerBikeRig& bike, EndlessRiderScene& scene) {
    buildGunTemplates(w, scene, true);
    wire(*bike.bike->getComponent<endlessTallguyControl>(), bike, scene);
    addWeapon(w, *bike.pistol, {scene.camera, bike.bike});  // the heavy rider carries one gun
    wire(*bike.root->getComponent<translate>(), bike);
    for (const auto& probe : {bike.punchProbe, bike.kickProbe})
        wire(*probe->getComponent<score>(), bike, scene.scorePop);
}

// The endless and time runs also draw the tall rider's boost button.
void wireHeavyRiderWithBoost(World& w, const PlayerBikeRig& bike, EndlessRiderScene& scene) {
    wireHeavyRider(w, bike, scene);
    textures::registerRaceTextures(resources());
    wire(*bike.bike->addComponent<tallguyboost>());
}

const EndlessRiderKit& heavyKit(bool objective) {
    static const EndlessRiderKit endlessKit{buildHeavyBike,          heavyLook,          heavyCamera,
                                            wireHeavyRiderWithBoost, buildHeavyControls, heavyRoad};
    static const EndlessRiderKit objectiveKit{buildHeavyBike, heavyLook,          heavyCamera,
                                              wireHeavyRider, buildHeavyControls, heavyRoad};
    return objective ? objectiveKit : endlessKit;
}

}  // namespace

void buildHeavybikeGame(Engine& e) { buildEndlessScene(e, false, heavyKit(false)); }
void buildHeavybikeGameNew(Engine& e) { buildEndlessScene(e, true, heavyKit(true)); }

}  // namespace kr::scenes
