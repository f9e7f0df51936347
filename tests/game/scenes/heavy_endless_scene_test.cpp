// The heavy bike's endless scenes "heavybikeGame" and "heavybikeGameNew" as the game
// builds them: the heavy rig where its components look for its parts, upright on the road,
// the scene's own content, and the ride once the countdown has started it: translate
// carries it forward, tilt steers it, limitation leans it, the follow camera keeps up.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>

#include "displays/MissionSet.h"
#include "endless/endlessTallguyControl.h"
#include "endless/endlessmodeControl.h"
#include "endless/endlessmodeGraphics.h"
#include "endless/trackEndless.h"
#include "game/scenes/endless_scene_fixture.h"
#include "platform/anim/animation.h"
#include "platform/gui/gui.h"
#include "platform/input/input.h"
#include "platform/physics/box_collider.h"
#include "platform/render/render_frame.h"
#include "platform/render/render_settings.h"
#include "race/playerHealthBar.h"
#include "race/score.h"
#include "race/tallguyboost.h"
#include "scenes/assets/clip_lengths.h"
#include "state/control_names.h"
#include "state/object_names.h"
#include "state/run_states.h"
#include "state/scene_names.h"
#include "world/MotorCamera.h"
#include "world/TrafficManager.h"
#include "world/camFollow.h"
#include "world/limitation.h"
#include "world/translate.h"

