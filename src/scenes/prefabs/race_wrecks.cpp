#include "scenes/prefabs/race_wrecks.h"

#include <string>

#include "platform/physics/box_collider.h"
#include "scenes/assets/race_meshes.h"
#include "scenes/prefabs/race_layout.h"
#include "scenes/prefabs/race_parts.h"
#include "scenes/prefabs/race_wreck.h"
#include "state/object_names.h"

namespace kr::scenes {
namespace {

using namespace race;
using namespace race_parts;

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

std::vector<Ref<GameObject>> buildRaceWrecks(World& w, float finishZ, bool clearStartLane) {
    std::vector<Ref<GameObject>> out;
    // A wreck every 150 m from 300 m on, stepping across the lanes. Where the rider cannot
    // steer only the outer lanes hold wrecks, so blows that shove the rider a lane aside
    // never throw it into one; with steering the first wreck in the rider's lane lies
    // 600 m on, 7 s into the race. None lies past the finish, where the winner coasts.
    int n = 0;
    for (float z = 300; z < finishZ - 100; z += 150, ++n) {
        int lane = (n * 3 + 1) % 5;
        if (clearStartLane)
            lane = n % 2 ? 4 : 0;
        else if (kLanes[lane] == kStartLane && z < 600)
            lane = (lane + 1) % 5;
        out.push_back(wreck(w, n, {kLanes[lane], 0, z}));
    }
    return out;
}

}  // namespace kr::scenes
