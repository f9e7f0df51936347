// The scenery movers and effects on a small fixture: conveyors and drifts in their own
// axes at their speeds, the frame-locked spinner, the showcase riders' wheels and clips,
// the wheel-collider drive, the self-destroyer and the start-up sound.
#include <gtest/gtest.h>

#include <cmath>

#include "frontend/MainMenuScript.h"
#include "platform/anim/animation.h"
#include "platform/audio/audio.h"
#include "platform/audio/audio_source.h"
#include "platform/audio/synth.h"
#include "platform/physics/physics_world.h"
#include "platform/physics/rigidbody.h"
#include "platform/physics/wheel_collider.h"
#include "platform/render/media_modules.h"
#include "support/harness.h"
#include "world/BgTranslate.h"
#include "world/RocksMove.h"
#include "world/destroy.h"
#include "world/rotate.h"
#include "world/run.h"
#include "world/runing.h"
#include "world/soundPlay.h"
#include "world/trackMove.h"
#include "world/tracktranslate.h"
#include "world/wheelcolliderss.h"

namespace kr::test {
namespace {

// Each test hangs one or two scenery components on bare objects, runs a known number of frames and
// compares the resulting transforms, clips, sounds or lifetime with figures worked out by hand.
// The fixture adds media modules, physics and a short tone to the engine harness, since the
// components are tested with animations, audio sources, rigid bodies and wheel colliders. The sums
// take a frame as 1/60 s of game time at time scale 1, so a changed frame rate would break nearly
// all the expected numbers.
class SceneryTest : public EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        installMediaModules(eng());
        eng().addModule(std::make_unique<PhysicsWorld>());
        audio(eng()).registerClip(synth::tone("hum", 220, 0.3f));
    }
    // An object turned 90 degrees about y, so own axes differ from the world's.
    GameObject* turned(const std::string& name) {
        // After this turn own +x points along world -z and own +z along world +x, so a mover that
        // used world axes would end up in the wrong place.
        GameObject* go = world().create(name);
        go->transform().setRotation(Quat::euler(0, 90, 0));
        return go;
    }
    // Looping keeps the clip from running out by itself, so a later isPlaying check reflects what
    // the components did. The single key is there only to give the clip content.
    ClipPtr loop(const std::string& name) {
        auto c = makeClip(name, 1.0f, WrapMode::Loop);
        c->key("x", 0, {});
        return c;
    }
};

TEST_F(SceneryTest, ConveyorsAndDriftsMoveAlongTheirOwnAxesPerSecondOfGameTime) {
    struct Row {
        const char* what;
        // A plain function pointer, which the captureless lambdas below convert to. Their explicit
        // Component* return type is required: a deduced trackMove* would not match this signature.
        Component* (*add)(GameObject&);
        Vec3 ownPerSecond;
    };
    const Row table[] = {
        {"trackMove", [](GameObject& g) -> Component* { return g.addComponent<trackMove>(); }, {15, 0, 0}},
        {"tracktranslate", [](GameObject& g) -> Component* { return g.addComponent<tracktranslate>(); }, {0, 0, -15}},
        {"BgTranslate", [](GameObject& g) -> Component* { return g.addComponent<BgTranslate>(); }, {0, 0, -8}},
        {"RocksMove", [](GameObject& g) -> Component* { return g.addComponent<RocksMove>(); }, {0, 0, -4}},
    };
    for (const Row& row : table) {
        GameObject* go = turned(row.what);
        row.add(*go);
    }
    // The start-up frame is run before the positions are noted, so only the 120 frames after it
    // count.
    frames(1);
    std::vector<Vec3> from;
    for (const Row& row : table) from.push_back(world().find(row.what)->transform().position());
    frames(60);
    time::setTimeScale(0.5f);
    frames(60);  // half a second more of game time
    for (size_t i = 0; i < std::size(table); ++i) {
        GameObject* go = world().find(table[i].what);
        Vec3 moved = go->transform().position() - from[i];
        // 60 frames at scale 1 and 60 at 0.5 make 1.5 s, so trackMove's 15 a second comes to 22.5
        // units along its own x.
        Vec3 expected = go->transform().rotation() * table[i].ownPerSecond * 1.5f;
        EXPECT_LT(distance(moved, expected), 1e-3f) << table[i].what;
    }
}

TEST_F(SceneryTest, TheSpinnerTurnsAFixedAngleEachFrameWhateverTheTimeScale) {
    GameObject* go = world().create("spinner");
    go->addComponent<rotate>();
    frames(1);
    time::setTimeScale(0.25f);
    frames(100);
    // One frame at full speed and 100 at a quarter give 101 equal steps, 20.2 degrees. A spin
    // scaled by game time would reach only about 5.2.
    EXPECT_NEAR(go->transform().localEulerAngles().z, 0.2f * 101, 1e-2f);
}

