// The boost meter of "sceneNewEnv", the endless boost and health pickups, the health
// image and the in-world pick-up button, on small fixtures in scenes named as the game's
// (the riders are present for their fields only).
#include <gtest/gtest.h>

#include <functional>

#include "endless/endlessmodeControl.h"
#include "endless/endlessmodeGraphics.h"
#include "platform/input/input.h"
#include "platform/physics/box_collider.h"
#include "platform/physics/physics_world.h"
#include "platform/physics/rigidbody.h"
#include "platform/render/camera.h"
#include "platform/ui/ui.h"
#include "platform/ui/ui_image.h"
#include "race/PlayerControl.h"
#include "race/boostControl.h"
#include "race/booster.h"
#include "race/boostercollision.h"
#include "race/opponentMovement.h"
#include "race/pickUpButton.h"
#include "race/pickupcollision.h"
#include "race/playerHealthBar.h"
#include "race/playerHealthPick.h"
#include "state/object_names.h"
#include "state/run_states.h"
#include "support/harness.h"

namespace kr::test {
namespace {

// Checks the ride's boost and pickup components by placing a few objects in a one-scene engine,
// stepping frames and reading public fields. The base fixture installs input, both GUIs and
// physics; each derived fixture then builds its objects through scene(), whose lambda fills the
// raw pointers the tests use. Since the rider components are disabled, a test sets their flags by
// hand and reads back what the meter or a pickup wrote to them. Time is counted in frames, 60 to
// the second, so the order of moves, presses and frames() calls is part of what each test checks.
class PickupTest : public EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        installUi(eng());  // input, immediate GUI (the meter and the health image draw), retained UI
        // The derived fixtures build their scenes after this returns, so physics is in place
        // before their colliders and bodies are created.
        eng().addModule(std::make_unique<PhysicsWorld>());
    }
    // The build list is replaced by this one scene, which is why index 0 loads it. The name
    // matters, as some components act differently by scene. `build` is captured by value because
    // the list keeps the lambda after this call ends. One frame has already run when it returns,
    // and a second call replaces the scene, so pointers into the old one must be filled again.
    void scene(const std::string& name, std::function<void(World&)> build) {
        eng().scenes().setBuildList({{name, [build](Engine& e) { build(e.world()); }, {}}});
        eng().scenes().loadNow(0);
        frames(1);
    }
    Input& input() { return eng().module<Input>(); }
};

// ---- boost meter ----

class BoostMeterTest : public PickupTest {
protected:
    void SetUp() override {
        PickupTest::SetUp();
        scene("sceneNewEnv", [this](World& w) {
            GameObject* bike = w.create(names::kPlayerBike);
            rider = bike->addComponent<PlayerControl>();
            rider->setEnabled(false);  // its fields only
            flameA = w.create("flameA");
            flameB = w.create("flameB");
            rider->shiftParticle = flameA;
            rider->shiftParticle2 = flameB;
            meter = bike->addComponent<boostControl>();
            meter->boostempty = "boostempty";
            // The meter has ten separate string fields instead of an array; the pointers let the
            // loop fill them in order, so i = 0 gives boost1 the name "boost1" and i = 9 gives
            // boost10 "boost10".
            std::string* pics[] = {&meter->boost1, &meter->boost2, &meter->boost3, &meter->boost4, &meter->boost5,
                                   &meter->boost6, &meter->boost7, &meter->boost8, &meter->boost9, &meter->boost10};
            for (int i = 0; i < 10; ++i) *pics[i] = "boost" + std::to_string(i + 1);
            meter->booststyle.normal.background = "boostempty";
        });
        // Set after scene(), so the load and the first frame are over and cannot overwrite it.
        PlayerControl::startGame = true;
    }
    // The meter sits on the bike, so moving its transform moves the bike. This is a jump followed
    // by a single frame: the meter sees the end position and nothing in between, which is how a
    // test can pass over a mark without charging.
    void rideTo(float z) {
        meter->transform().setPosition({0, 0, z});
        frames(1);
    }
    // A finger on the boost button (GUI rectangles are top-left, touches bottom-left).
    Vec2 onButton() {
        // The rectangle is read at the moment of the call. Its centre is turned over for the
        // touch: on a screen 720 high, a centre 640 from the top becomes y = 80.
        Rect r = meter->boostRect;
        return {r.x + r.width / 2, static_cast<float>(eng().screen().height()) - (r.y + r.height / 2)};
    }
    PlayerControl* rider = nullptr;
    boostControl* meter = nullptr;
    GameObject* flameA = nullptr;
    GameObject* flameB = nullptr;
};

