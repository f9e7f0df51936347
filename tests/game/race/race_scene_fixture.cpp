/*
 * Drives a loaded race scene for the tests: it stores the round, loads the scene by name, runs
 * frames until the countdown ends, then moves bikes and sends finger events. Objects are looked up
 * by name on every call, so no pointer is kept across a reload. Most helpers dereference what they
 * find, so load must have succeeded first. Rivals are placed relative to the rider, and touches
 * are given in GUI coordinates and flipped for the input module.
 */
#include "game/race/race_scene_fixture.h"

#include <algorithm>

#include "displays/handleArrow.h"
#include "game/fixtures/game_modules.h"
#include "platform/ads/ads.h"
#include "platform/anim/animation.h"
#include "platform/gui/gui.h"
#include "platform/input/input.h"
#include "platform/physics/physics_world.h"
#include "platform/physics/rigidbody.h"
#include "platform/render/media_modules.h"
#include "platform/ui/ui.h"
#include "scenes/catalogue.h"

namespace kr::test {

void RaceSceneTest::SetUp() {
    EngineTest::SetUp();
    ads = &useGameEngine(engine_);
}

void RaceSceneTest::load(const std::string& scene, int round) {
    // The scene reads the round while it loads, so it has to be stored beforehand.
    st().setInt("KnockOutLevel", round);
    int i = eng().scenes().indexOf(scene);
    ASSERT_GE(i, 0) << scene;
    eng().scenes().loadNow(i);
    ASSERT_NE(bike(), nullptr) << "no rider bike in " << scene;
}

bool RaceSceneTest::runCountdown() {
    // 600 frames are 10 seconds at 60 a second; a race already started costs none.
    for (int n = 0; n < 600 && !PlayerControl::startGame; ++n) frames(1);
    return handleArrow::start && PlayerControl::startGame;
}

GameObject* RaceSceneTest::bike() { return world().findAny("Fatguy-on-harley_animated-FBX 1"); }

PlayerControl& RaceSceneTest::rider() {
    auto* pc = bike()->getComponent<PlayerControl>();
    KR_CHECK(pc, "no PlayerControl on the bike");
    return *pc;
}

Rigidbody& RaceSceneTest::bikeBody() { return *bike()->getComponent<Rigidbody>(); }

float RaceSceneTest::speedFigure() { return 1.5f * bikeBody().velocity().magnitude(); }

GameObject* RaceSceneTest::rivalObject(int k) { return world().findAny("opponent" + std::to_string(k)); }

opponentControls& RaceSceneTest::rival(int k) {
    GameObject* go = rivalObject(k);
    KR_CHECK(go && go->getComponent<opponentControls>(), "no such rival");
    return *go->getComponent<opponentControls>();
}

Rigidbody& RaceSceneTest::body(int k) { return *rivalObject(k)->getComponent<Rigidbody>(); }

Vec3 RaceSceneTest::riderPos() { return bike()->transform().position(); }

bool RaceSceneTest::playing(int k, const std::string& clip) {
    return rivalObject(k)->getComponent<Animation>()->isPlaying(clip);
}

void RaceSceneTest::place(int k, float dx, float dz) {
    const Vec3 p = riderPos();
    rivalObject(k)->transform().setPosition({p.x + dx, p.y, p.z + dz});
    // Matching velocity keeps the gap from closing or opening at once.
    body(k).setVelocity(bikeBody().velocity());
}

// A keep of 0 matches no rival, so every active one is moved. Rival 3, for instance, lands 4 left
// and 460 ahead; the 20-unit spacing keeps them apart.
void RaceSceneTest::clearOthers(int keep) {
    for (int k = 1; k <= 5; ++k)
        if (k != keep && rivalObject(k)->activeSelf())
            place(k, k % 2 ? -4.0f : 4.0f, 400.0f + 20.0f * static_cast<float>(k));
}

// Unlike place, this sets absolute lanes, keeps each rival's own height and velocity, and moves
// inactive rivals too.
void RaceSceneTest::placeRivals(float dz) {
    for (int k = 1; k <= 5; ++k) {
        GameObject* r = rivalObject(k);
        Vec3 p = r->transform().position();
        r->transform().setPosition({k % 2 ? -2.0f : 6.0f, p.y, bike()->transform().position().z + dz});
    }
}

void RaceSceneTest::rideTo(float z) {
    Vec3 p = bike()->transform().position();
    bike()->transform().setPosition({p.x, p.y, z});
}

bool RaceSceneTest::drawnText(const std::string& text) {
    const DrawList& l = gui(eng()).drawList();
    return std::any_of(l.begin(), l.end(), [&](const DrawEntry& d) { return d.text == text; });
}

void RaceSceneTest::cruiseBeside(const std::string& scene, int k, float dx, float dz) {
    load(scene);
    ASSERT_TRUE(runCountdown());
    // The whole field is cleared before the cruise; rival k is brought back only afterwards, so
    // nothing disturbs the rider meanwhile.
    rideClearOfTheField(9);
    place(k, dx, dz);
    frames(2);
}

attackedScript& RaceSceneTest::receiver(int k) { return *rivalObject(k)->getComponent<attackedScript>(); }

void RaceSceneTest::press(int finger, Vec2 gui) {
    // Input counts y from the bottom: on a 720-high screen, GUI y 624 becomes 96.
    input(eng()).pressFinger(finger, {gui.x, static_cast<float>(eng().screen().height()) - gui.y});
}

void RaceSceneTest::moveTo(int finger, Vec2 gui) {
    input(eng()).moveFinger(finger, {gui.x, static_cast<float>(eng().screen().height()) - gui.y});
}

void RaceSceneTest::release(int finger) { input(eng()).releaseFinger(finger); }

void RaceSceneTest::tapRect(const kr::state::ScreenRect& r, int holdFrames) {
    press(5, centre(r));
    frames(holdFrames);
    release(5);
    // Gives the game frames in which to notice the lift.
    frames(2);
}

}  // namespace kr::test
