// The player's race position on the race bikes (Common) and the three mode titles that
// slide round into each other's places (guistyling).
#include <gtest/gtest.h>

#include <functional>

#include "displays/Common.h"
#include "displays/guistyling.h"
#include "platform/store/progress_store.h"
#include "race/tallguyControls.h"
#include "support/harness.h"

namespace kr::test {
namespace {

class RacePositionTest : public EngineTest {
protected:
    // A Common on an object of the given name, the player at z 0 and five rivals.
    Common* race(const std::string& objectName, int round, std::array<float, 5> rivalZ) {
        eng().addModule(std::make_unique<ProgressStore>()).setInt("KnockOutLevel", round);
        GameObject* player = world().create(objectName);
        auto* c = player->addComponent<Common>();
        c->playerBike = player;
        kr::Ref<GameObject>* slots[] = {&c->bike1, &c->bike2, &c->bike3, &c->bike4, &c->bike5};
        for (int k = 0; k < 5; ++k) {
            GameObject* b = world().create("rival" + std::to_string(k + 1));
            b->transform().setPosition({0, 0, rivalZ[k]});
            *slots[k] = b;
        }
        frames(1);
        return c;
    }
};

TEST_F(RacePositionTest, HeavyRaceCountsTheRivalsOfTheRoundAndStopsAtTheWin) {
    Common* c = race("Player", 3, {5, 5, -5, 5, 5});  // round 3: bike1..bike3 race
    EXPECT_EQ(c->level, 3);
    EXPECT_EQ(c->position, 3);
    c->bike3->transform().setPosition({0, 0, 1});
    frames(1);
    EXPECT_EQ(c->position, 4);
    tallguyControls::lapCompletebool = true;  // the winning finish keeps it
    c->bike1->transform().setPosition({0, 0, -9});
    frames(1);
    EXPECT_EQ(c->position, 4);
}

TEST_F(RacePositionTest, OtherObjectsKeepTheirPosition) {
    Common* c = race("rival bike", 1, {5, 5, 5, 5, 5});
    EXPECT_EQ(c->position, 0);
}

TEST_F(RacePositionTest, WithoutAPlayerBikeThePositionIsKeptAndLoggedOnce) {
    Common* c = race("Fatguy-on-harley_animated-FBX 1", 5, {5, 5, 5, 5, 5});
    EXPECT_EQ(c->position, 2);  // round 5: only bike1
    c->playerBike.reset();
    frames(3);
    EXPECT_EQ(c->position, 2);
    EXPECT_EQ(logCount("no playerBike"), 1);
}

TEST(ModeTitles, SlideRoundAtTwoUnitsASecond) {
    const Vec3 a(0, 0, 0), b(10, 0, 0);
    EXPECT_TRUE(guistyling::slide(a, b, 0.5f) == Vec3(1, 0, 0));
    EXPECT_TRUE(guistyling::slide(Vec3(9.9f, 0, 0), b, 0.5f) == b);  // lands exactly
}

class ModeTitleTest : public EngineTest {
protected:
    // The titles as a scene builds them: the component wakes once the build is done.
    void build(std::function<void(World&)> fn) {
        eng().scenes().setBuildList({{"menu", [fn](Engine& en) { fn(en.world()); }, {}}});
        eng().scenes().loadNow(0);
    }
};

TEST_F(ModeTitleTest, EachTitleHeadsForTheNextOnesPlace) {
    GameObject *e = nullptr, *t = nullptr, *k = nullptr;
    guistyling* g = nullptr;
    build([&](World& w) {
        e = w.create("endless");
        t = w.create("timemode");
        k = w.create("knockout");
        t->transform().setPosition({0, 3, 0});
        k->transform().setPosition({0, 6, 0});
        g = w.create("titles")->addComponent<guistyling>();
        g->endless = e;
        g->timemode = t;
        g->knockout = k;
    });
    frames(30);  // half a second: one unit of the three
    EXPECT_NEAR(e->transform().position().y, 1, 1e-3f);
    EXPECT_NEAR(t->transform().position().y, 4, 1e-3f);
    EXPECT_NEAR(k->transform().position().y, 5, 1e-3f);
    EXPECT_TRUE(g->timemodepos == Vec3(0, 3, 0));
    frames(300);  // long enough for any of them
    EXPECT_TRUE(e->transform().position() == Vec3(0, 3, 0));
    EXPECT_TRUE(t->transform().position() == Vec3(0, 6, 0));
    EXPECT_TRUE(k->transform().position() == Vec3(0, 0, 0));
}

TEST_F(ModeTitleTest, AMissingTitleLeavesTheOthersStill) {
    GameObject* e = nullptr;
    build([&](World& w) {
        e = w.create("endless");
        w.create("titles")->addComponent<guistyling>()->endless = e;
    });
    frames(60);
    EXPECT_TRUE(e->transform().position() == Vec3(0, 0, 0));
    EXPECT_EQ(logCount("a title is missing"), 1);
}

}  // namespace
}  // namespace kr::test
