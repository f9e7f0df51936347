// The objective missions in the real "knockout" scene: the rider's counters meeting a
// mission's targets or falling one short, the finish gate put ahead of the rider and
// ridden through into the level-complete screen, the clear key stored once, and the
// badges drawn across the top in both languages.
#include <gtest/gtest.h>

#include <algorithm>

#include "displays/MissionSet.h"
#include "displays/hideit.h"
#include "endless/endlessmodeControl.h"
#include "endless/endlessmodeGraphics.h"
#include "frontend/LanguageManager.h"
#include "game/scenes/endless_scene_fixture.h"
#include "platform/gui/gui.h"
#include "platform/store/progress_store.h"
#include "platform/ui/ui_rect.h"
#include "platform/ui/ui_text.h"
#include "race/boostercollision.h"
#include "state/object_names.h"
#include "state/run_states.h"
#include "state/store_keys.h"

namespace kr::test {
namespace {

// Indexed by mission - 1, so the order matters; the sixth mission stores the endless unlock key
// instead of a level key.
const char* const kClearKeys[6] = {keys::kLevelaClear, keys::kLevelbClear, keys::kLevelcClear,
                                   keys::kLeveldClear, keys::kLeveleClear, keys::kEndlessunlock};
// Where the gate waits until a mission is met: 2000 behind z -1018, the point that rideTo() treats
// as zero metres.
constexpr float kParkedZ = -1018.0f - 2000;

// Drives a mission by writing the counters directly instead of playing. startMission() has to come
// first, because rideTo() and setRun() work on the objects it looks up in the loaded scene.
class MissionSceneTest : public EndlessSceneTest {
protected:
    // The mission number is handed over through the store alone, so it must be written before the
    // load. The object pointers are looked up again on each call because one test loads the scene
    // several times.
    void startMission(int mission) {
        store().setInt(keys::kMission, mission);
        load(runkind::kEndless, scenes::kKnockout);  // objective runs ride the endless road
        holdStill();
        ASSERT_TRUE(runCountdown());
        GameObject* g = world().find(names::kGraphics);
        ASSERT_NE(g, nullptr);
        missions = g->getComponent<MissionSet>();
        ASSERT_NE(missions, nullptr);
        gate = world().find(names::kLapComplete);
        ASSERT_NE(gate, nullptr);
        root = world().findAny("PlayerRoot");
        ASSERT_NE(root, nullptr);
    }
    // Puts the rider where the controller reads `metres` of endless distance.
    void rideTo(float metres) {
        Vec3 p = root->transform().position();
        // The bike sits at an offset from its root, so the root is moved by the amount that lands
        // the bike itself on the wanted z: 10000 metres puts the bike at 8982.
        float offset = bike()->transform().position().z - p.z;
        root->transform().setPosition({p.x, p.y, metres - 1018.0f - offset});
    }
    // The rider's counters, in the missions' objective order (distance in km).
    void setRun(const MissionSet::Reading& r) {
        // These counters are static and are overwritten as a whole, so a reading leaves nothing
        // behind from the one before.
        endlessmodeControl::score = static_cast<int>(r[0]);
        endlessmodeControl::carHitCount = static_cast<int>(r[1]);
        endlessmodeControl::crashCount = static_cast<int>(r[2]);
        hideit::carCount = static_cast<int>(r[3]);
        endlessmodeControl::stuntCount = static_cast<int>(r[4]);
        boostercollision::boostCount = static_cast<int>(r[5]);
        // Kilometres become metres here. The rider is moved on every call, and a distance of 0
        // puts the bike back at z -1018.
        rideTo(r[6] * 1000);
    }
    int clearKeysStored() {
        int n = 0;
        // Each comparison adds 1 or 0; an erased key holds an empty string and is not counted.
        for (const char* k : kClearKeys) n += store().getString(k) == "True";
        return n;
    }
    MissionSet* missions = nullptr;
    GameObject* gate = nullptr;
    GameObject* root = nullptr;
};

// Each mission with every objective one short in turn (nothing happens), then all met.
TEST_F(MissionSceneTest, EachMissionCompletesOnlyWhenEveryTargetIsMet) {
    for (int m = 1; m <= 6; ++m) {
        SCOPED_TRACE(testing::Message() << "mission " << m);
        startMission(m);
        EXPECT_EQ(missions->mission, m);
        const auto t = MissionSet::targetsFor(m);
        for (int o = 0; o < MissionSet::kObjectives; ++o) {
            if (t[o] <= 0) continue;
            SCOPED_TRACE(testing::Message() << "objective " << o << " short");
            MissionSet::Reading r = t;
            // The other objectives stay exactly on target, so the one lowered here is all that
            // holds the mission back. Mission 1 is tried with 1950 points and 10 hits, then with
            // 2000 points and 9 hits.
            r[o] = o == MissionSet::kDistance ? t[o] - 0.01f : o == MissionSet::kCash ? t[o] - 50 : t[o] - 1;
            setRun(r);
            frames(1);
            // The flag stays true until the mission completes and then turns false, so it shows
            // whether the completion has run.
            EXPECT_TRUE(missions->once);
            EXPECT_EQ(clearKeysStored(), 0);
            EXPECT_FLOAT_EQ(gate->transform().position().z, kParkedZ);
        }
        // Readings equal to the targets are enough; nothing has to be exceeded.
        setRun(t);
        frames(1);
        EXPECT_FALSE(missions->once);
        EXPECT_EQ(store().getString(kClearKeys[m - 1]), "True");
        EXPECT_EQ(clearKeysStored(), 1);
        EXPECT_EQ(missions->cashTarget, static_cast<int>(t[0]));
        // The keys outlast the scene load, so they are erased here; otherwise the next mission's
        // check for no stored keys would fail.
        for (const char* k : kClearKeys) store().setString(k, "");
    }
}

TEST_F(MissionSceneTest, MetMissionPutsTheGateAheadAndRidingThroughClearsTheLevelOnce) {
    startMission(1);
    // The score is on target and the hits are one short of 10, so the gate must still be parked
    // after this frame.
    setRun({2000, 9, 0, 0, 0, 0, 0});
    frames(1);
    EXPECT_FLOAT_EQ(gate->transform().position().z, kParkedZ);
    endlessmodeControl::carHitCount = 10;  // the last target reached: the gate comes this frame
    frames(1);
    // Taken in the frame the gate appears and used as the fixed reference below: the gate stands
    // 20 ahead of it and the snow entrance another 50 beyond.
    const float riderZ = bike()->transform().position().z;
    Vec3 g = gate->transform().position();
    EXPECT_NEAR(g.x, 2.458419f, 1e-4f);
    EXPECT_NEAR(g.y, -0.83f, 1e-4f);
    EXPECT_NEAR(g.z, riderZ + 20, 1e-2f);
    EXPECT_NEAR(world().find("snowEnterance")->transform().position().z, riderZ + 70, 1e-2f);
    EXPECT_EQ(store().getString(keys::kLevelaClear), "True");
    EXPECT_EQ(store().getString(keys::kLevelbClear), "");

    // Completed once per load: rising counters and a moving rider neither move the gate
    // nor store the key again.
    store().setString(keys::kLevelaClear, "");
    endlessmodeControl::score = 5000;
    endlessmodeControl::carHitCount = 30;
    // Adding 1018 turns the bike's z back into metres, so this moves it 5 forward. That is still
    // 15 short of the gate, and a gate that followed the rider would show up as 5 off.
    rideTo(bike()->transform().position().z + 1018.0f + 5);
    frames(5);
    EXPECT_NEAR(gate->transform().position().z, g.z, 1e-2f);
    EXPECT_EQ(store().getString(keys::kLevelaClear), "");
    EXPECT_EQ(endlessmodeGraphics::gameMode, runstate::kIdle);

    // Through the gate's volume: the rider's level clear follows.
    Vec3 p = root->transform().position();
    float offset = bike()->transform().position().z - p.z;
    // Sets the bike, not the root, on the gate's own z.
    root->transform().setPosition({p.x, p.y, riderZ + 20 - offset});
    // The wait is capped at 600 frames so that a clear that never comes fails the next check
    // instead of hanging the test.
    int n = 0;
    while (endlessmodeGraphics::gameMode != runstate::kLevelComplete && n++ < 600) frames(1);
    EXPECT_EQ(endlessmodeGraphics::gameMode, runstate::kLevelComplete);
    // Mission 1's key was erased after the gate appeared, so a count of zero shows that riding
    // through does not write it again.
    EXPECT_EQ(clearKeysStored(), 0);  // nothing but the mission itself stores a clear key
}

TEST_F(MissionSceneTest, GameOverStoresNothing) {
    startMission(2);
    // Each objective is one step short of mission 2's targets of 4000, 15 and 10.
    setRun({3950, 14, 9, 0, 0, 0, 0});
    endlessmodeGraphics::gameMode = runstate::kGameOver;
    frames(30);
    EXPECT_EQ(clearKeysStored(), 0);
    EXPECT_TRUE(missions->once);
}

// The game-over card of a mission tells how far each objective got.
TEST_F(MissionSceneTest, AMissionsGameOverCardShowsEveryObjectivesProgress) {
    startMission(3);
    setRun({2500, 12, 4, 0, 0, 0, 0});
    frames(2);
    endlessmodeGraphics::gameMode = runstate::kGameOver;
    frames(3);
    GameObject* figures = world().findAny("OverPanelFigures");
    ASSERT_NE(figures, nullptr);
    const std::string text = figures->getComponent<UiText>()->text;
    // The newline at the end of each expected line also checks that every objective stands on its
    // own line with more text after it.
    for (const char* line :
         {"Score  2500 / 7000\n", "Cars hit  12 / 20\n", "Knock-downs  4 / 15\n", "Cars passed  0 / 10\n"})
        EXPECT_NE(text.find(line), std::string::npos) << line << " in:\n" << text;
    // The last line has no newline, hence the extra one. Each line is reckoned at 1.25 times the
    // font size when the height is compared with the box.
    const int lines = 1 + static_cast<int>(std::count(text.begin(), text.end(), '\n'));
    const float height = figures->getComponent<UiRect>()->rect().height;
    EXPECT_LE(1.25f * lines * figures->getComponent<UiText>()->fontSize, height) << "the block fits its box";
}

// Reads the badges back from the GUI draw list. Picture, step images and labels of one badge share
// the same x, so x serves as the key that puts them together.
class MissionBadgeTest : public MissionSceneTest {
protected:
    struct Badge {
        std::string picture;
        int steps = 0;
        std::string caption;
    };
    // What the missions drew this frame, by badge x in pixels.
    std::map<int, Badge> drawn() {
        // A frame has to run first, so that the list shows the counters and game mode the test has
        // just set.
        frames(1);
        std::map<int, Badge> out;
        for (const DrawEntry& d : gui(eng()).drawList()) {
            if (d.object != names::kGraphics) continue;
            // Rounds to the nearest pixel: 0.08 of 1280 is 102.4 and becomes 102. The tests round
            // their expected positions in the same way.
            const int x = static_cast<int>(d.rect.x + 0.5f);
            // The longer prefix must be tested first, because the step images also begin with
            // "mission" and would otherwise be taken for the badge picture.
            if (d.kind == DrawKind::Texture && d.texture.rfind("missionStep", 0) == 0) {
                // The count so far gives the next expected number, so a skipped, repeated or
                // misplaced image fails here.
                EXPECT_EQ(d.texture, "missionStep" + std::to_string(out[x].steps + 1));  // in order 1..10
                ++out[x].steps;
            } else if (d.kind == DrawKind::Texture && d.texture.rfind("mission", 0) == 0) {
                EXPECT_EQ(d.depth, -1);
                EXPECT_FLOAT_EQ(d.rect.width, 0.07f * 1280);
                EXPECT_FLOAT_EQ(d.rect.y, 0);
                out[x].picture = d.texture;
            } else if (d.kind == DrawKind::Label && d.rect.y < 0.07f * 1280) {  // name, then reading
                out[x].caption += out[x].caption.empty() ? d.text : "\n" + d.text;
            }
        }
        return out;
    }
};

TEST_F(MissionBadgeTest, BadgesShowEachObjectivesProgressInBothLanguages) {
    startMission(2);
    setRun({1250, 5, 0, 0, 0, 0, 0});
    auto b = drawn();
    // Three entries for three objectives also shows that no label or image was drawn at an x of
    // its own.
    ASSERT_EQ(b.size(), 3u);
    const int cashX = 0, hitX = static_cast<int>(0.925f * 1280 + 0.5f), downX = static_cast<int>(0.08f * 1280 + 0.5f);
    EXPECT_EQ(b[cashX].picture, "missionCash");
    EXPECT_EQ(b[cashX].steps, 3);  // past 400, 800 and 1200
    EXPECT_EQ(b[cashX].caption, "Score\n1250/4000");
    EXPECT_EQ(b[hitX].picture, "missionCarHit");
    EXPECT_EQ(b[hitX].steps, 2);  // past 2 and 4, not past 5
    EXPECT_EQ(b[hitX].caption, "Car hits\n5/15");
    EXPECT_EQ(b[downX].picture, "missionKnockDown");
    EXPECT_EQ(b[downX].steps, 0);
    EXPECT_EQ(b[downX].caption, "Knock-downs\n0/10");

    // The language is static, so it is put back right after the draw and before any check.
    LanguageManager::mLanguage = Language::Chinese;
    // Reaching 10 knock-downs fills that badge alone; the score and hits stay short, so the
    // mission is not completed.
    endlessmodeControl::crashCount = 10;
    b = drawn();
    LanguageManager::mLanguage = Language::English;
    EXPECT_EQ(b[downX].steps, 10);
    EXPECT_EQ(b[cashX].caption, "分数\n1250/4000");
    EXPECT_EQ(b[downX].caption, "击倒\n10/10");
}

TEST_F(MissionBadgeTest, BadgesHideWhileTheRiderIsDownAndOnPauseAndResultScreens) {
    startMission(1);
    setRun({500, 3, 0, 0, 0, 0, 0});
    ASSERT_EQ(drawn().size(), 2u);
    endlessmodeGraphics::gameMode = runstate::kPause;
    EXPECT_TRUE(drawn().empty());
    // Going back to idle must bring both badges back, so that the crash alone accounts for the
    // empty list that follows.
    endlessmodeGraphics::gameMode = runstate::kIdle;
    ASSERT_EQ(drawn().size(), 2u);
    bike()->getComponent<endlessmodeControl>()->crash = true;
    EXPECT_TRUE(drawn().empty());
}

TEST_F(MissionBadgeTest, MissionNeverChosenDrawsNothingAndNeverCompletes) {
    startMission(0);
    // Everything but the distance is far above the targets of all missions, so only the missing
    // mission number can keep the run from completing.
    setRun({1e6f, 100, 100, 100, 100, 100, 0});
    EXPECT_TRUE(drawn().empty());
    frames(10);
    EXPECT_TRUE(missions->once);
    EXPECT_EQ(clearKeysStored(), 0);
    EXPECT_FLOAT_EQ(gate->transform().position().z, kParkedZ);
}

}  // namespace
}  // namespace kr::test
