/*
 * Drives a real endless scene for tests: it boots the game's engine, loads a scene by its
 * catalogue name, runs frames and feeds in touches as a player would. A test loads first, since
 * the lookups of the bike, rider and controls search the world that the load built. It then
 * usually runs out the countdown before it presses controls or stages contacts. Nothing moves
 * between calls: input and position changes take effect only as frames are run.
 */
#include "game/scenes/endless_scene_fixture.h"

#include "displays/handleArrow.h"
#include "endless/endless_seat.h"
#include "endless/playerTranslate.h"
#include "game/fixtures/game_modules.h"
#include "platform/anim/animation.h"
#include "platform/input/input.h"
#include "platform/physics/box_collider.h"
#include "platform/physics/rigidbody.h"
#include "platform/ui/ui.h"
#include "state/object_names.h"

namespace kr::test {

void EndlessSceneTest::SetUp() {
    EngineTest::SetUp();
    // Borrowed from the engine just set up, so a test that calls TearDown and SetUp midway gets a
    // fresh pointer here.
    ads_ = &useGameEngine(engine_);
}

void EndlessSceneTest::load(const std::string& scene) {
    int i = eng().scenes().indexOf(scene);
    // A failed ASSERT leaves only this function; the calling test runs on unless it checks for
    // fatal failures itself.
    ASSERT_GE(i, 0) << scene;
    eng().scenes().loadNow(i);
    ASSERT_NE(bike(), nullptr) << "no rider bike in " << scene;
}

void EndlessSceneTest::load(int levels, const std::string& scene) {
    st().setInt("levels", levels);
    load(scene);
}

bool EndlessSceneTest::runCountdown() {
    // 600 frames at 60 a second make the 10 s limit. If the flag is already set, no frame is run.
    for (int n = 0; n < 600 && !handleArrow::start; ++n) frames(1);
    return handleArrow::start;
}

void EndlessSceneTest::waitOutCountdown() {
    ASSERT_TRUE(runCountdown()) << "the countdown did not end within 10 s";
    ASSERT_TRUE(endless::seat().startGame);
}

void EndlessSceneTest::press(int finger, const std::string& control) {
    std::optional<Vec2> c = ui(eng()).elementCentre(control);
    ASSERT_TRUE(c.has_value()) << control << " is not on screen";
    // GUI y grows downwards and finger y upwards, so y is flipped: on a screen 720 high, a centre
    // at y 100 is pressed at 620.
    input(eng()).pressFinger(finger, {c->x, static_cast<float>(eng().screen().height()) - c->y});
}

void EndlessSceneTest::press(int finger, Vec2 gui) {
    input(eng()).pressFinger(finger, {gui.x, static_cast<float>(eng().screen().height()) - gui.y});
}

void EndlessSceneTest::moveTo(int finger, Vec2 gui) {
    input(eng()).moveFinger(finger, {gui.x, static_cast<float>(eng().screen().height()) - gui.y});
}

void EndlessSceneTest::release(int finger) { input(eng()).releaseFinger(finger); }

void EndlessSceneTest::tap(const std::string& control) {
    // Finger 7 keeps a tap apart from a steering button held by another finger, such as 1.
    press(7, control);
    frames(2);
    release(7);
    frames(2);  // the click lands in the release frame's UI step; the next frame acts on it
}

void EndlessSceneTest::holdStill() {
    GameObject* root = world().findAny("PlayerRoot");
    KR_CHECK(root && root->getComponent<playerTranslate>(), "no rider root with its mover");
    // Only the mover is switched off; the root stays active, so the bike on it can still steer and
    // attack.
    root->getComponent<playerTranslate>()->setEnabled(false);
    withoutRivals();
}

void EndlessSceneTest::withoutRivals() {
    // Several roots share each name. The loop ends because find skips inactive objects, so each
    // pass yields the next one still active; findAny here would never finish.
    for (const char* name : {"fatguyRoot", "tallguyRoot"})
        while (GameObject* r = world().find(name)) r->setActive(false);
    if (GameObject* keeper = world().find("opponentMovement")) keeper->setActive(false);
}

// The light rider's bike, else the heavy bike's body, named "Player" in the heavy scenes.
GameObject* EndlessSceneTest::bike() {
    if (GameObject* light = world().findAny("Fatguy-on-harley_animated-FBX 1")) return light;
    return world().findAny(names::kPlayer);
}

endlessmodeControl& EndlessSceneTest::rider() {
    GameObject* b = bike();
    KR_CHECK(b && b->getComponent<endlessmodeControl>(), "no endless rider in the scene");
    return *b->getComponent<endlessmodeControl>();
}

Animation& EndlessSceneTest::riderAnim() {
    auto* a = bike()->getComponent<Animation>();
    KR_CHECK(a, "the rider has no animation player");
    return *a;
}

GameObject* EndlessSceneTest::named(const std::string& name) { return world().findAny(name); }

GameObject* EndlessSceneTest::block(const std::string& name, const std::string& tag, Vec3 at, Vec3 size, bool trigger) {
    GameObject* go = world().create(name);
    go->setTag(tag);
    go->transform().setPosition(at);
    auto* rb = go->addComponent<Rigidbody>();
    // Kinematic and without gravity, the box stays where a test puts it.
    rb->setKinematic(true);
    rb->setUseGravity(false);
    auto* box = go->addComponent<BoxCollider>();
    box->setSize(size);
    box->setTrigger(trigger);
    return go;
}

void EndlessSceneTest::touchBike(GameObject& go) {
    // The box goes back to where it stood, so it must start clear of the bike, for example 30
    // units ahead, or the contact would not end.
    Vec3 away = go.transform().position();
    Vec3 p = bike()->transform().position();
    go.transform().setPosition(p + Vec3{0, 0.75f, 0});
    frames(3);
    go.transform().setPosition(away);
    frames(3);
}

}  // namespace kr::test