TEST_F(BoostMeterTest, ChargesAtEachMarkAndStopsAtTen) {
    rideTo(99);
    EXPECT_EQ(meter->level(), 0);
    rideTo(100);
    EXPECT_EQ(meter->level(), 1) << "first mark 100 from the start";
    // 105 is still inside the 10 m window of the mark at 100, so this also shows that one mark
    // charges only once.
    rideTo(105);
    EXPECT_EQ(meter->level(), 1) << "the next mark is 150 further";
    rideTo(200);
    EXPECT_EQ(meter->level(), 1);
    rideTo(255);
    EXPECT_EQ(meter->level(), 2) << "inside the 10 m window after the mark";
    // The charge at 255 came from the mark at 100 + 150 = 250, whose window runs to 260. The jump
    // to 500 lands far beyond the window of the mark after it.
    rideTo(500);
    EXPECT_EQ(meter->level(), 2) << "a mark passed outside its window does not charge";
    meter->setLevel(10);
    // The mark is moved to where the bike goes next, so a charge is due there and only the limit
    // of ten can hold it back.
    meter->boostDistance = 600;
    rideTo(600);
    EXPECT_EQ(meter->level(), 10);
}

TEST_F(BoostMeterTest, HoldingSpendsOneChargeASecondThenEmptiesAfterAQuarterSecond) {
    meter->setLevel(2);
    input().pressFinger(1, onButton());
    frames(2);
    EXPECT_TRUE(meter->startboost);
    EXPECT_FALSE(rider->boostbool) << "boosting starts at the next one-second tick";
    // With the two frames above this makes 62, just over one second: the first charge goes, 2 to
    // 1. Sixty more make 122 and the second goes, 1 to 0.
    frames(60);
    EXPECT_TRUE(rider->boostbool);
    EXPECT_EQ(meter->level(), 1);
    frames(60);
    EXPECT_EQ(meter->level(), 0);
    EXPECT_TRUE(rider->boostbool) << "the last charge boosts a quarter second more";
    // 16 frames are 0.267 s, just past the quarter second that the last charge still gives.
    frames(16);
    EXPECT_FALSE(rider->boostbool);
    EXPECT_FALSE(meter->startboost);
    float z = meter->transform().position().z;
    EXPECT_FLOAT_EQ(meter->boostDistance, z + 150);
}

TEST_F(BoostMeterTest, HeldButtonDoesNotChargeAndAnEmptyMeterDoesNothing) {
    input().pressFinger(1, onButton());
    frames(3);
    EXPECT_FALSE(meter->startboost) << "empty meter";
    EXPECT_FALSE(rider->boostbool);
    // The finger is still down from the empty try, so the boost starts without a new press once
    // there is something to spend.
    meter->setLevel(3);
    frames(2);
    ASSERT_TRUE(meter->startboost);
    // Mark and bike are brought together at 50, where a meter that is not spending would charge.
    // The check is "at most 3" because a held button may lower the level; only a rise would be
    // wrong.
    meter->boostDistance = 50;
    rideTo(50);
    EXPECT_LE(meter->level(), 3) << "no charge while spending";
}

