#include "scenes/heavy_race_scenes.h"

#include <string>

#include "displays/Common.h"
#include "displays/graphicsStyle.h"
#include "platform/audio/audio_source.h"
#include "platform/physics/physics_world.h"
#include "race/attacked.h"
#include "race/collision.h"
#include "race/opponentControl.h"
#include "race/opponentTranslate.h"
#include "race/score.h"
#include "race/tallguyControls.h"
#include "race/tallguyboost.h"
#include "scenes/assets/race_meshes.h"
#include "scenes/prefabs/heavy_race_bike.h"
#include "scenes/prefabs/heavy_race_rival.h"
#include "scenes/prefabs/race_layout.h"
#include "scenes/prefabs/race_position_number.h"
#include "scenes/prefabs/race_ramps.h"
#include "scenes/prefabs/race_result_panels.h"
#include "scenes/prefabs/race_wrecks.h"
#include "scenes/race_scenes.h"
#include "scenes/wiring/Common_wiring.h"
#include "scenes/wiring/graphicsStyle_wiring.h"
#include "scenes/wiring/opponentControl_wiring.h"
#include "scenes/wiring/positionss_wiring.h"
#include "scenes/wiring/score_wiring.h"
#include "scenes/wiring/tallguyControls_wiring.h"
#include "scenes/wiring/tallguyboost_wiring.h"
#include "scenes/wiring/translate_wiring.h"
#include "world/translate.h"

namespace kr::scenes {
namespace {

using namespace race;

constexpr float kWreckClear = 30.0f;  // metres a wreck keeps from a ramp's section
constexpr float kOffRoadX = 40.0f;    // beyond the rails, where nobody rides

void heavyLayers(World&) {
    if (PhysicsWorld* ph = findPhysics()) {
        ph->setLayerCollision(kPlayerLayer, kPlayerAttackLayer, false);
        ph->setLayerCollision(kTailLayer, kPlayerAttackLayer, false);
        ph->setLayerCollision(kTailLayer, kFinishLayer, false);
        // The probes reach into the finish and the ramps' volumes only while a blow plays,
        // and the line or a ramp is one entry per bike.
        ph->setLayerCollision(kPlayerAttackLayer, kFinishLayer, false);
        ph->setLayerCollision(kRivalTailLayer, kPlayerAttackLayer, false);
        ph->setLayerCollision(kRivalTailLayer, kFinishLayer, false);
        // The steering holds the rider's body between the road's edges, past a wreck in an
        // outer lane and over the rail; a rail it pressed into would stop it dead on the
        // end face of the next stretch's rail.
        ph->setLayerCollision(kPlayerLayer, kRailLayer, false);
    }
}

// The ramps, and the light races' wrecks in every lane (both heavy races steer), none on a
// ramp's section: one that would lie there lies off the road instead, out in the scenery.
void heavyObstacles(World& w, float finishZ) {
    const std::vector<RampSection> ramps = buildRaceRamps(w, finishZ, kFinishLayer);
    for (const Ref<GameObject>& wreck : buildRaceWrecks(w, finishZ, false)) {
        Vec3 at = wreck->transform().position();
        for (const RampSection& r : ramps)
            if (at.z > r.footZ - kWreckClear && at.z < r.end->transform().position().z + kWreckClear) at.x = kOffRoadX;
        wreck->transform().setPosition(at);
    }
}

RaceRiders heavyRiders(World& w, const RaceLook& look, bool boostMeter) {
    HeavyRaceBikeRig bike = buildHeavyRaceBike(w, {kStartLane, kRideHeight, 0});
    GameObject* body = bike.bike.bike.get();
    wire(*body->getComponent<tallguyControls>(), bike);
    wire(*body->getComponent<collision>(), bike);
    wire(*bike.bike.root->getComponent<translate>(), bike.bike);
    for (const auto& probe : {bike.bike.punchProbe, bike.bike.kickProbe})
        wire(*probe->getComponent<score>(), bike.bike, {});
    if (boostMeter) wire(*body->addComponent<tallguyboost>());

    RaceRiders out{bike.bike.bike, {}};
    for (int k = 0; k < 5; ++k) {
        HeavyRaceRivalRig r = buildHeavyRaceRival(w, "opponent" + std::to_string(k + 1),
                                                  {kGrid[k].lane, kRideHeight, kGrid[k].z}, look.rivalPaint[k]);
        wire(*r.rival->getComponent<opponentControl>(), r, bike);
        wire(*r.rival->getComponent<attacked>(), r, bike);
        wire(*r.root->getComponent<opponentTranslate>(), r);
        out.rivals.push_back(r.rival);
    }
    wire(*body->getComponent<Common>(), out.player, out.rivals);
    return out;
}

void heavyNumbers(World& w, const std::vector<Ref<GameObject>>& riders) {
    for (const auto& r : riders) buildHeavyPositionNumber(w, r.get());
    wirePositioningTexts(riders, riders.front());
}

// The follow camera, seeing beyond the fog's end.
void heavyCamera(GameObject& camera, const RaceRiders& riders) {
    PlayerBikeRig followed;
    followed.bike = riders.player;
    placeFollowCamera(camera, followed, 600);
}

void heavyHud(World& w, GameObject& graphics, int) {
    graphics.addComponent<AudioSource>()->playOnAwake = false;  // the death sound's one-shot
    wire(*graphics.addComponent<graphicsStyle>(), buildRacePanels(w, kHeavyRaceHud));
}

RaceRiderKit heavyKit(bool city) {
    RaceRiderKit kit;
    kit.prepare = heavyLayers;
    kit.obstacles = heavyObstacles;
    kit.riders = [city](World& w, const RaceLook& look) { return heavyRiders(w, look, city); };
    kit.positionNumbers = heavyNumbers;
    kit.camera = heavyCamera;
    kit.hud = heavyHud;
    return kit;
}

}  // namespace

void buildHeavyBike(Engine& e) { buildRaceLevel(e, desertLook(), heavyKit(false)); }
void buildHeavyBikeEnvoirment(Engine& e) { buildRaceLevel(e, cityLook(), heavyKit(true)); }

}  // namespace kr::scenes
