/*
 * Moves a traffic car in fixed steps per frame, in bands set by the shared checkpoint count, once
 * the riding gate lets it. The gate joins the rider's state, the HUD mode and TrafficManager's
 * gameStatus. After moving, the car looks ahead and removes a hurdle it finds.
 */
#include "world/move.h"

#include <string>

#include "endless/endless_seat.h"
#include "endless/endlessmodeGraphics.h"
#include "endless/trackEndless.h"
#include "platform/core/log.h"
#include "platform/physics/physics_world.h"
#include "state/object_names.h"
#include "state/run_states.h"
#include "state/scene_names.h"
#include "world/TrafficManager.h"

KR_REGISTER_CLASS(move) { KR_FIELDS(player, cube, movingLeft, movingRight); }

bool move::mayMove(bool dead, bool crashed, bool running, const std::string& hud) {
    return !dead && !crashed && running && hud == kr::runstate::kIdle;
}

// Between the two limits x shifts by 0.05 a step. At the left limit the flags swap before the
// second test, so the same call already steps right and returns 0.05; at the right limit the left
// test has passed, so that call returns 0.
float move::weaveStep(float x, bool& left, bool& right) {
    float step = 0;
    if (left) {
        if (x > kWeaveLeft) {
            step -= kWeaveStep;
        } else {
            left = false;
            right = true;
        }
    }
    if (right) {
        if (x < kWeaveRight) {
            step += kWeaveStep;
        } else {
            right = false;
            left = true;
        }
    }
    return step;
}

void move::start() {
    // weaveStep needs one direction set, or the car would never begin to weave.
    movingLeft = true;
    player = kr::findWithTag(kr::tags::kPlayer);
    if (!player) kr::log::warnOnce("move.noPlayer", "move: no object tagged Player; traffic stands still");
}

bool move::riderLetsMove() const {
    using namespace kr::scenes;
    if (!player) return false;
    const std::string& hud = endlessmodeGraphics::gameMode;
    const std::string& scene = kr::activeSceneName();
    // Traffic drives only in the endless scenes, under whichever rider the scene seats.
    if (!nameContains(scene, kEndlessMode) && !nameIs(scene, kKnockout) && !nameContains(scene, kHeavybikeGame))
        return false;
    const kr::endless::Seat s = kr::endless::seat(player.get());
    // The rider is tested first because its crash flag is read through the pointer.
    return s.rider && mayMove(s.isdead, s.rider->crash, TrafficManager::gameStatus, hud);
}

void move::frameStep() {
    if (!riderLetsMove()) return;
    kr::Transform& t = transform();
    if (trackEndless::checkPoints >= 2) t.translate({0, 0, kCheckpointStep});
    // Adds to the step above: 0.4 at two checkpoints, 0.8 from three on.
    if (trackEndless::checkPoints >= 3) {
        t.translate({0, 0, kCheckpointStep});
        float side = weaveStep(t.position().x, movingLeft, movingRight);
        if (side != 0) t.translate({side, 0, 0});
    }
    clearAhead();
}

void move::clearAhead() {
    if (!cube) return;
    kr::PhysicsWorld* ph = kr::findPhysics();
    if (!ph) return;
    kr::RaycastHit hit;
    // The ray reports one hit within 12 units along world forward, whichever way the car is
    // turned.
    if (!ph->raycast(cube->transform().position(), kr::Vec3::forward(), hit, kLookAhead)) return;
    // A substring match, so a longer tag that contains the hurdle tag counts as well.
    if (hit.gameObject && hit.gameObject->tag().find(kr::tags::kHurdle) != std::string::npos)
        kr::destroy(hit.gameObject);
}