TEST_F(SceneryTest, ShowcaseRidersLoopTheirClipSpinTheirWheelsAndMirrorWhenAsked) {
    for (bool y : {false, true}) {
        SCOPED_TRACE(y ? "runing" : "run");
        GameObject* go = world().create(y ? "rider2" : "rider1");
        auto* anim = go->addComponent<Animation>();
        // With automatic play off, race1 can be running only because the rider component started
        // it.
        anim->playAutomatically = false;
        anim->addClip(loop("race1"));
        anim->addClip(loop("idle"));
        GameObject* fl = world().create("fl", go);
        GameObject* rl = world().create("rl", go);
        if (y) {
            auto* r = go->addComponent<runing>();
            r->race1 = "race1";
            r->wheelFL = fl;
            r->wheelRL = rl;
        } else {
            auto* r = go->addComponent<run>();
            r->race1 = "race1";
            r->xScale = true;
            r->wheelFL = fl;
            r->wheelRL = rl;
        }
        go->transform().setLocalScale({1.5f, 1, 1});
        frames(1);
        EXPECT_TRUE(anim->isPlaying("race1"));
        anim->play("idle");  // something else takes over: the next step starts race1 again
        frames(1);
        EXPECT_TRUE(anim->isPlaying("race1"));
        EXPECT_FALSE(anim->isPlaying("idle"));
        // Two frames have passed, so a mirror that flipped the sign every frame would be back at
        // +1.5 here.
        EXPECT_FLOAT_EQ(go->transform().localScale().x, y ? 1.5f : -1.5f);
        // 2 frames so far; 10 more: 12 frames of wheel spin at 1000 or 700 degrees a second.
        frames(10);
        // 12 frames are 0.2 s: 200 degrees for run, 140 for runing.
        const float deg = (y ? 700.0f : 1000.0f) * 12.0f / 60.0f;
        for (GameObject* w : {fl, rl}) {
            Quat expected = Quat::angleAxis(deg, y ? Vec3::up() : Vec3::forward());
            // Comparing a rotated off-axis vector avoids the ambiguity of Euler angles and of a
            // quaternion and its negative, which are the same rotation.
            Vec3 probe{0.3f, 0.5f, 0.7f};
            EXPECT_LT(distance(w->transform().localRotation() * probe, expected * probe), 1e-3f) << w->name();
        }
    }
}

TEST_F(SceneryTest, TheWheelColliderBikeStartsGentlyThenDrivesSteadily) {
    GameObject* go = world().create("showBike");
    go->addComponent<Rigidbody>();
    GameObject* back = world().create("backWheel", go);
    auto* wc = back->addComponent<WheelCollider>();
    GameObject* model = world().create("wheelModel", go);
    auto* anim = go->addComponent<Animation>();
    anim->playAutomatically = false;
    anim->addClip(loop("race"));
    auto* d = go->addComponent<wheelcolliderss>();
    d->BackLeftWheel = back;
    d->wheel = model;
    d->race = "race";
    eng().runFrame();
    // start set 13 x dt, then the first frame step 500 x dt.
    EXPECT_NEAR(wc->motorTorque, 500.0f / 60.0f, 1e-3f);
    EXPECT_TRUE(anim->isPlaying("race"));
    frames(5);
    // Six frames in all, counting the one before the torque check: 1000 x 6 / 60 = 100 degrees.
    EXPECT_NEAR(std::abs(model->transform().localEulerAngles().z - std::fmod(1000.0f * 6 / 60, 360.0f)), 0, 1e-2f);
}

TEST_F(SceneryTest, TheSelfDestroyerGoesThreeSecondsOfGameTimeAfterItStarts) {
    Ref<GameObject> go = world().create("debris");
    // The leading :: picks the global component type, whatever else named destroy is visible from
    // the enclosing namespaces or the fixture.
    go->addComponent<::destroy>();
    frames(1);
    time::setTimeScale(0.5f);
    frames(5 * 60);  // 2.5 s of game time
    EXPECT_TRUE(go);
    // 61 frames at half speed add just over 0.5 s, which takes the total past 3 s.
    frames(61);
    EXPECT_FALSE(go);
}

TEST_F(SceneryTest, TheStartUpSoundPlaysUnlessTheHelpIsUp) {
    for (bool help : {false, true}) {
        MainMenuScript::helpbool = help;
        GameObject* go = world().create(help ? "quiet" : "loud");
        auto* src = go->addComponent<AudioSource>();
        src->clip = audio(eng()).clip("hum");
        // Otherwise the source could start by itself and hide what soundPlay decides.
        src->playOnAwake = false;
        go->addComponent<soundPlay>();
        frames(1);
        EXPECT_EQ(src->isPlaying(), !help) << (help ? "help up" : "help down");
    }
    world().create("mute")->addComponent<soundPlay>();
    // The flag is static and outlives this test, so it must not stay true for later ones. It is
    // cleared before the frames run so that the object without a source is tried with the help
    // down.
    MainMenuScript::helpbool = false;
    frames(2);
    // Two frames ran, so a count of one also shows that the message is not repeated each frame.
    EXPECT_EQ(logCount("no audio source"), 1);
}

}  // namespace
}  // namespace kr::test