// The other thumb is busy elsewhere in two-thumb play: its press and its lift leave the
// held boost alone; lifting the finger on the button stops it and rearms the mark.
TEST_F(BoostMeterTest, ASecondFingerElsewhereKeepsTheBoostAndTheLiftCancelsAndRearmsTheMark) {
    meter->setLevel(5);
    input().pressFinger(1, onButton());
    // 70 frames are past the first one-second tick, so the boost is really running before the
    // second finger comes down.
    frames(70);
    ASSERT_TRUE(rider->boostbool);
    input().pressFinger(2, {10, 10});
    frames(2);
    EXPECT_TRUE(rider->boostbool);
    EXPECT_TRUE(meter->startboost);
    input().releaseFinger(2);
    frames(2);
    EXPECT_TRUE(rider->boostbool);
    EXPECT_TRUE(meter->startboost);
    // Lit by hand, so that finding it dark below proves the lift put it out.
    flameA->setActive(true);
    input().releaseFinger(1);
    frames(2);
    EXPECT_FALSE(rider->boostbool);
    EXPECT_FALSE(flameA->activeSelf());
    EXPECT_FALSE(meter->startboost);
    EXPECT_FLOAT_EQ(meter->boostDistance, meter->transform().position().z + 150);
    EXPECT_EQ(meter->boostRect, boostControl::normalRect(1280, 720));
}

// Each hold counts its own second before its first charge goes: the part of a second a
// short hold used does not carry over to the next.
TEST_F(BoostMeterTest, EachHoldWaitsAFullSecondBeforeItsFirstCharge) {
    meter->setLevel(3);
    input().pressFinger(1, onButton());
    frames(36);  // 0.6 s: no charge spent yet
    ASSERT_EQ(meter->level(), 3);
    input().releaseFinger(1);
    frames(3);
    ASSERT_FALSE(meter->startboost);
    EXPECT_EQ(meter->timer, 0.0f);
    input().pressFinger(1, onButton());
    // 50 frames are 0.83 s, short of a second alone, but with the 36 of the first hold they would
    // make 1.43 s and cost a charge. The 15 below bring this hold to 65 frames, 1.08 s, and its
    // first charge goes.
    frames(50);
    EXPECT_EQ(meter->level(), 3) << "a short hold's part second counted towards the next hold";
    EXPECT_FALSE(rider->boostbool);
    frames(15);
    EXPECT_EQ(meter->level(), 2);
    EXPECT_TRUE(rider->boostbool);
}

// ---- endless pickups ----

class EndlessPickupTest : public PickupTest {
protected:
    void SetUp() override {
        PickupTest::SetUp();
        build("endlessMode");
    }
    // The spawners, templates and rider in a scene of the given name.
    void build(const std::string& sceneName) {
        // Every pointer of the fixture is assigned again here, so a test may call build() for
        // another scene and go on using them.
        scene(sceneName, [this](World& w) {
            player = w.create(names::kPlayerBike);
            player->setTag(tags::kPlayer);
            rider = player->addComponent<endlessmodeControl>();
            rider->setEnabled(false);
            auto* rb = player->addComponent<Rigidbody>();
            // Kinematic, so the bike stays where a test puts it through its transform and does not
            // fall.
            rb->setKinematic(true);
            player->addComponent<BoxCollider>()->setSize({1, 1, 2});
            boostTemplate = w.createTemplate("boostPickup");
            auto* trig = boostTemplate->addComponent<BoxCollider>();
            trig->setTrigger(true);
            trig->setSize({2, 2, 2});
            boostTemplate->addComponent<boostercollision>();
            healthTemplate = w.createTemplate("healthPickup");
            auto* trig2 = healthTemplate->addComponent<BoxCollider>();
            trig2->setTrigger(true);
            trig2->setSize({2, 2, 2});
            healthTemplate->addComponent<pickupcollision>();
            GameObject* spawners = w.create("spawners");
            boosts = spawners->addComponent<booster>();
            boosts->Player = player;
            // With one lane and one template for each spawner there is nothing to choose between,
            // so the tests can compare exact positions and names.
            boosts->xAxisLanes = {2.9f};
            boosts->boosters = {boostTemplate};
            health = spawners->addComponent<playerHealthPick>();
            health->Player = player;
            health->xAxisLanes = {4.0f};
            health->Pickup = {healthTemplate};
        });
    }
    // The name must match in full, so "boostPickup(Clone)" does not count the template. Objects
    // already marked destroyed may still be listed and are left out.
    int count(const std::string& name) {
        int n = 0;
        for (GameObject* g : eng().world().objects())
            if (g->name() == name && !g->isDestroyed()) ++n;
        return n;
    }
    GameObject* player = nullptr;
    endlessmodeControl* rider = nullptr;
    GameObject* boostTemplate = nullptr;
    GameObject* healthTemplate = nullptr;
    booster* boosts = nullptr;
    playerHealthPick* health = nullptr;
};

