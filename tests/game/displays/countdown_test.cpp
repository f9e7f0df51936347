// The start countdown on its own: its accelerating measure, the Chinese "GO", and whose
// run its end starts, scene by scene.
#include <gtest/gtest.h>

#include "displays/handleArrow.h"
#include "endless/endlessTallguyControl.h"
#include "endless/endlessmodeControl.h"
#include "frontend/LanguageManager.h"
#include "platform/gui/gui.h"
#include "platform/ui/ui.h"
#include "race/PlayerControl.h"
#include "race/tallguyControls.h"
#include "support/harness.h"
#include "world/GamePanel.h"
#include "world/MotorCamera.h"
#include "world/camFollow.h"

namespace kr::test {
namespace {

// Runs the start countdown in small built scenes and checks its length, its pictures, and which
// rider and camera its end sets going. Loading a scene makes a fresh hidden panel and a countdown
// object; the tests then step frames until the static handleArrow::start turns true. Each name
// here gets the same builder, so the scenes differ by name alone. The flags under test are static
// and outlive a scene, so a test that goes through several cases clears them itself.
const char* const kScenes[] = {"scene",         "sceneNewEnv",      "endlessMode",
                               "knockout",      "heavyBike",        "heavyBikeEnvoirment",
                               "heavybikeGame", "heavybikeGameNew", "mainMenu3"};

class CountdownTest : public EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        installUi(eng());
        std::vector<SceneEntry> list;
        for (const char* name : kScenes) list.push_back({name, [this](Engine& e) { build(e.world()); }, {}});
        eng().scenes().setBuildList(list);
    }
    // Runs on each scene load and points panel and arrow at the new objects, so a pointer copied
    // before a load must not be used after it. The panel starts inactive so that a test can tell
    // whether the end of the countdown shows it.
    void build(World& w) {
        GameObject* panelObject = w.create("GamePanel");
        panel = panelObject->addComponent<GamePanel>();
        panelObject->setActive(false);
        arrow = w.create("arrow")->addComponent<handleArrow>();
        arrow->threetex = "three";
        arrow->twoTex = "two";
        arrow->oneTex = "one";
        arrow->goTex = "go";
        arrow->goTexCh = "goCh";
        arrow->gamePanel = panel;
    }
    void load(const std::string& name) { eng().scenes().loadNow(eng().scenes().indexOf(name)); }
    // Frames until the countdown ends (at most 10 s).
    int runOut() {
        // Gives 0 at once if start is already true, so the load must have lowered it. The cap
        // makes a countdown that never ends fail the caller's check instead of hanging the test.
        int n = 0;
        while (!handleArrow::start && n < 600) {
            frames(1);
            ++n;
        }
        return n;
    }
    std::string pictureDrawn() const {
        for (const DrawEntry& d : gui(*engine_).drawList())
            if (d.kind == DrawKind::Texture) return d.texture;
        return "";
    }
    GamePanel* panel = nullptr;
    handleArrow* arrow = nullptr;
};

TEST_F(CountdownTest, RunsAboutThreeAndAHalfSecondsAtSixtyFrames) {
    load("mainMenu3");
    EXPECT_FLOAT_EQ(handleArrow::time, 380);
    EXPECT_FALSE(handleArrow::start);
    // The measure falls by the time since the load each frame: n(n+1)/120 after n frames.
    int n = runOut();
    // 213 frames take 213 * 214 / 120 = 379.85 off the 380 and the 214th makes it 383.42, so the
    // measure first drops below zero at frame 214.
    EXPECT_GE(n, 212);
    EXPECT_LE(n, 215);
    EXPECT_TRUE(handleArrow::start);
    // A scene that is none of the riding ones only ends the countdown.
    EXPECT_FALSE(PlayerControl::startGame || endlessmodeControl::startGame || tallguyControls::startGame ||
                 endlessTallguyControl::startGame || MotorCamera::followPlayer || camFollow::follow);
    EXPECT_FALSE(panel->gameObject().activeSelf());
}

TEST_F(CountdownTest, PicturesFollowTheMeasureAndTheLanguage) {
    for (bool chinese : {false, true}) {
        SCOPED_TRACE(chinese ? "Chinese" : "English");
        LanguageManager::mLanguage = chinese ? Language::Chinese : Language::English;
        load("mainMenu3");
        std::vector<std::string> seen;
        while (!handleArrow::start && seen.size() < 700) {
            frames(1);
            std::string p = pictureDrawn();
            // Records only changes of picture, so some 200 frames shrink to the order shown; a
            // picture that came back would add an entry and fail the comparison.
            if (!p.empty() && (seen.empty() || seen.back() != p)) seen.push_back(p);
        }
        std::vector<std::string> want = {"three", "two", "one", chinese ? "goCh" : "go"};
        EXPECT_EQ(seen, want);
        frames(1);
        EXPECT_EQ(pictureDrawn(), "");  // nothing once the run is on
        handleArrow::start = false;
    }
}

TEST_F(CountdownTest, TheEndStartsTheSceneRider) {
    struct Want {
        const char* scene;
        bool* rider;
        bool* camera;
        bool panel;
    };
    const Want cases[] = {
        {"scene", &PlayerControl::startGame, &MotorCamera::followPlayer, false},
        {"sceneNewEnv", &PlayerControl::startGame, &MotorCamera::followPlayer, false},
        {"endlessMode", &endlessmodeControl::startGame, &MotorCamera::followPlayer, true},
        {"knockout", &endlessmodeControl::startGame, &MotorCamera::followPlayer, true},
        {"heavyBike", &tallguyControls::startGame, &camFollow::follow, false},
        {"heavyBikeEnvoirment", &tallguyControls::startGame, &camFollow::follow, false},
        // The heavy endless runs show their steering hold buttons as well.
        {"heavybikeGame", &endlessTallguyControl::startGame, &camFollow::follow, true},
        {"heavybikeGameNew", &endlessTallguyControl::startGame, &camFollow::follow, true},
    };
    bool* all[] = {&PlayerControl::startGame,         &endlessmodeControl::startGame, &tallguyControls::startGame,
                   &endlessTallguyControl::startGame, &MotorCamera::followPlayer,     &camFollow::follow};
    for (const Want& c : cases) {
        SCOPED_TRACE(c.scene);
        // Cleared before the load, so a flag left by the previous case cannot pass for this one's.
        for (bool* f : all) *f = false;
        load(c.scene);
        runOut();
        ASSERT_TRUE(handleArrow::start);
        // Compares addresses, so exactly the case's two flags must be up: for "heavyBike",
        // tallguyControls::startGame and camFollow::follow are true and the other four false.
        for (bool* f : all) EXPECT_EQ(*f, f == c.rider || f == c.camera);
        EXPECT_EQ(panel->gameObject().activeSelf(), c.panel);
    }
}

TEST_F(CountdownTest, AnEndlessSceneWithoutPanelStillStarts) {
    load("endlessMode");
    // Dropped after the load but before the first frame, so the countdown reaches its end with no
    // panel to show.
    arrow->gamePanel.reset();
    runOut();
    EXPECT_TRUE(endlessmodeControl::startGame);
    EXPECT_EQ(logCount("no hold-button panel"), 1);
}

}  // namespace
}  // namespace kr::test
