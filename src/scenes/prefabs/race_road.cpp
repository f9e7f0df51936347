#include "scenes/prefabs/race_road.h"

#include "platform/physics/box_collider.h"
#include "platform/render/mesh_renderer.h"
#include "race/opponentControls.h"
#include "scenes/assets/race_meshes.h"
#include "scenes/prefabs/race_layout.h"
#include "scenes/prefabs/race_parts.h"
#include "scenes/prefabs/race_wreck.h"
#include "state/object_names.h"

namespace kr::scenes {
namespace {

using namespace race;
using namespace race_parts;

GameObject* rail(World& w, const char* name, float x) {
    GameObject* r = w.create(name);
    r->transform().setPosition({x, 0, (kRoadStart + kRoadEnd) / 2});
    auto* box = r->addComponent<BoxCollider>();
    box->setSize({0.2f, 1.2f, kRoadEnd - kRoadStart});
    box->setCenter({0, 0.6f, 0});
    return r;
}

// The wreck's trigger is named as a bike's tail so that the rivals' look-ahead sees it.
GameObject* wreck(World& w, int n, Vec3 at) {
    GameObject* go = w.create("wreck" + std::to_string(n));
    go->transform().setPosition(at);
    draw(go, meshes::wreck());
    GameObject* tail = child(w, go, kr::names::kBackPoint, {0, 0, 0});
    auto* box = tail->addComponent<BoxCollider>();
    box->setTrigger(true);
    box->setSize({1.2f, 1.6f, 3.6f});
    box->setCenter({0, 0.8f, 0});
    tail->addComponent<raceWreck>();
    return go;
}

}  // namespace

RaceRoad buildRaceRoad(World& w, const RaceLook& look, bool clearStartLane) {
    RaceRoad out;
    GameObject* surface = w.create("raceRoad");
    auto* r = surface->addComponent<MeshRenderer>(meshes::raceRoad(look));
    r->material.unlit = true;  // vertex-coloured: the largest surface on screen stays cheap
    r->castShadows = false;
    out.surface = surface;

    out.railLeft = rail(w, opponentControls::kRoadLeftSide, kRailLeft);
    out.railRight = rail(w, opponentControls::kRoadRightSide, kRailRight);

    // A wreck every 150 m from 300 m on, stepping across the lanes. Where the rider cannot
    // steer only the outer lanes hold wrecks, so blows that shove the rider a lane aside
    // never throw it into one; with steering the first wreck in the rider's lane lies
    // 600 m on, 7 s into the race.
    int n = 0;
    for (float z = 300; z < kFinishZ - 100; z += 150, ++n) {
        int lane = (n * 3 + 1) % 5;
        if (clearStartLane) lane = n % 2 ? 4 : 0;
        else if (kLanes[lane] == kStartLane && z < 600) lane = (lane + 1) % 5;
        out.wrecks.push_back(wreck(w, n, {kLanes[lane], 0, z}));
    }

    GameObject* finish = w.create(kr::names::kLapComplete);
    finish->layer = kFinishLayer;
    finish->transform().setPosition({0, 0, kFinishZ});
    draw(finish, meshes::finishArch());
    auto* line = finish->addComponent<BoxCollider>();
    line->setTrigger(true);
    line->setSize({kRoadRight - kRoadLeft, 6, 1});
    line->setCenter({(kRoadLeft + kRoadRight) / 2, 3, 0});
    out.finish = finish;
    return out;
}

}  // namespace kr::scenes
