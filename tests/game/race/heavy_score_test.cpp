// The tall rider's hit scorer on the fixture levels: the punch probe carries it and
// touches rivals through the physics world. Amounts by level, the once-a-level
// knock-down bonus, the rival touched last, and contacts that pay nothing.
#include <gtest/gtest.h>

#include "endless/Opponentendless.h"
#include "endless/endlessTallguyControl.h"
#include "game/race/heavy_race_fixture.h"
#include "platform/anim/animation.h"
#include "platform/audio/audio.h"
#include "platform/render/text_mesh.h"
#include "race/opponentControl.h"
#include "race/opponentTranslate.h"
#include "race/score.h"
#include "race/tallguyControls.h"

namespace kr::test {
namespace {

class HeavyScoreTest : public HeavyRaceTest {
protected:
    // A rival for the level: the race rival in the race levels, the endless tall rival
    // ("opponentTallguys", with Opponentendless) in the endless ones.
    void build(const std::string& name, bool endless) {
        endless_ = endless;
        scene(name, [this, endless](World& w) {
            makeRider(w);
            auto* sc = probe->addComponent<score>();
            sc->player = rider;
            sc->kick = "kick";
            sc->punch = "punch";
            sc->kicksound = "kickSound";
            sc->punchsound = "punchSound";
            pop = w.createTemplate("scorePop");
            pop->addComponent<TextMesh>();
            sc->scorePop = pop;
            if (endless) {
                // Its values only: the rider's own run (which resets the score) has its tests.
                rider->addComponent<endlessTallguyControl>()->setEnabled(false);
                a = block(w, "opponentTallguys", "Opponent", {3, 0, 0}, {1, 2, 2});
                a->addComponent<Opponentendless>();
                b = block(w, "opponentTallguys", "Opponent", {-3, 0, 0}, {1, 2, 2});
                b->addComponent<Opponentendless>();
            } else {
                a = makeRival(w, "opponent", {3, 0, 0});
                b = makeRival(w, "opponent2", {-3, 0, 0});
            }
        });
        if (!endless)
            for (GameObject* r : {a, b})
                r->transform().parent()->gameObject().getComponent<opponentTranslate>()->translatespeed = 0;
        anim(*rider).play("punch");
    }
    void setDown(GameObject& rival, bool down) {
        if (endless_)
            rival.getComponent<Opponentendless>()->crashed = down;
        else
            control(rival).crashed = down;
    }
    // A new blow: the controller re-arms its latches when the last one ends.
    void arm() {
        tallguyControls::playAnimationOnce = tallguyControls::scoreOnce = true;
        endlessTallguyControl::playAnimationOnce = endlessTallguyControl::scoreOnce = true;
    }
    void hit(GameObject& rival, bool newBlow = true) {
        if (newBlow) arm();
        if (endless_) rider->getComponent<endlessTallguyControl>()->isAttacking = true;
        blow(rival, false);
        if (endless_) rider->getComponent<endlessTallguyControl>()->isAttacking = false;
    }
    int total() const { return endless_ ? endlessTallguyControl::score : tallguyControls::score; }
    int popUps() {
        int n = 0;
        for (auto* t : world().findObjectsOfType<TextMesh>())
            if (t->gameObject().name() == "scorePop(Clone)") ++n;
        return n;
    }
    bool endless_ = false;
    GameObject* a = nullptr;
    GameObject* b = nullptr;
    GameObject* pop = nullptr;
};

TEST_F(HeavyScoreTest, AmountsByLevel) {
    struct C {
        const char* scene;
        bool endless;
        int hit, knockDown;
        bool popUp;
    };
    const C cases[] = {
        {"heavyBike", false, 100, 0, false},  // this level never pays the knock-down bonus
        {"heavyBikeEnvoirment", false, 100, 200, false},
        {"heavybikeGame", true, 50, 100, true},
        {"heavybikeGameNew", true, 50, 100, true},
        {"endlessMode", true, 0, 0, false},  // not a level of this scorer
    };
    for (const C& c : cases) {
        SCOPED_TRACE(c.scene);
        build(c.scene, c.endless);
        tallguyControls::score = endlessTallguyControl::score = 1000;  // the riders load theirs at start
        audio().clearEvents();
        setDown(*a, true);
        hit(*a);
        EXPECT_EQ(total(), 1000 + c.hit);
        EXPECT_EQ(audio().playCount("punchSound"), c.hit ? 1 : 0);
        EXPECT_EQ(popUps(), c.popUp ? 1 : 0);
        if (c.popUp) {
            Vec3 at = world().findAny("scorePop(Clone)")->transform().position();
            EXPECT_TRUE(at == rider->transform().position() + Vec3(-1, 3, 8)) << toString(at);
        }
        seconds(0.6f);
        EXPECT_EQ(total(), 1000 + c.hit) << "the knock-down is looked at 0.75 s after the hit";
        seconds(0.3f);
        EXPECT_EQ(total(), 1000 + c.hit + c.knockDown);
        // A second blow on the fallen rival: the hit again, the knock-down bonus not
        // again (it is armed once, when the scorer starts).
        hit(*a);
        seconds(1.0f);
        EXPECT_EQ(total(), 1000 + 2 * c.hit + c.knockDown);
    }
}

TEST_F(HeavyScoreTest, OnePunchOnTwoRivalsPaysOnceAndLooksAtTheLastTouched) {
    struct C {
        bool aDown, bDown;
        int want;
    };
    const C cases[] = {{true, false, 100}, {false, true, 300}};
    for (const C& c : cases) {
        SCOPED_TRACE(testing::Message() << "a down " << c.aDown << ", b down " << c.bDown);
        tallguyControls::score = 0;
        build("heavyBikeEnvoirment", false);
        setDown(*a, c.aDown);
        setDown(*b, c.bDown);
        hit(*a);
        hit(*b, /*newBlow=*/false);
        seconds(1.0f);
        EXPECT_EQ(tallguyControls::score, c.want);
    }
}

TEST_F(HeavyScoreTest, PaysOnlyForTheRidersBlowOnARival) {
    build("heavybikeGame", true);
    endlessTallguyControl::score = 0;
    // Not attacking: the probe touches, nothing is paid.
    arm();
    blow(*a, false);
    EXPECT_EQ(endlessTallguyControl::score, 0);
    // A rider part that is not a rival: an "eventPoint" tagged like a rival, a wall.
    a->setName("eventPoint");
    hit(*a);
    b->setTag("Untagged");
    b->setName("wall");
    hit(*b);
    EXPECT_EQ(endlessTallguyControl::score, 0);
    // Striking colliders and body parts that score are rivals by their tags.
    a->setName("fist");
    a->setTag("attack");
    hit(*a);
    b->setTag("OpponentBody");
    hit(*b);
    EXPECT_EQ(endlessTallguyControl::score, 100);
}

TEST_F(HeavyScoreTest, TheBlowSoundFollowsTheClipThatPlays) {
    struct C {
        const char* clip;
        int kicks, punches;
    };
    const C cases[] = {{"kick", 1, 0}, {"punch", 0, 1}, {"race", 0, 0}};
    for (const C& c : cases) {
        SCOPED_TRACE(c.clip);
        tallguyControls::score = 0;
        build("heavyBikeEnvoirment", false);
        anim(*rider).play(c.clip);
        audio().clearEvents();
        hit(*a);
        EXPECT_EQ(tallguyControls::score, 100);  // paid whichever clip plays
        EXPECT_EQ(audio().playCount("kickSound"), c.kicks);
        EXPECT_EQ(audio().playCount("punchSound"), c.punches);
    }
}

TEST(HeavyScoreRules, WhatCountsAsARival) {
    struct C {
        const char* name;
        const char* tag;
        bool rival;
    };
    const C cases[] = {{"x", "Opponent", true},
                       {"x", "attack", true},
                       {"x", "leftattack", true},
                       {"x", "OpponentBody", true},
                       {"opponentTallguys", "Untagged", true},
                       {"eventPoint", "Opponent", false},
                       {"x", "Opponents", false},
                       {"x", "Player", false}};
    for (const C& c : cases) {
        GameObject go(c.name);
        go.setTag(c.tag);
        EXPECT_EQ(score::touchesRival(go), c.rival) << c.name << " " << c.tag;
    }
}

}  // namespace
}  // namespace kr::test
