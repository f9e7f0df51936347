/*
 * Runs an endless scene for a test and gives it hands: screen controls pressed by name, and tagged
 * blocks that can be brought into contact with the bike. SetUp must come first, then load, then
 * beginRun, since the helpers look things up in the loaded world. Store values that the scene
 * reads have to be set between SetUp and load.
 */
#include "game/scenes/endless_scene_fixture.h"

#include "displays/handleArrow.h"
#include "game/fixtures/endless_scene_run.h"
#include "game/fixtures/game_modules.h"
#include "state/object_names.h"
#include "platform/ads/ads.h"
#include "platform/input/input.h"
#include "platform/anim/animation.h"
#include "platform/physics/box_collider.h"
#include "platform/physics/physics_world.h"
#include "platform/physics/rigidbody.h"
#include "platform/render/media_modules.h"
#include "platform/ui/ui.h"
#include "scenes/catalogue.h"

namespace kr::test {

void EndlessSceneTest::SetUp() {
    EngineTest::SetUp();
    // As the game sets itself up: input first, the media models, then the rest.
    ads_ = &installGameModules(eng());
}

void EndlessSceneTest::load(const std::string& scene) {
    int i = eng().scenes().indexOf(scene);
    ASSERT_GE(i, 0) << scene;
    eng().scenes().loadNow(i);
    ASSERT_NE(bike(), nullptr) << "no rider bike in " << scene;
}

// Waits up to 600 frames, which is 10 s at 60 a second. Running out of frames does not stop the
// loop with an error; the two assertions after it report that.
void EndlessSceneTest::waitOutCountdown() {
    for (int i = 0; i < 600 && !endlessmodeControl::startGame; ++i) frames(1);
    ASSERT_TRUE(handleArrow::start) << "the countdown did not end within 10 s";
    ASSERT_TRUE(endlessmodeControl::startGame);
}

void EndlessSceneTest::beginRun() { waitOutCountdown(); }

// The control has to be on screen, or the assertion ends this call with no finger down. The centre
// comes in GUI coordinates from the top, so y is flipped for input: 600 on a 720-high screen
// becomes 120.
void EndlessSceneTest::press(int finger, const std::string& control) {
    std::optional<Vec2> c = ui(eng()).elementCentre(control);
    ASSERT_TRUE(c.has_value()) << control << " is not on screen";
    input(eng()).pressFinger(finger, {c->x, static_cast<float>(eng().screen().height()) - c->y});
}

void EndlessSceneTest::release(int finger) { input(eng()).releaseFinger(finger); }

// Finger 7 is kept apart from the finger 1 that steering tests hold.
void EndlessSceneTest::tap(const std::string& control) {
    press(7, control);
    frames(2);
    release(7);
    frames(2);  // the click lands in the release frame's UI step; the next frame acts on it
}

void EndlessSceneTest::holdStill() { holdRiderStill(world()); }
void EndlessSceneTest::withoutRivals() { clearRivals(world()); }

GameObject* EndlessSceneTest::bike() { return world().findAny("Fatguy-on-harley_animated-FBX 1"); }

endlessmodeControl& EndlessSceneTest::rider() {
    GameObject* b = bike();
    KR_CHECK(b && b->getComponent<endlessmodeControl>(), "no endless rider in the scene");
    return *b->getComponent<endlessmodeControl>();
}

// Reads the bike unchecked, so a scene must be loaded.
Animation& EndlessSceneTest::riderAnim() {
    auto* a = bike()->getComponent<Animation>();
    KR_CHECK(a, "the rider has no animation player");
    return *a;
}

GameObject* EndlessSceneTest::named(const std::string& name) { return world().findAny(name); }

// Being kinematic and free of gravity, the block stays where it is put, and a hit does not push it
// away.
GameObject* EndlessSceneTest::block(const std::string& name, const std::string& tag, Vec3 at, Vec3 size,
                                    bool trigger) {
    GameObject* go = world().create(name);
    go->setTag(tag);
    go->transform().setPosition(at);
    auto* rb = go->addComponent<Rigidbody>();
    rb->setKinematic(true);
    rb->setUseGravity(false);
    auto* box = go->addComponent<BoxCollider>();
    box->setSize(size);
    box->setTrigger(trigger);
    return go;
}

// The block must start clear of the bike, or no new contact begins; the tests park it 30 ahead.
// The bike's position is read once, so the block does not follow a bike that rides on during the
// three frames. Afterwards it returns to its old place, and three more frames let the contact end
// before another call.
void EndlessSceneTest::touchBike(GameObject& go) {
    Vec3 away = go.transform().position();
    Vec3 p = bike()->transform().position();
    go.transform().setPosition(p + Vec3{0, 0.75f, 0});
    frames(3);
    go.transform().setPosition(away);
    frames(3);
}

}  // namespace kr::test
