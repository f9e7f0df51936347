#include "scenes/front_end_scenes.h"

#include "frontend/bikeSelection.h"
#include "frontend/garagePages.h"
#include "platform/audio/audio.h"
#include "platform/audio/audio_source.h"
#include "platform/render/camera.h"
#include "platform/render/light.h"
#include "platform/render/render_settings.h"
#include "platform/resources/resources.h"
#include "scenes/assets/endless_textures.h"
#include "scenes/assets/garage_sounds.h"
#include "scenes/assets/garage_textures.h"
#include "scenes/assets/skin_textures.h"
#include "scenes/prefabs/garage_panels.h"
#include "scenes/prefabs/garage_showcase.h"
#include "scenes/prefabs/garage_stand.h"
#include "scenes/wiring/bikeSelection_wiring.h"
#include "state/object_names.h"

namespace kr::scenes {
namespace {

constexpr const char* kGarageObject = "garage";

// A warm workshop light from the front left; the stand sits in the middle of the view
// between the arrows.
void look(World& w) {
    SceneLook l;
    l.sky = {0.1f, 0.11f, 0.15f, 1};
    l.ambient = {0.5f, 0.5f, 0.55f, 1};
    renderSettings().set(l);
    GameObject* sun = w.create("Directional Light");
    sun->transform().setRotation(Quat::euler(40, 30, 0));
    sun->addComponent<Light>()->intensity = 1.05f;
}

GameObject* camera(World& w) {
    GameObject* cam = w.create(kr::names::kMainCamera);
    cam->setTag(kr::tags::kMainCamera);
    auto* c = cam->addComponent<Camera>();
    c->fieldOfView = 40;
    c->clear = ClearMode::Sky;
    // Far enough that the rider's head sits level with the rider arrows and the bike
    // between the bike arrows.
    cam->transform().setPosition({0, 2.2f, -7.6f});
    cam->transform().lookAt({0, 0.9f, 0});
    return cam;
}

// The garage's own source: the tune, looping; bikeSelection plays or pauses it as the
// sound switch says, and plays the clicks on it.
GameObject* music(World& w) {
    GameObject* go = w.create("garageMusic");
    auto* src = go->addComponent<AudioSource>();
    if (Audio* a = findAudio()) src->clip = a->clip(sounds::kGarageMusic);
    src->loop = true;
    src->playOnAwake = false;
    return go;
}

}  // namespace

void buildGarage(Engine& e) {
    World& w = e.world();
    if (Audio* a = findAudio()) sounds::registerGarageSounds(*a);
    textures::registerEndlessTextures(resources());  // the arrows and panels share the run scene's pictures
    textures::registerGarageTextures(resources());
    textures::registerSkinTextures(resources());
    look(w);
    GameObject* cam = camera(w);

    GarageStandRig stand = buildGarageStand(w);
    buildGarageShowcase(w, stand, *cam);
    GameObject* tune = music(w);
    GameObject* garageObject = w.create(kGarageObject);
    auto* garage = garageObject->addComponent<bikeSelection>();
    wire(*garage, stand, *tune);

    GaragePagesRig pages = buildGaragePages(w, kGarageObject);
    wire(*garageObject->addComponent<garagePages>(), pages, *garage);
}

}  // namespace kr::scenes
