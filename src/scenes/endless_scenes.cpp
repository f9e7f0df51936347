#include "scenes/endless_scenes.h"

#include "displays/MissionSet.h"
#include "displays/handleArrow.h"
#include "displays/statsDisplay.h"
#include "endless/Opponentendless.h"
#include "endless/controls.h"
#include "endless/endlessAttack.h"
#include "endless/endlessTranslate.h"
#include "endless/endlessmodeControl.h"
#include "endless/endlessmodeGraphics.h"
#include "endless/fatguyTranslate.h"
#include "endless/playerCrashMove.h"
#include "endless/playerTranslate.h"
#include "endless/targetMove.h"
#include "endless/trackEndless.h"
#include "platform/audio/audio.h"
#include "platform/audio/audio_source.h"
#include "platform/physics/box_collider.h"
#include "platform/physics/physics_world.h"
#include "platform/render/camera.h"
#include "platform/render/light.h"
#include "platform/render/mesh_renderer.h"
#include "platform/render/render_settings.h"
#include "platform/render/text_mesh.h"
#include "platform/resources/resources.h"
#include "platform/store/progress_store.h"
#include "race/attackedByOthers.h"
#include "race/opponentMovement.h"
#include "race/scoreOnAttack.h"
#include "scenes/assets/endless_meshes.h"
#include "scenes/assets/endless_sounds.h"
#include "scenes/assets/endless_textures.h"
#include "scenes/assets/hud_textures.h"
#include "scenes/assets/skin_textures.h"
#include "scenes/prefabs/endless_layout.h"
#include "scenes/prefabs/endless_panels.h"
#include "scenes/prefabs/endless_result_panels.h"
#include "scenes/prefabs/endless_road.h"
#include "scenes/prefabs/gun_wrecks.h"
#include "scenes/prefabs/health_bar.h"
#include "scenes/prefabs/pickups.h"
#include "scenes/prefabs/player_bike.h"
#include "scenes/prefabs/rival_bike.h"
#include "scenes/wiring/MissionSet_wiring.h"
#include "scenes/wiring/Opponentendless_wiring.h"
#include "scenes/wiring/WeaponBehavior_wiring.h"
#include "scenes/wiring/booster_wiring.h"
#include "scenes/wiring/controls_wiring.h"
#include "scenes/wiring/endless_movers_wiring.h"
#include "scenes/wiring/endlessmodeControl_wiring.h"
#include "scenes/wiring/endlessmodeGraphics_wiring.h"
#include "scenes/wiring/handleArrow_wiring.h"
#include "scenes/wiring/opponentMovement_wiring.h"
#include "scenes/wiring/rival_hits_wiring.h"
#include "scenes/wiring/scoreOnAttack_wiring.h"
#include "scenes/wiring/trackEndless_wiring.h"
#include "state/object_names.h"
#include "state/store_keys.h"
#include "world/GamePanel.h"
#include "world/MotorCamera.h"
#include "world/chase_view.h"
#include "world/turn.h"
// ---- traffic ----
#include "displays/hideit.h"
#include "scenes/prefabs/traffic.h"
#include "scenes/wiring/TrafficManager_wiring.h"
#include "scenes/wiring/hideit_wiring.h"
#include "world/TrafficManager.h"
// ---- end traffic ----

