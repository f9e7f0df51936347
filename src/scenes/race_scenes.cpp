#include "scenes/race_scenes.h"

#include "displays/Common.h"
#include "displays/handleArrow.h"
#include "displays/styleGui.h"
#include "platform/audio/audio.h"
#include "platform/audio/audio_source.h"
#include "platform/physics/physics_world.h"
#include "platform/render/camera.h"
#include "platform/render/light.h"
#include "platform/render/render_settings.h"
#include "platform/resources/resources.h"
#include "platform/store/progress_store.h"
#include "race/PlayerControl.h"
#include "race/attackedScript.h"
#include "race/boostControl.h"
#include "race/controlsofPlayer.h"
#include "race/opponentControls.h"
#include "race/scoreOnAttack.h"
#include "scenes/assets/endless_sounds.h"
#include "scenes/assets/endless_textures.h"
#include "scenes/assets/race_meshes.h"
#include "scenes/assets/race_sounds.h"
#include "scenes/assets/race_textures.h"
#include "scenes/assets/skin_textures.h"
#include "scenes/prefabs/race_bike.h"
#include "scenes/prefabs/race_layout.h"
#include "scenes/prefabs/race_parts.h"
#include "scenes/prefabs/race_position_number.h"
#include "scenes/prefabs/race_result_panels.h"
#include "scenes/prefabs/race_rival.h"
#include "scenes/prefabs/race_track.h"
#include "scenes/prefabs/race_wrecks.h"
#include "scenes/wiring/MotorAnimation_wiring.h"
#include "scenes/wiring/ObjectController_wiring.h"
#include "scenes/wiring/PlayerControl_wiring.h"
#include "scenes/wiring/boostControl_wiring.h"
#include "scenes/wiring/handleArrow_wiring.h"
#include "scenes/wiring/opponentControls_wiring.h"
#include "scenes/wiring/positionss_wiring.h"
#include "scenes/wiring/scoreOnAttack_wiring.h"
#include "scenes/wiring/styleGui_wiring.h"
#include "scenes/wiring/trackInstantiation_wiring.h"
#include "state/object_names.h"
#include "state/store_keys.h"
#include "world/MotorAnimation.h"
#include "world/MotorCamera.h"
#include "world/ObjectController.h"
#include "world/trackInstantiation.h"
#include "world/turn.h"