TEST_F(EndlessPickupTest, BoostsEverySevenSecondsHealthEveryFiveAhead) {
    // Just over 5 s, enough for the first health pickup. The next 122 frames pass 7 s for the
    // first boost but stay short of 10 s, when a second health pickup would be due.
    frames(60 * 5 + 2);
    EXPECT_EQ(count("healthPickup(Clone)"), 1);
    EXPECT_EQ(count("boostPickup(Clone)"), 0);
    frames(60 * 2 + 2);
    EXPECT_EQ(count("boostPickup(Clone)"), 1);
    GameObject* b = eng().world().find("boostPickup(Clone)");
    ASSERT_NE(b, nullptr);
    EXPECT_EQ(b->transform().position(), (Vec3{2.9f, 1.2f, 200}));
    GameObject* h = eng().world().find("healthPickup(Clone)");
    ASSERT_NE(h, nullptr);
    EXPECT_EQ(h->transform().position(), (Vec3{4.0f, 1.2f, 150}));
}

TEST_F(EndlessPickupTest, NoBoostsWhileTheRiderIsDownOrSkippingButHealthStillComes) {
    // Each flag is held for 8 s, longer than the 7 s between boosts. No frame runs between
    // clearing the first flag and setting the second, so an overdue boost cannot slip in there.
    for (bool* flag : {&opponentMovement::playerCrashed, &opponentMovement::skip}) {
        *flag = true;
        frames(60 * 8);
        EXPECT_EQ(count("boostPickup(Clone)"), 0);
        *flag = false;
    }
    EXPECT_GE(count("healthPickup(Clone)"), 2);
    frames(2);
    EXPECT_EQ(count("boostPickup(Clone)"), 1) << "overdue: it comes as soon as the rider rides";
}

TEST_F(EndlessPickupTest, NoBoostsComeOnceTheLapIsWon) {
    rider->lapcompleted = true;
    frames(60 * 8);
    EXPECT_EQ(count("boostPickup(Clone)"), 0);
}

// A won lap clears the road of pickups only in the objective scenes.
TEST_F(EndlessPickupTest, ALapClearTakesThePickupsOnlyInTheObjectiveScenes) {
    struct Case {
        const char* scene;
        bool gone;
    };
    for (Case c : {Case{"endlessMode", false}, Case{"knockout", true}, Case{"heavybikeGame", false}}) {
        SCOPED_TRACE(c.scene);
        build(c.scene);
        // A Ref turns false when its object is destroyed, so it can be asked after the pickup has
        // gone; a raw pointer could not.
        Ref<GameObject> b(instantiate(*boostTemplate, {0, 0, 30}, Quat::identity()));
        Ref<GameObject> h(instantiate(*healthTemplate, {0, 0, 40}, Quat::identity()));
        frames(2);
        ASSERT_TRUE(b && h);
        rider->lapcompleted = true;
        frames(3);
        EXPECT_EQ(!b, c.gone);
        EXPECT_EQ(!h, c.gone);
    }
}