namespace kr::scenes {
namespace {

using namespace endless;

// Rival anchor points beside the rider, one lane out each side (1.5 m: inside both
// rivals' strike reach), carried forward with it by targetMove; a knock-down pulls them
// back level with the rider, and the left one is pulled home (a point on the rider's
// root) by playerCrashMove when a left rival lies down near the rider.
void anchors(World& w, EndlessRiderScene& scene, const PlayerBikeRig& bike) {
    GameObject* left = w.create("leftTarget");
    left->transform().setPosition({kRiderStartX - 1.5f, 0, kRiderStartZ});
    GameObject* right = w.create("rightTarget");
    right->transform().setPosition({kRiderStartX + 1.5f, 0, kRiderStartZ});
    for (GameObject* a : {left, right}) wire(*a->addComponent<targetMove>(), bike);
    // One lane to the road's left of the rider, whichever way the rider's root is turned.
    GameObject* home = w.create("leftTargetHome", bike.root.get());
    home->transform().setLocalPosition(bike.root->transform().rotation().inverse() * Vec3{-1.5f, 0, 0});
    scene.leftTarget = left;
    scene.rightTarget = right;
}

// The boost-end marker: a trigger across the road that rides ahead of the rider at its
// own pace, so a boost (2.4 a frame against 0.9) catches it after about 100 frames. The
// boost closes 1.5 a frame on it, and under the gun's slow motion (time scale 0.5) the
// physics steps come only every two or three frames: a trigger a metre deep was passed
// between two steps and the boost never ended, leaving the rivals behind for the rest of
// the run. Deep enough for any slow motion the game uses. Its near face is where the
// rider's bike meets it after gaining `kBoostGain` on the marker's pace, so the bikes the
// boost's end puts that far ahead ride level with the rider.
constexpr float kBoostMarkerDepth = 12.0f;
constexpr float kBoostMarkerNearFace = -2.6f;  // local z: a boost then gains 150.0 (measured)
GameObject* boostEndMarker(World& w, const PlayerBikeRig& bike) {
    GameObject* m = w.create(kr::names::kPlayerTarget);
    m->transform().setPosition({kRiderStartX, 0, kRiderStartZ + opponentMovement::kBoostMarkerAhead});
    auto* box = m->addComponent<BoxCollider>();
    box->setTrigger(true);
    box->setSize({kRoadRight - kRoadLeft, 4, kBoostMarkerDepth});
    box->setCenter({(kRoadLeft + kRoadRight) / 2 - kRiderStartX, 2, kBoostMarkerNearFace + kBoostMarkerDepth / 2});
    wire(*m->addComponent<targetMove>(), bike);
    return m;
}

// Six rivals in two columns; see rival_bike.h for the lanes and where each waits.
void rivals(World& w, const PlayerBikeRig& bike, const EndlessRiderScene& scene, GameObject* playerTarget) {
    RivalColumns cols = buildRivalColumns(w, bike.root->transform().position());
    const RivalAnchors anchorsOf{scene.leftTarget, scene.rightTarget};
    for (int side = 0; side < 2; ++side) {
        for (const RivalBikeRig& rig : side == 0 ? cols.left : cols.right) {
            if (rig.kind == RivalKind::Fat) {
                wire(*rig.rider->getComponent<controls>(), rig);
                wire(*rig.rider->getComponent<attackedByOthers>(), rig, anchorsOf);
                wire(*rig.root->getComponent<fatguyTranslate>(), rig);
            } else {
                wire(*rig.rider->getComponent<Opponentendless>(), rig, bike.bike);
                wire(*rig.rider->getComponent<endlessAttack>(), rig, anchorsOf, bike.bike);
                wire(*rig.root->getComponent<endlessTranslate>(), rig, bike.bike);
            }
        }
    }
    GameObject* keeper = w.create("opponentMovement");
    wire(*keeper->addComponent<opponentMovement>(), cols, bike, {scene.leftTarget, scene.rightTarget, playerTarget});
    Transform* home = bike.root->transform().find("leftTargetHome");
    wire(*scene.leftTarget->addComponent<playerCrashMove>(), cols, bike, home ? &home->gameObject() : nullptr);
}

// The floating "+50" and checkpoint texts: yellow, bold, big enough to read at speed.
GameObject* scorePopTemplate(World& w) {
    GameObject* t = w.createTemplate("scorePop");
    auto* text = t->addComponent<TextMesh>();
    text->text = "+50";
    text->fontSize = 14;
    text->color = {1, 0.85f, 0.1f, 1};
    text->bold = true;
    t->transform().setRotation(Quat::identity());  // faces down the road, toward the chase camera
    return t;
}

// Sky, sun and fog. The fog closes in well before a piece's far end, so the road seems
// endless and pieces laid 1240 ahead appear out of the haze.
void sceneLook(World& w) {
    SceneLook look;
    look.fog = true;
    look.fogColor = {0.72f, 0.8f, 0.9f, 1};
    look.sky = look.fogColor;
    look.fogStart = 60;
    look.fogEnd = 420;
    look.ambient = {0.42f, 0.44f, 0.5f, 1};
    renderSettings().set(look);
    GameObject* sun = w.create("Directional Light");
    sun->transform().setRotation(Quat::euler(50, -30, 0));
    sun->addComponent<Light>()->intensity = 1.1f;
}

// The chase camera: 6 m behind a point 3 m over the bike, pitched down, so the rider, the
// rivals either side and the road ahead all show; the gun view takes it over for a burst.
void mainCamera(GameObject& camera, const PlayerBikeRig& bike) {
    auto* c = camera.addComponent<Camera>();
    c->fieldOfView = 60;
    c->farClip = 500;  // beyond the fog's end
    c->clear = ClearMode::Sky;
    auto* chase = camera.addComponent<MotorCamera>();
    chase->target = bike.bike;
    chase->player = bike.bike;
    chase->distance = 6;
    // Where following puts it from the first frame on, so the countdown shows the same view.
    Quat view = Quat::euler(chase::kPitch, chase::kFixedYaw, 0);
    Vec3 pivot = bike.bike->transform().position() + Vec3{0, chase::kPivotHeight, 0};
    camera.transform().setPositionAndRotation(pivot + view * Vec3{0, 0, -1} * chase->distance, view);
}

// The light rider's parts of the scene; the heavy scenes bring their own.
void wireLightRider(World& w, const PlayerBikeRig& bike, EndlessRiderScene& scene) {
    bike.bike->getComponent<turn>()->player = bike.bike;  // the whole bike leans into the turn
    buildGunTemplates(w, scene, false);
    scene.skipPanel = buildSkipPanel(w, bike.bike->name());
    wire(*bike.bike->getComponent<endlessmodeControl>(), bike, scene);
    wire(*bike.root->getComponent<playerTranslate>(), bike);
    addWeapon(w, *bike.pistol, {scene.camera, bike.bike});
    addWeapon(w, *bike.pistol2, {scene.camera, bike.bike}, true);
    for (const auto& probe : {bike.punchProbe, bike.kickProbe})
        wire(*probe->getComponent<scoreOnAttack>(), bike, scene.scorePop);
}

GamePanel* lightControls(World& w, const PlayerBikeRig& bike) {
    return buildGamePanel(w, bike.bike->getComponent<turn>(), bike.bike->name());
}

const EndlessRiderKit& lightKit() {
    static const EndlessRiderKit kit{buildPlayerBike, sceneLook, mainCamera, wireLightRider, lightControls, nullptr};
    return kit;
}

}  // namespace

// How the numbers fit. Steering: the bike sits in "PlayerRoot" turned 177.5 degrees, so
// `turn`'s own-axis steps move along world x with own -x = world +x, and its road edges
// 0.3 / 5.5 (world x) keep the bike on the asphalt (-0.6..6.4, three lanes), while the root
// keeps its own +z along the road for the forward movers (playerTranslate, 0.9 a frame).
// Road: pieces 1240 long centred on slots -2743.88, -1503.88 and -263.88 (the streamer
// lays 976.12 at start) cover z from the start on. The rider starts at z -1018 (endless
// distance 0, lane centre x 2.9) on the piece at -1503.88: the time-mode gate (976.12 -
// 1000 = -23.88, on the piece at -263.88) is 994 m ahead, about 18 s at 0.9 m a frame of
// the 50 s clock; the endless gate (976.12 - 55 = 921.12) stands on the first copy.
void buildEndlessScene(Engine& e, bool objective, const EndlessRiderKit& kit) {
    World& w = e.world();
    if (PhysicsWorld* ph = findPhysics()) ph->setLayerCollision(kPlayerLayer, kPlayerAttackLayer, false);
    if (Audio* a = findAudio()) sounds::registerEndlessSounds(*a);
    textures::registerEndlessTextures(resources());
    textures::registerSkinTextures(resources());  // the garage's paint, also when a run starts directly
    kit.look(w);

    GameObject* camera = w.create(kr::names::kMainCamera);
    camera->setTag(kr::tags::kMainCamera);

    PlayerBikeRig bike = kit.prefab(w);
    kit.camera(*camera, bike);

    EndlessRiderScene scene;
    scene.camera = camera;
    anchors(w, scene, bike);
    scene.scorePop = scorePopTemplate(w);
    kit.wireRider(w, bike, scene);
    rivals(w, bike, scene, boostEndMarker(w, bike));

    EndlessRoad road = buildEndlessRoad(w);
    if (kit.road) kit.road(road);
    wire(*bike.bike->getComponent<trackEndless>(), bike, road, scene.scorePop);

    // ---- traffic ----
    // Cars and obstacles ahead of the rider; "knockout" keeps its copies as modelled, so cars only.
    TrafficRig traffic = buildTraffic(w, !objective);
    wire(*traffic.manager->getComponent<TrafficManager>(), traffic, bike, camera);
    if (objective && missionPairsCars(kr::store().getInt(kr::keys::kMission))) pairCars(traffic);
    for (const Ref<GameObject>& t : traffic.templates()) wire(*t->getComponent<hideit>(), scene.scorePop);
    // ---- end traffic ----

    // Boost canisters every 7 s, 200 ahead; health crosses every 5 s, 150 ahead.
    wire(buildPickups(w), bike.bike);

    // The hold-button and attack panel shows when the countdown ends.
    GamePanel* gp = kit.controls(w, bike);

    GameObject* countdown = w.create("arrow");
    wire(*countdown->addComponent<handleArrow>(), gp);
    countdown->addComponent<AudioSource>()->playOnAwake = false;  // the countdown beeps play on it

    // ---- HUD and result panels ----
    textures::registerHudTextures(resources());
    GameObject* graphics = w.create(kr::names::kGraphics);
    wire(*graphics->addComponent<endlessmodeGraphics>(), buildResultPanels(w), gp);
    buildHealthBar(w, bike.bike);
    // ---- end HUD ----
    if (objective) wire(*graphics->addComponent<MissionSet>(), bike, buildMissionGate(w));

    // Time-mode clock warnings and checkpoint badges; it draws only in a time run.
    auto* stats = graphics->addComponent<statsDisplay>();
    std::string* tex[5] = {&stats->tex1, &stats->tex2, &stats->tex3, &stats->tex4, &stats->tex5};
    for (int i = 0; i < 5; ++i) *tex[i] = textures::kTimeBadges[i];
    stats->player = bike.bike;
}

void buildEndlessMode(Engine& e) { buildEndlessScene(e, false, lightKit()); }
void buildKnockout(Engine& e) { buildEndlessScene(e, true, lightKit()); }

}  // namespace kr::scenes