namespace kr::scenes {
namespace {

using namespace race;

// Sky, sun and fog of the level's look: far enough to see the pack ahead, near enough
// that the finish arch rises out of the haze.
void sceneLook(World& w, const RaceLook& look) {
    SceneLook s;
    s.fog = true;
    s.fogColor = look.fog;
    s.sky = look.sky;
    s.fogStart = look.fogStart;
    s.fogEnd = look.fogEnd;
    s.ambient = look.ambient;
    renderSettings().set(s);
    GameObject* sun = w.create("Directional Light");
    sun->transform().setRotation(Quat::euler(look.sunAngles));
    auto* light = sun->addComponent<Light>();
    light->color = look.sun;
    light->intensity = look.sunIntensity;
}

// The chase camera: it waits behind the grid until "GO", then follows the bike 8 behind
// its pivot (the rider eases that between 6.5 reversing and 9.5 boosting).
void lightCamera(GameObject& camera, const RaceRiders& riders) {
    auto* c = camera.addComponent<Camera>();
    c->fieldOfView = 60;
    c->farClip = 600;  // beyond the fog's end
    c->clear = ClearMode::Sky;
    const Vec3 at = riders.player->transform().position();
    camera.transform().setPosition(at + Vec3{0, 3.0f + 8 * 0.484f, -8 * 0.875f});  // where following will put it
    camera.transform().lookAt(at + Vec3{0, 1.2f, 8});
    auto* mc = camera.addComponent<MotorCamera>();
    mc->target = riders.player;
    mc->player = riders.player;
    mc->distance = 8;
}

// What a scene's rivals are given. In the city the rider steers up to a rival and away
// again. In the desert it cannot steer and holds the middle lane, a lane from the rivals
// beside it: there their fists reach a lane over, so a rider who only holds the lane is
// knocked down in the first scrum and a fighter must strike or brake away, and they push
// only as hard as the rider cruises in round 1 (80 m/s), so a rival it knocks down stays
// behind it to the line (the rounds' bonus still takes the others away from a rider who
// does not fight).
struct RivalKit {
    float fistReach, push;
};
constexpr RivalKit kCityRivals{race_parts::kFistReach, kRivalPush};
constexpr RivalKit kDesertRivals{1.58f, 8000};

// All five rivals; the knockout field (ObjectController) hides those beyond the round's.
std::vector<RaceRivalRig> rivals(World& w, const RaceLook& look, const RaceBikeRig& bike, const RivalKit& kit) {
    std::vector<RaceRivalRig> out;
    for (int k = 0; k < 5; ++k) {
        RaceRivalRig r = buildRaceRival(w, "opponent" + std::to_string(k + 1), {kGrid[k].lane, kRideHeight, kGrid[k].z},
                                        look.rivalPaint[k], kit.fistReach);
        auto* controls = r.rival->getComponent<opponentControls>();
        wire(*controls, r, bike, false);
        controls->translatespeed = kit.push;
        wire(*r.rival->getComponent<attackedScript>(), r, bike);
        out.push_back(r);
    }
    return out;
}

void lightLayers(World&) {
    if (PhysicsWorld* ph = findPhysics()) {
        ph->setLayerCollision(kRaceRiderLayer, kRaceProbeLayer, false);
        ph->setLayerCollision(kTailLayer, kRaceProbeLayer, false);
        ph->setLayerCollision(kTailLayer, kFinishLayer, false);
        ph->setLayerCollision(kRivalTailLayer, kRaceProbeLayer, false);
        ph->setLayerCollision(kRivalTailLayer, kFinishLayer, false);
        // The layers outlive the scene, and a heavy race before this one let its rider
        // through the rails.
        ph->setLayerCollision(kRaceRiderLayer, kRailLayer, true);
    }
}

// `newEnv`: "sceneNewEnv", where the rider steers by tilt and carries the boost meter.
RaceRiders lightRiders(World& w, const RaceLook& look, bool newEnv) {
    RaceBikeRig bike = buildRaceBike(w, {kStartLane, kRideHeight, 0});
    wire(*bike.bike->getComponent<PlayerControl>(), bike);
    wire(*bike.bike->getComponent<controlsofPlayer>(), bike);
    for (const auto& probe : {bike.punchProbe, bike.kickProbe}) wire(*probe->getComponent<scoreOnAttack>(), bike);
    wire(*bike.bike->getComponent<MotorAnimation>(), bike);
    if (newEnv) {
        // The rider leans, not the body: a rolled body would tip the sideways steps off level.
        bike.bike->addComponent<turn>()->player = bike.rider;
        wire(*bike.bike->addComponent<boostControl>());
    }
    const std::vector<RaceRivalRig> field = rivals(w, look, bike, newEnv ? kCityRivals : kDesertRivals);
    wire(*bike.bike->getComponent<Common>(), bike, field);
    RaceRiders out{bike.bike, {}};
    for (const RaceRivalRig& r : field) out.rivals.push_back(r.rival);
    return out;
}

// The round's riders each carry their race position overhead while the race runs.
void lightNumbers(World& w, const std::vector<Ref<GameObject>>& riders) {
    for (const auto& r : riders) buildPositionNumber(w, r.get());
    wirePositionNumbers(riders, riders.front());
}

void lightHud(World& w, GameObject& graphics, int round) {
    graphics.addComponent<AudioSource>()->playOnAwake = false;  // one-shots only: the HUD has no music of its own
    auto* hud = graphics.addComponent<styleGui>();
    // Riders in this round, the player included: finishing ahead of anyone wins it (a
    // fresh store races round 1, so the HUD keeps this count outside rounds 1..5).
    hud->totalOpp = ridersIn(round);
    wire(*hud, buildRacePanels(w));
}

RaceRiderKit lightKit(bool newEnv) {
    RaceRiderKit kit;
    kit.prepare = lightLayers;
    // Without steering ("scene") the rider's lane stays clear of wrecks.
    kit.obstacles = [newEnv](World& w, float finishZ) { buildRaceWrecks(w, finishZ, !newEnv); };
    kit.riders = [newEnv](World& w, const RaceLook& look) { return lightRiders(w, look, newEnv); };
    kit.positionNumbers = lightNumbers;
    kit.camera = lightCamera;
    kit.hud = lightHud;
    return kit;
}

}  // namespace

void buildRaceLevel(Engine& e, const RaceLook& look, const RaceRiderKit& kit) {
    World& w = e.world();
    kit.prepare(w);
    if (Audio* a = findAudio()) {
        sounds::registerEndlessSounds(*a);
        sounds::registerRaceSounds(*a);
    }
    textures::registerEndlessTextures(resources());
    textures::registerSkinTextures(resources());  // the garage's paint, also when a run starts directly
    textures::registerRaceTextures(resources());
    sceneLook(w, look);

    ProgressStore* st = e.findModule<ProgressStore>();
    const int round = roundFrom(st ? st->getInt(kr::keys::kKnockOutLevel) : 0);

    // The road: the track builder lays the round's pieces when the scene starts.
    GameObject* builder = w.create("Tracks");
    wire(*builder->addComponent<trackInstantiation>(), buildRaceTrack(w, look));
    kit.obstacles(w, trackInstantiation::layoutFor(round)->lapComplete.z);
    const RaceRiders riders = kit.riders(w, look);
    // Round r races 6 - r rivals: bike1 always, bike5 only in round 1 (as the race
    // position counts them); the others stay in the scene, inactive.
    wire(*builder->addComponent<ObjectController>(), riders.rivals);
    std::vector<Ref<GameObject>> inRound{riders.player};
    for (int k = 0; k < ObjectController::rivalsInRound(round); ++k)
        inRound.push_back(riders.rivals[static_cast<size_t>(k)]);
    kit.positionNumbers(w, inRound);
    GameObject* camera = w.create(kr::names::kMainCamera);
    camera->setTag(kr::tags::kMainCamera);
    kit.camera(*camera, riders);

    GameObject* countdown = w.create("arrow");
    wire(*countdown->addComponent<handleArrow>(), nullptr);  // no hold buttons in a race
    countdown->addComponent<AudioSource>()->playOnAwake = false;

    GameObject* graphics = w.create(kr::names::kGraphics);
    kit.hud(w, *graphics, round);
}

void buildRaceScene(Engine& e) { buildRaceLevel(e, desertLook(), lightKit(false)); }
void buildSceneNewEnv(Engine& e) { buildRaceLevel(e, cityLook(), lightKit(true)); }

}  // namespace kr::scenes
