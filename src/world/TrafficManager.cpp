/*
 * Runs a spawn timer on the time since the scene loaded. Each frame step refreshes the lap result
 * and the interval, and a due spawn picks a random lane and template, then places the copy by the
 * rules of the active scene. The class-wide gameStatus stops spawning here and is also read by
 * move, so clearing it halts the cars already on the road.
 */
#include "world/TrafficManager.h"

#include "endless/endless_seat.h"
#include "platform/core/log.h"
#include "platform/render/camera.h"
#include "platform/store/progress_store.h"
#include "state/scene_names.h"
#include "state/store_keys.h"

KR_REGISTER_CLASS(TrafficManager) {
    KR_FIELDS(gameStatus, LevelStartTime, mainCamera, Player, car, yAxis, LastNotedTime, range, level, lapclear);
}

// The bounds differ: 24 and 60 already belong to the next band, while 100 still gives 6 and 130
// still gives 4. With steps landing on whole seconds, copies come at 9 and 18, then at 26, as the
// interval has dropped to 8 by then.
float TrafficManager::intervalFor(float t) {
    if (t < 24) return 9;
    if (t < 60) return 8;
    if (t <= 100) return 6;
    if (t <= 130) return 4;
    return 3;
}

// A scene not listed gets the default Placement, whose false `spawns` keeps it free of traffic.
TrafficManager::Placement TrafficManager::placementFor(const std::string& scene) {
    using namespace kr::scenes;
    if (nameIs(scene, kEndlessMode)) return {true, false, true, false};
    if (nameIs(scene, kKnockout) || nameIs(scene, kHeavybikeGameNew)) return {true, true, false, false};
    if (nameIs(scene, kHeavybikeGame)) return {true, true, true, true};
    return {};
}

// Compares the names of copies, suffix included, so a template called plain "block" does not
// match.
bool TrafficManager::isLyingObstacle(const std::string& n) {
    return n == "barrier(Clone)" || n == "cone2(Clone)" || n == "cones(Clone)" || n == "block(Clone)";
}

void TrafficManager::start() {
    LevelStartTime = LastNotedTime = range = 0;
    gameStatus = true;
    level = kr::store().getInt(kr::keys::kLevels);
}

bool TrafficManager::riderWonLap() const {
    if (!Player) return false;
    // Outside the endless scenes the field keeps whatever value it already had.
    if (!kr::scenes::activeIsEndless()) return lapclear;
    const kr::endless::Seat s = kr::endless::seat(Player.get());
    if (s.rider) return s.rider->lapcompleted;
    kr::log::warnOnce("TrafficManager.noRider", "TrafficManager: '" + Player->name() + "' has no endless rider");
    return lapclear;
}

void TrafficManager::frameStep() {
    lapclear = riderWonLap();
    if (!gameStatus) return;
    const float t = static_cast<float>(kr::time::timeSinceLevelLoad());
    LevelStartTime = t;
    range = intervalFor(t);
    if (spawnDue(lapclear, t, LastNotedTime, range)) spawn(t);
}

void TrafficManager::spawn(float t) {
    Placement p = placementFor(kr::activeSceneName());
    if (!p.spawns) return;
    // The random picks below index into both lists, so neither may be empty.
    if (!Player || xAxisLanes.empty() || bike.empty()) {
        kr::log::warnOnce("TrafficManager.unset", "TrafficManager: no player, lanes or templates set; no traffic");
        return;
    }
    float ahead = kFixedAhead;
    if (p.halfFarClip) {
        kr::Camera* cam = mainCamera ? mainCamera->getComponent<kr::Camera>() : nullptr;
        if (!cam) {
            kr::log::warnOnce("TrafficManager.noCamera", "TrafficManager: no camera set; traffic spawns 100 ahead");
        } else {
            ahead = cam->farClip / 2;
        }
    }
    kr::Random& rng = kr::engine().random();
    const float x = xAxisLanes[static_cast<size_t>(rng.range(0, static_cast<int>(xAxisLanes.size())))];
    const kr::Ref<kr::GameObject>& tmpl = bike[static_cast<size_t>(rng.range(0, static_cast<int>(bike.size())))];
    if (!tmpl) {
        kr::log::warnOnce("TrafficManager.nullTemplate", "TrafficManager: an empty template slot; nothing spawned");
        return;
    }
    // Measured from the player's z now: a player at z 250 with the fixed distance gets the copy at
    // 350.
    const float z = Player->transform().position().z + ahead;
    kr::GameObject* copy = kr::instantiate(*tmpl, {x, yAxis, z}, kr::Quat::identity());
    car = copy;
    if (p.obstacleTurn && isLyingObstacle(copy->name())) {
        copy->transform().rotate({270, 0, 0});
        // Only the height changes, from yAxis to kGroundedHeight; the lane and the distance ahead
        // are kept.
        kr::Vec3 at = copy->transform().position();
        copy->transform().setPosition({at.x, kGroundedHeight, at.z});
    }
    if (p.barrelDown && copy->name() == "barrel(Clone)") {
        kr::Vec3 at = copy->transform().position();
        copy->transform().setPosition({at.x, kGroundedHeight, at.z});
    }
    // Reached only once a copy is placed, so a spawn that gave up is tried again on the next frame
    // step.
    LastNotedTime = t;
}
