// The light-bike endless scenes as built: the rig and what draws and sounds, the
// countdown into the run, steering by the hold buttons within the road, the attack and
// skip controls, skins, and the numbers the streamer, the rider and the road share.
#include <gtest/gtest.h>

#include <ostream>
#include <string>

#include "displays/MissionSet.h"
#include "displays/statsDisplay.h"
#include "endless/endlessmodeGraphics.h"
#include "endless/trackEndless.h"
#include "game/scenes/endless_scene_fixture.h"
#include "platform/audio/audio.h"
#include "platform/audio/audio_source.h"
#include "platform/physics/collider.h"
#include "platform/physics/physics_world.h"
#include "platform/physics/rigidbody.h"
#include "platform/render/camera.h"
#include "platform/render/light.h"
#include "platform/render/mesh_renderer.h"
#include "platform/render/render_settings.h"
#include "platform/resources/resources.h"
#include "platform/resources/texture_painter.h"
#include "platform/ui/ui.h"
#include "platform/ui/ui_button.h"
#include "race/opponentMovement.h"
#include "race/scoreOnAttack.h"
#include "scenes/prefabs/endless_layout.h"
#include "scenes/prefabs/rival_bike.h"
#include "world/GamePanel.h"
#include "world/turn.h"

namespace kr::test {
namespace {

using E = endlessmodeControl;

class EndlessSceneBuildTest : public EndlessSceneTest {
protected:
    MeshRenderer* renderer(const std::string& name) {
        GameObject* go = named(name);
        return go ? go->getComponent<MeshRenderer>() : nullptr;
    }
    float bikeX() { return bike()->transform().position().x; }
};

// Both light-bike endless scenes, each on a fresh engine.
class EndlessSceneEachTest : public EndlessSceneBuildTest, public ::testing::WithParamInterface<std::string> {};

TEST_P(EndlessSceneEachTest, CarriesTheRiderRigTheRoadAndItsPanels) {
    const std::string& scene = GetParam();
    load(scene);
    frames(1);
    GameObject* b = bike();
    EXPECT_EQ(b->tag(), "Player");
    for (const char* part : {"biker_fat-01", "bike_body"}) {
        Transform* t = b->transform().find(part);
        ASSERT_NE(t, nullptr) << part;
        EXPECT_NE(t->gameObject().getComponent<MeshRenderer>(), nullptr) << part;
    }
    for (const char* probe : {"raycastpunch", "raycastkick"}) {
        EXPECT_EQ(named(probe)->tag(), "PlayerAttack");
        EXPECT_FALSE(named(probe)->getComponent<Collider>()->enabled()) << "armed only during a blow";
    }
    EXPECT_NE(b->getComponent<Rigidbody>(), nullptr);
    EXPECT_NE(b->getComponent<AudioSource>(), nullptr);
    EXPECT_NE(named("raceSound")->getComponent<AudioSource>(), nullptr);
    EXPECT_NE(b->getComponent<turn>(), nullptr);
    EXPECT_NE(b->getComponent<trackEndless>(), nullptr);
    auto* stats = named("graphics")->getComponent<statsDisplay>();
    ASSERT_NE(stats, nullptr);
    EXPECT_EQ(stats->player.get(), b) << "the clock it shows is the streamer's on this bike";
    // What draws: the camera behind and above the rider, looking along the road, the sun, fog.
    Camera* cam = Camera::main();
    ASSERT_NE(cam, nullptr);
    EXPECT_EQ(cam->gameObject().name(), "Main Camera");
    Vec3 c = cam->transform().position(), r = b->transform().position();
    EXPECT_LT(c.z, r.z - 3);
    EXPECT_GT(c.y, r.y + 1.5f);
    EXPECT_GT(cam->transform().forward().z, 0.8f);
    EXPECT_NE(Light::sun(), nullptr);
    EXPECT_TRUE(renderSettings().look().fog);
    EXPECT_NE(renderer("roadSurface"), nullptr);
    // The gate copy the streamer spawned, with its trigger volume.
    GameObject* gate = world().find("TimeFinishTimeMode(Clone)");
    ASSERT_NE(gate, nullptr);
    ASSERT_NE(gate->getComponent<Collider>(), nullptr);
    EXPECT_TRUE(gate->getComponent<Collider>()->isTrigger());
    // Controls wait for the countdown.
    EXPECT_FALSE(named("GamePanel")->activeSelf());
    EXPECT_FALSE(named("skipPanel")->activeSelf());
    EXPECT_EQ(named("graphics")->getComponent<MissionSet>() != nullptr, scene == "knockout");
}

INSTANTIATE_TEST_SUITE_P(Scenes, EndlessSceneEachTest, ::testing::Values("endlessMode", "knockout"),
                         [](const auto& info) { return info.param; });

TEST_F(EndlessSceneBuildTest, CountdownStartsTheRunAndShowsTheControls) {
    load("endlessMode");
    frames(60);
    EXPECT_FALSE(E::startGame);
    waitOutCountdown();
    EXPECT_LT(eng().clock().frameCount(), 5 * 60) << "the countdown takes about 3.6 s";
    frames(1);
    EXPECT_TRUE(named("GamePanel")->activeSelf());
    for (const char* control :
         {"MoveLeftButton", "MoveRightButton", "GunButton", "KickButton", "PunchButton", "StuntButton"})
        EXPECT_TRUE(ui(eng()).elementCentre(control).has_value()) << control;
}

// The steering's road edges only hold the bike on the road because the bike is turned
// to face the road (its own -x along world +x) while the root keeps its own +z on it.
TEST_F(EndlessSceneBuildTest, HoldButtonsSteerAcrossTheRoadAndStopAtItsEdges) {
    load("endlessMode");
    withoutRivals();  // a rival in the outer lane would strike the bike at the road's edge
    beginRun();
    EXPECT_NEAR(bikeX(), scenes::endless::kRiderStartX, 1e-3f);
    struct Case {
        const char* button;
        float sign;
        float edge;
    };
    for (Case c : {Case{"MoveRightButton", 1, turn::kEndlessRight}, Case{"MoveLeftButton", -1, turn::kEndlessLeft}}) {
        SCOPED_TRACE(c.button);
        float x0 = bikeX();
        press(1, c.button);
        frames(6);
        EXPECT_GT((bikeX() - x0) * c.sign, 0.5f) << "held, it moves that way";
        frames(120);
        EXPECT_NEAR(bikeX(), c.edge, 0.25f) << "and stops at the edge";
        release(1);
        frames(2);
        float held = bikeX();
        frames(30);
        EXPECT_NEAR(bikeX(), held, 1e-3f) << "released, it stays";
        // Still over the road: a ray straight down meets a road piece.
        RaycastHit hit;
        ASSERT_TRUE(findPhysics()->raycast(bike()->transform().position() + Vec3{0, 1, 0}, {0, -1, 0}, hit, 5));
        EXPECT_EQ(hit.gameObject->name(), "roadSurface");
    }
}

TEST_F(EndlessSceneBuildTest, AttackControlsCallTheRider) {
    load("endlessMode");
    holdStill();  // riding on, the bike would meet the traffic before the last control
    beginRun();
    seconds(3);
    tap("PunchButton");
    EXPECT_TRUE(rider().isAttacking);
    EXPECT_TRUE(named("raycastpunch")->getComponent<Collider>()->enabled());
    seconds(1.2f);
    tap("KickButton");
    EXPECT_TRUE(named("raycastkick")->getComponent<Collider>()->enabled());
    seconds(1.2f);
    tap("StuntButton");
    EXPECT_TRUE(rider().isStunting);
    seconds(2.5f);
    EXPECT_EQ(E::stuntCount, 1);
    tap("GunButton");
    EXPECT_TRUE(E::camOn);
    EXPECT_FALSE(bike()->getComponent<turn>()->enabled());
}

TEST_F(EndlessSceneBuildTest, SkipButtonOnTheKnockDownPanelAsksForTheVideo) {
    load("endlessMode");
    beginRun();
    rider().attackCount = 2;
    rider().oppoattack = true;
    GameObject* fist =
        block("rivalFist", "attack", bike()->transform().position() + Vec3{0, 0, 30}, {0.4f, 0.4f, 0.4f});
    touchBike(*fist);
    ASSERT_TRUE(rider().crash);
    ASSERT_TRUE(named("skipPanel")->activeSelf());
    tap("SkipButton");
    EXPECT_EQ(adverts().count("TestADShowVideo", "Skip"), 1);
    frames(1);
    EXPECT_FALSE(rider().crash);
    EXPECT_FALSE(named("skipPanel")->activeSelf());
}

TEST_F(EndlessSceneBuildTest, SkinsComeFromTheStoreAndAnUnknownNameLeavesNoTexture) {
    resources(eng()).registerTexture("skinTeal", [](Texture& t) { paint::solid(t, 4, 4, {0, 0.5f, 0.5f, 1}); });
    st().setString("bikerMesh", "skinTeal");
    st().setString("bikeMesh", "noSuchSkin");
    load("endlessMode");
    frames(1);
    EXPECT_EQ(renderer("biker_fat-01")->material.texture, "skinTeal");
    EXPECT_EQ(bike()->transform().find("bike_body")->gameObject().getComponent<MeshRenderer>()->material.texture, "");
}

// What the rules find the rivals by: two columns of three in the starting lanes, each
// rider the first child of its mover's root (the player's controller looks there), named
// for its kind, with a body tagged "Opponent", a striking collider tagged "attack" whose
// name tells the kind, and a health card starting full.
TEST_F(EndlessSceneBuildTest, BothScenesCarrySixRivalsInTwoColumnsAsTheRulesFindThem) {
    for (const char* scene : {"endlessMode", "knockout"}) {
        SCOPED_TRACE(scene);
        TearDown();
        SetUp();
        load(scene);
        frames(1);
        auto* keeper = named("opponentMovement")->getComponent<opponentMovement>();
        ASSERT_NE(keeper, nullptr);
        int fat = 0, tall = 0;
        for (int side = 0; side < 2; ++side) {
            for (const Ref<GameObject>& bike : side == 0 ? keeper->leftBike : keeper->rightBike) {
                ASSERT_TRUE(bike);
                const bool isFat = bike->name() == "opponentFatguy";
                ASSERT_TRUE(isFat || bike->name() == "opponentTallguys") << bike->name();
                (isFat ? fat : tall) += 1;
                EXPECT_EQ(bike->transform().root()->child(0), &bike->transform());
                EXPECT_EQ(bike->transform().position().x, side == 0 ? scenes::kLeftLane : scenes::kRightLane);
                EXPECT_EQ(bike->tag(), "Opponent");
                Transform* strike = bike->transform().find(isFat ? "Fatguy strike" : "Tallguys strike");
                ASSERT_NE(strike, nullptr);
                EXPECT_EQ(strike->gameObject().tag(), "attack");
                EXPECT_NE(strike->gameObject().getComponent<Collider>(), nullptr);
                GameObject& body = isFat ? bike->transform().find("opponent")->gameObject() : *bike.get();
                EXPECT_EQ(body.tag(), "Opponent");
                EXPECT_NE(body.getComponent<Collider>(), nullptr);
                EXPECT_EQ(
                    bike->transform().find("oppHealth")->gameObject().getComponent<MeshRenderer>()->material.texture,
                    "healthFull");
                for (const char* mesh : {isFat ? "biker_fat-01" : "biker-v3", isFat ? "bike_body" : "bike_crb"})
                    EXPECT_NE(bike->transform().find(mesh), nullptr) << mesh;
            }
        }
        EXPECT_EQ(fat, 3);
        EXPECT_EQ(tall, 3);
        EXPECT_NE(named("playerTarget"), nullptr);
        for (const char* probe : {"raycastpunch", "raycastkick"})
            EXPECT_NE(named(probe)->getComponent<scoreOnAttack>(), nullptr) << probe;
    }
}

TEST_F(EndlessSceneBuildTest, SkipFlashesTheRiderAndEndsVisible) {
    load("endlessMode");
    beginRun();
    rider().attackCount = 2;
    rider().oppoattack = true;
    touchBike(*block("rivalFist", "attack", bike()->transform().position() + Vec3{0, 0, 30}, {0.4f, 0.4f, 0.4f}));
    ASSERT_TRUE(rider().crash);
    rider().SikpDown();
    MeshRenderer* body = bike()->transform().find("bike_body")->gameObject().getComponent<MeshRenderer>();
    int hiddenFrames = 0, toggles = 0;
    bool last = body->enabled();
    for (int i = 0; i < 30; ++i) {
        frames(1);
        hiddenFrames += body->enabled() ? 0 : 1;
        toggles += body->enabled() != last ? 1 : 0;
        last = body->enabled();
    }
    // Off, on, off, on, off, each for 0.05 s (3 frames), then on for good.
    EXPECT_EQ(toggles, 6);
    EXPECT_EQ(hiddenFrames, 9);
    EXPECT_TRUE(body->enabled());
    EXPECT_TRUE(renderer("biker_fat-01")->enabled());
}

class EndlessSceneSoundTest : public EndlessSceneBuildTest, public ::testing::WithParamInterface<int> {};

TEST_P(EndlessSceneSoundTest, StartUpSoundThenTheEngineLoopUnlessSoundIsOff) {
    const int off = GetParam();  // the stored "SoundOff" flag
    st().setInt("SoundOff", off);
    load("endlessMode");
    seconds(1.0f);  // soundOn is due 0.8 s in
    auto* own = bike()->getComponent<AudioSource>();
    EXPECT_EQ(own->isPlaying(), off == 0);
    beginRun();
    seconds(3.3f);  // driveSound 3 s into plain riding
    EXPECT_TRUE(named("raceSound")->activeSelf());
    EXPECT_TRUE(named("raceSound")->getComponent<AudioSource>()->isPlaying());
    EXPECT_FALSE(own->isPlaying());
}

INSTANTIATE_TEST_SUITE_P(Sound, EndlessSceneSoundTest, ::testing::Values(0, 1),
                         [](const auto& info) { return info.param ? "SoundOff" : "SoundOn"; });

TEST_F(EndlessSceneBuildTest, StuntPlaysItsSoundOncePerStunt) {
    load("endlessMode");
    beginRun();
    audio(eng()).clearEvents();
    rider().MotouAtk(4);
    frames(1);
    rider().MotouAtk(4);
    frames(1);
    EXPECT_EQ(audio(eng()).playCount("stuntSound"), 1) << "a second request during the stunt is silent";
    seconds(2.5f);
    rider().MotouAtk(4);
    frames(1);
    EXPECT_EQ(audio(eng()).playCount("stuntSound"), 2);
}

// Where the rider starts, the pieces lie and the first gates stand fit one another:
// the rider starts on a piece, the time-mode gate 994 m ahead on the next one, and the
// endless-mode gate in the piece the streamer lays at start.
struct GateCase {
    const char* name;
    int levels;  // the stored "levels": 1 is time mode
    float gateZ;
};
void PrintTo(const GateCase& c, std::ostream* os) { *os << c.name; }

class EndlessSceneGateTest : public EndlessSceneBuildTest, public ::testing::WithParamInterface<GateCase> {};

TEST_P(EndlessSceneGateTest, StartGatesAndPiecesLineUp) {
    const GateCase& c = GetParam();
    st().setInt("levels", c.levels);
    load("endlessMode");
    frames(1);
    GameObject* gate = world().find("TimeFinishTimeMode(Clone)");
    ASSERT_NE(gate, nullptr);
    EXPECT_NEAR(gate->transform().position().z, c.gateZ, 0.01f);
    for (float z : {bike()->transform().position().z, c.gateZ}) {  // beside the bike, in the next lane
        RaycastHit hit;
        ASSERT_TRUE(findPhysics()->raycast({scenes::endless::kRiderStartX - 1.5f, 3, z}, {0, -1, 0}, hit, 10.0f,
                                           kDefaultRaycastLayers, TriggerInteraction::Ignore))
            << "road under z " << z;
        EXPECT_EQ(hit.gameObject->name(), "roadSurface");
    }
    EXPECT_EQ(gate->getComponent<MeshRenderer>()->enabled(), c.levels == 1) << "the gate shows in time mode only";
}

INSTANTIATE_TEST_SUITE_P(Modes, EndlessSceneGateTest,
                         ::testing::Values(GateCase{"TimeMode", 1, -23.88f}, GateCase{"EndlessMode", 0, 921.12f}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace kr::test