TEST_F(EndlessPickupTest, RidingThroughAPickupBoostsOrHealsAndItStaysUntilFiveBehind) {
    // The bike's box reaches 1 m ahead and each pickup's 1 m back, so they touch within 2 m.
    // Pickups 4 m apart are therefore met one at a time: at 10 only the boost, at 14 only the
    // health.
    GameObject* b = instantiate(*boostTemplate, {0, 0, 10}, Quat::identity());
    GameObject* h = instantiate(*healthTemplate, {0, 0, 14}, Quat::identity());
    Ref<GameObject> bRef(b), hRef(h);
    frames(1);
    player->transform().setPosition({0, 0, 10});
    frames(3);
    EXPECT_TRUE(rider->boostbool);
    EXPECT_EQ(boostercollision::boostCount, 1);
    EXPECT_FALSE(rider->isPickup);
    player->transform().setPosition({0, 0, 14});
    frames(3);
    EXPECT_TRUE(rider->isPickup);
    EXPECT_TRUE(bRef) << "collected pickups are not removed";
    EXPECT_EQ(boostercollision::boostCount, 1) << "leaving a pickup collects nothing";
    // 14.9 is 4.9 past the boost at 10, so it stays; 15.0 is exactly 5 past and removes it. The
    // health pickup at 14 is then only 1 behind.
    player->transform().setPosition({0, 0, 14.9f});
    frames(2);
    EXPECT_TRUE(bRef);
    player->transform().setPosition({0, 0, 15.0f});
    frames(2);
    EXPECT_FALSE(bRef) << "5 behind";
    EXPECT_TRUE(hRef);
}

TEST_F(EndlessPickupTest, HealthImageFollowsTheHitsAndHidesAtGameOver) {
    GameObject* bar = world().create("healthBar");
    auto* image = bar->addComponent<UiImage>();
    auto* hb = bar->addComponent<playerHealthBar>();
    hb->target = player;
    hb->healthbar = {"h0", "h1", "h2", "h3"};
    // One image goes through all rows, so their order matters. A count above 3 leaves the last
    // picture: 5 comes after h3 and keeps h3, 7 comes after h0 and keeps h0. Being dead shows h3
    // whatever the count.
    struct Case {
        int hits;
        bool dead;
        const char* sprite;
    } cases[] = {{0, false, "h0"}, {1, false, "h1"}, {2, false, "h2"}, {3, false, "h3"},
                 {5, false, "h3"}, {1, true, "h3"},  {0, false, "h0"}, {7, false, "h0"}};
    for (const Case& c : cases) {
        rider->newCount = c.hits;
        endlessmodeControl::isdead = c.dead;
        frames(1);
        EXPECT_EQ(image->texture, c.sprite) << c.hits << (c.dead ? " dead" : "");
    }
    endlessmodeGraphics::gameMode = runstate::kGameOver;
    frames(1);
    EXPECT_FALSE(image->enabled());
    endlessmodeGraphics::gameMode = runstate::kPause;
    frames(1);
    EXPECT_FALSE(image->enabled()) << "unchanged outside Idle and GameOver";
    endlessmodeGraphics::gameMode = runstate::kIdle;
    frames(1);
    EXPECT_TRUE(image->enabled());
}

// ---- in-world pick-up button ----

class PickUpItemProbe : public Component {
    KR_COMPONENT(PickUpItemProbe)
public:
    int picked = 0;
    void PickUpItem() { ++picked; }
};
// The fixture never hands the probe to pickUpButton, which cannot know this test's class;
// registering PickUpItem is what lets the tap reach it.
KR_REGISTER_CLASS(PickUpItemProbe) { KR_CALLS(PickUpItem); }