namespace kr {
namespace {

// Measures the straight-line gap between the two points, so the 1e-4 bound covers all three axes
// together. A miss is recorded without stopping the test, and the message gives the value found.
void expectNear(Vec3 got, Vec3 want, const std::string& what) {
    EXPECT_LT((got - want).magnitude(), 1e-4f) << what << ": " << got.x << " " << got.y << " " << got.z;
}

// One fixture serves two kinds of test. The TEST_P cases take their scene name from GetParam(),
// while the TEST_F cases must name their scenes themselves, because GetParam() may only be called
// inside a parameterised test.
class HeavySceneTest : public test::EndlessSceneTest, public ::testing::WithParamInterface<const char*> {
protected:
    // Runs one frame after the load and before the bike is looked up. The ASSERT only leaves this
    // helper: on failure the calling test still carries on to its next line.
    void loadHeavy(const std::string& scene) {
        eng().scenes().loadNow(eng().scenes().indexOf(scene));
        frames(1);
        ASSERT_NE(body(), nullptr) << "no heavy bike in " << scene;
    }
    // Looks the bike up by tag on each call instead of caching it, so it finds the current scene's
    // bike after a reload. Pointers and references taken before a load must not be used after it.
    GameObject* body() { return world().findWithTag(tags::kPlayer); }
    // Dereferences both the body and its parent unchecked, so call it only after loadHeavy has
    // found a bike.
    GameObject* root() { return &body()->transform().parent()->gameObject(); }
    Transform& part(const char* name) {
        Transform* t = body()->transform().find(name);
        KR_CHECK(t, "the heavy bike has no such part");
        return *t;
    }
    // Steps one frame at a time and stops as soon as the static startGame flag is set, giving up
    // after 600 frames. If the flag is already true on entry, no frame runs at all.
    void countdown() {
        for (int i = 0; i < 600 && !endlessTallguyControl::startGame; ++i) frames(1);
        ASSERT_TRUE(endlessTallguyControl::startGame) << "the countdown did not start the heavy rider";
    }
    // Counts exact texture matches in the current draw list. After changing any state that affects
    // drawing, run a frame first, or the count describes the earlier picture.
    int drawnWith(const std::string& texture) {
        const DrawList& l = gui(eng()).drawList();
        return static_cast<int>(
            std::count_if(l.begin(), l.end(), [&](const DrawEntry& d) { return d.texture == texture; }));
    }
};

TEST_P(HeavySceneTest, TheHeavyRigIsUprightOnTheRoadWithEveryPartWhereItsComponentsLook) {
    loadHeavy(GetParam());
    GameObject& p = *body();
    EXPECT_EQ(p.name(), names::kPlayer);
    EXPECT_NE(p.getComponent<endlessTallguyControl>(), nullptr);
    EXPECT_EQ(p.getComponent<endlessmodeControl>(), nullptr);
    EXPECT_NE(p.getComponent<limitation>(), nullptr);
    EXPECT_NE(p.getComponent<trackEndless>(), nullptr);
    ASSERT_NE(root()->getComponent<translate>(), nullptr);
    EXPECT_EQ(root()->getComponent<translate>()->childplayer.get(), &p);

    // translate moves the root along its own -x and steers along its own y.
    const Quat r = root()->transform().rotation();
    // Two axes are enough to pin the whole rotation. With own x along world -z and own y along
    // world -x, their cross product puts own z along world +y, so the root's z axis points up.
    expectNear(r * Vec3{-1, 0, 0}, {0, 0, 1}, "root's own -x is the road ahead");
    expectNear(r * Vec3{0, 1, 0}, {-1, 0, 0}, "root's own y points left");
    EXPECT_NEAR(p.transform().localEulerAngles().z, 90, 1e-3f) << "camFollow's heading";
    // Every model and anchor stands upright (but for the bike's rest lean of 1.8 degrees)
    // and faces down the road.
    for (const char* name : {names::kBikerV3, names::kBikeCrb, "foot", "raycastpunch", "raycastkick", "bikerShadow",
                             "camTarget", "ragdoll"}) {
        // Turning a unit axis and reading one component gives the cosine of its tilt. The 1.8
        // degree rest lean gives about 0.9995 and passes; the 0.999 bound is reached at roughly
        // 2.6 degrees.
        const Quat q = part(name).rotation();
        EXPECT_GT((q * Vec3{0, 1, 0}).y, 0.999f) << name << " stands up";
        EXPECT_GT((q * Vec3{0, 0, 1}).z, 0.999f) << name << " faces ahead";
    }
    EXPECT_GT(part(names::kBikerV3).position().y, part(names::kBikeCrb).position().y + 0.5f)
        << "the rider sits on the bike";

    for (const char* probe : {"raycastpunch", "raycastkick"}) {
        GameObject& g = part(probe).gameObject();
        EXPECT_EQ(g.tag(), tags::kPlayerAttack) << probe;
        EXPECT_FALSE(g.getComponent<BoxCollider>()->enabled()) << probe << " is armed only by a blow";
        ASSERT_NE(g.getComponent<score>(), nullptr) << probe;
        EXPECT_EQ(g.getComponent<score>()->player.get(), &p) << probe;
    }
    auto* anim = p.getComponent<Animation>();
    ASSERT_NE(anim, nullptr);
    // The clip table is the reference here: each entry must exist on the rider under its name and
    // last as long as the table says.
    for (const scenes::clips::ClipDef& c : scenes::clips::tallRiderClips()) {
        ASSERT_TRUE(anim->hasClip(c.name)) << c.name;
        EXPECT_FLOAT_EQ(anim->clip(c.name)->length(), c.length) << c.name;
    }
    // Every clip the rider plays: its named ones and the start-up its riding test waits out.
    const endlessTallguyControl& ctl = *p.getComponent<endlessTallguyControl>();
    // Reads the names from the component's own fields, so a clip name changed on the controller is
    // checked without editing this list. A newly added clip field has to be added here by hand.
    for (const std::string* clip : {&ctl.idle, &ctl.race, &ctl.oneWheeling, &ctl.death, &ctl.survive, &ctl.punch,
                                    &ctl.boostanim, &ctl.kick, &ctl.unstable, &ctl.stunt1, &ctl.stunt2, &ctl.stunt3})
        EXPECT_TRUE(anim->hasClip(*clip)) << "no clip \"" << *clip << "\"";
    EXPECT_TRUE(anim->hasClip(scenes::clips::kStartBike));
}

TEST_P(HeavySceneTest, TheSceneCarriesTheHeavyFollowCameraTheEndlessHudAndItsOwnDusk) {
    const std::string scene = GetParam();
    // Splits the expectations between the two scenes. The objective scene must have MissionSet and
    // no tallguyboost, the endless one the reverse; comparing presence with this flag checks both
    // directions.
    const bool objective = scene == scenes::kHeavybikeGameNew;
    loadHeavy(scene);
    GameObject* cam = world().find(names::kMainCamera);
    ASSERT_NE(cam, nullptr);
    ASSERT_NE(cam->getComponent<camFollow>(), nullptr);
    EXPECT_EQ(cam->getComponent<camFollow>()->target.get(), body());
    EXPECT_EQ(cam->getComponent<MotorCamera>(), nullptr);
    GameObject* graphics = world().find(names::kGraphics);
    ASSERT_NE(graphics, nullptr);
    EXPECT_NE(graphics->getComponent<endlessmodeGraphics>(), nullptr);
    EXPECT_EQ(graphics->getComponent<MissionSet>() != nullptr, objective);
    EXPECT_EQ(body()->getComponent<tallguyboost>() != nullptr, !objective) << "the boost button is the endless scene's";
    EXPECT_NE(world().findObjectOfType<playerHealthBar>(), nullptr);
    EXPECT_NE(world().findObjectOfType<TrafficManager>(), nullptr);
    // Copied now because the load further down replaces the scene, and the look is read again
    // afterwards for comparison.
    const Color heavyFog = eng().module<RenderSettings>().look().fogColor;

    // The home point of the left rival anchor is one lane to the road's left, as on the light bike.
    Transform* home = root()->transform().find("leftTargetHome");
    ASSERT_NE(home, nullptr);
    expectNear(home->position() - root()->transform().position(), {-1.5f, 0, 0}, "leftTargetHome");

    // Each heavy scene is compared with the light scene of its own kind: the objective one with
    // knockout, the endless one with endless mode.
    eng().scenes().loadNow(eng().scenes().indexOf(objective ? scenes::kKnockout : scenes::kEndlessMode));
    frames(1);
    EXPECT_FALSE(eng().module<RenderSettings>().look().fogColor == heavyFog) << "the heavy runs have their own sky";
}

TEST_P(HeavySceneTest, OnceTheCountdownEndsTheBikeRidesForwardTiltSteersAndLeansAndTheCameraKeepsUp) {
    loadHeavy(GetParam());
    countdown();
    const Vec3 start = body()->transform().position();
    GameObject* cam = world().find(names::kMainCamera);
    const float gap = start.z - cam->transform().position().z;
    frames(60);
    const Vec3 later = body()->transform().position();
    // 60 frames at 0.9 m make 54 m. The 0.5 m tolerance is less than one frame's ride, so a single
    // frame lost or ridden twice fails.
    EXPECT_NEAR(later.z - start.z, 0.9f * 60, 0.5f) << "0.9 m a frame";
    EXPECT_NEAR(later.x, start.x, 1e-3f) << "no tilt, no drift";
    EXPECT_NEAR(later.z - cam->transform().position().z, gap, 1.0f) << "the camera follows, a frame behind at most";

    input(eng()).setAcceleration({0.5f, 0, 0});  // the phone tilted to the right
    frames(30);
    EXPECT_GT(body()->transform().position().x, later.x + 1.0f) << "tilted right, the bike moves right";
    // A lean to the wrong side fails one of the two bounds, whether the angle reads as negative or
    // as just under 360.
    const float lean = body()->transform().localEulerAngles().x;
    EXPECT_GT(lean, 5.0f);
    EXPECT_LE(lean, 10.0f);
    // Level the phone again before the buttons are tried, so that the right tilt does not mix with
    // the left press.
    input(eng()).setAcceleration({});

    // The steering hold buttons (the keys and pad press them too) steer it as a tilt does,
    // and stand clear of the rider's punch and kick areas.
    Input& in = input(eng());
    ASSERT_NE(in.controlRect(scenes::kMoveLeftButton), nullptr) << "the countdown shows the hold buttons";
    const float W = static_cast<float>(eng().screen().width()), H = static_cast<float>(eng().screen().height());
    const endlessTallguyControl::Areas a = endlessTallguyControl::areasFor(W, H);
    for (const char* name : {scenes::kMoveLeftButton, scenes::kMoveRightButton})
        for (const Rect& area : {a.punchPressed, a.kickPressed, a.stuntPressed, a.firePressed})
            EXPECT_FALSE(area.contains(in.controlRect(name)->center())) << name;
    const float from = body()->transform().position().x;
    press(5, scenes::kMoveLeftButton);
    frames(30);
    // Must carry the same number as the press above, or the button stays held. The two frames that
    // follow let the release take effect before the resting position is read.
    release(5);
    frames(2);
    EXPECT_LT(body()->transform().position().x, from - 1.0f) << "held left, the bike moves left";
    EXPECT_FALSE(body()->getComponent<endlessTallguyControl>()->isAttacking) << "steering threw no blow";
    const float stopped = body()->transform().position().x;
    frames(10);
    EXPECT_NEAR(body()->transform().position().x, stopped, 1e-3f) << "let go, it rides straight";
    // A hold of 300 frames is ten times the earlier tilt, long enough to reach the edge. The bike
    // must then rest between x 0.1 and 0.5 instead of drifting on.
    input(eng()).setAcceleration({-0.5f, 0, 0});
    frames(300);
    EXPECT_NEAR(body()->transform().position().x, 0.3f, 0.2f) << "held at the road's left edge";
}

// The tall rider's poses are made for the light rig and turned into the heavy one's frames:
// a sign or an axis lost on the way would lift the wrong wheel or throw the rider sideways.
TEST_F(HeavySceneTest, TheTallRidersStuntsLiftTheRightWheelAndCarryTheRiderUpWithTheBike) {
    struct Case {
        const char* clip;
        int frames;    // into the clip, where the pose is held
        bool frontUp;  // a wheelie; else a stoppie
    };
    const Case cases[] = {{scenes::clips::kOneWheeling, 60, true},
                          {scenes::clips::kStunt2, 90, true},
                          {scenes::clips::kStunt3, 72, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.clip);
        // Reloading for each case starts every clip from the rest pose. It has to come before the
        // part lookups, whose references belong to the loaded scene.
        loadHeavy(scenes::kHeavybikeGame);
        Transform& bike = part(names::kBikeCrb);
        Transform& rider = part(names::kBikerV3);
        // Taken before the clip plays, as the baseline for the rise and sideways checks below.
        const Vec3 riderAtRest = posedWorldMatrix(rider).transformPoint({0, 0, 0});
        ASSERT_TRUE(body()->getComponent<Animation>()->play(c.clip));
        frames(c.frames);
        const Mat4 m = posedWorldMatrix(bike);
        // Two points 0.36 up and 0.85 ahead of and behind the bike's origin, 1.7 apart in its own
        // frame. A height difference of 0.3 between them therefore needs a pitch of about 10
        // degrees.
        const Vec3 front = m.transformPoint({0, 0.36f, 0.85f}), rear = m.transformPoint({0, 0.36f, -0.85f});
        EXPECT_GT(c.frontUp ? front.y - rear.y : rear.y - front.y, 0.3f) << front.y << " " << rear.y;
        // Height alone would also accept a bike turned back to front; this keeps the front point
        // ahead of the rear one.
        EXPECT_GT(front.z, rear.z) << "still pointing down the road";
        EXPECT_NEAR(front.x, rear.x, 0.05f) << "no sideways twist";
        const Vec3 riderNow = posedWorldMatrix(rider).transformPoint({0, 0, 0});
        EXPECT_GT(riderNow.y, riderAtRest.y + 0.2f) << "the rider rises with the bike";
        EXPECT_NEAR(riderNow.x, riderAtRest.x, 0.05f);
    }
}

// Runs each TEST_P of the fixture once per scene name. The TEST_F cases are not multiplied by it.
INSTANTIATE_TEST_SUITE_P(BothScenes, HeavySceneTest,
                         ::testing::Values(scenes::kHeavybikeGame, scenes::kHeavybikeGameNew));

TEST_F(HeavySceneTest, TheTallRidersBoostButtonShowsInTheEndlessRunOnly) {
    for (const char* scene : {scenes::kHeavybikeGame, scenes::kHeavybikeGameNew}) {
        SCOPED_TRACE(scene);
        loadHeavy(scene);
        countdown();
        frames(2);
        // Wraps the name in std::string so the text is compared, not two pointers. The count must
        // be exactly 1, so a button drawn twice fails too.
        EXPECT_EQ(drawnWith("boostMeter0"), std::string(scene) == scenes::kHeavybikeGame ? 1 : 0);
        endlessmodeGraphics::gameMode = runstate::kPause;
        frames(1);
        EXPECT_EQ(drawnWith("boostMeter0"), 0) << "hidden while paused";
        endlessmodeGraphics::gameMode = runstate::kIdle;
        // Both values are static, so they are put back before the next scene's pass. With
        // startGame still true, countdown() would return without running a frame.
        endlessTallguyControl::startGame = false;
    }
}

}  // namespace
}  // namespace kr