// An item 10 m in front of the main camera, its button facing it.
class PickUpButtonTest : public PickupTest {
protected:
    void SetUp() override {
        PickupTest::SetUp();
        scene("endlessMode", [this](World& w) {
            camGo = w.create("Main Camera");
            camGo->setTag(tags::kMainCamera);
            camGo->addComponent<Camera>();
            GameObject* item = w.create("item");
            item->transform().setPosition({0, 0, 10});
            probe = item->addComponent<PickUpItemProbe>();
            pb = item->addComponent<pickUpButton>();
            pb->playerCamera = camGo;
            // pb->button is not assigned here although the tests read it: the component finds this
            // child by itself.
            GameObject* button = w.create("button", item);
            button->addComponent<BoxCollider>()->setSize({2, 2, 0.2f});
        });
        frames(1);
    }
    pickUpButton* pb = nullptr;
    PickUpItemProbe* probe = nullptr;
    GameObject* camGo = nullptr;
    // The camera looks straight at the button: the middle of the screen is on it.
    static constexpr Vec2 kOnButton{640, 360};
};

TEST_F(PickUpButtonTest, ShowsNearTheCameraAndATapPicksTheItemUp) {
    EXPECT_FALSE(pb->button->activeSelf()) << "10 m away";
    // The item is at 10, so a camera at 6 is 4 m away, near enough for the button to show.
    camGo->transform().setPosition({0, 0, 6});
    frames(1);
    EXPECT_TRUE(pb->button->activeSelf());
    EXPECT_NEAR(pb->dist, 4.0f, 1e-4f);
    input().pressFinger(1, kOnButton);
    frames(1);
    input().releaseFinger(1);
    frames(1);
    EXPECT_EQ(probe->picked, 1);
    input().pressFinger(1, {20, 20});  // off the button
    frames(1);
    input().releaseFinger(1);
    frames(1);
    EXPECT_EQ(probe->picked, 1);
}

// The thumb already down (steering, holding a control) is the primary pointer; the other
// one taps the item.
TEST_F(PickUpButtonTest, AnyFingerLandingOnTheButtonPicksOnceAndKeyPressedControlsDoNot) {
    camGo->transform().setPosition({0, 0, 6});
    frames(1);
    ASSERT_TRUE(pb->button->activeSelf());
    struct Case {
        const char* how;
        // A function instead of a list of fingers, so that a row can run frames between its
        // presses.
        std::function<void()> press;
        int picks;
    };
    const Case cases[] = {
        {"second finger while the first holds elsewhere",
         [&] {
             input().pressFinger(1, {20, 20});
             frames(2);
             input().pressFinger(2, kOnButton);
         },
         1},
        {"second finger lands on it as the first lifts",
         [&] {
             input().pressFinger(1, {20, 20});
             frames(2);
             // No frame runs between the lift and the landing, so both reach the button in the
             // same frame.
             input().releaseFinger(1);
             input().pressFinger(2, kOnButton);
         },
         1},
        {"two fingers on it in the same frame",
         [&] {
             input().pressFinger(1, kOnButton);
             input().pressFinger(2, kOnButton + Vec2{10, 0});
         },
         1},
        {"a finger held on it picks only as it lands",
         [&] {
             input().pressFinger(1, kOnButton);
             frames(1);
             // The pick made on landing is wiped, so the expected 0 covers only the frames in
             // which the finger rests there.
             probe->picked = 0;
         },
         0},
        {"a key pressing a HUD control over it",
         [&] {
             // The control spans 600 to 680 by 320 to 400, around the button's point at 640, 360.
             // A press by key must not pass for a finger there.
             input().registerControl("probeControl", Rect(600, 320, 80, 80));
             input().bindKey("k", "probeControl");
             input().pressKey("k");
         },
         0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.how);
        probe->picked = 0;
        c.press();
        frames(3);
        EXPECT_EQ(probe->picked, c.picks);
        // Fingers, keys, binding and control are all cleared after each row, and the two frames
        // let the release be seen before the next row presses.
        input().releaseAll();
        input().clearBindings();
        input().unregisterControl("probeControl");
        frames(2);
    }
}

}  // namespace
}  // namespace kr::test
