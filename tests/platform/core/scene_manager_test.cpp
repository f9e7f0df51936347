/*
 * Exercises scene loading over a list of four small scenes. A request by name or index is only
 * noted; the swap happens during the following frame, when the old objects go and the new scene's
 * builder runs. An asynchronous load spreads over a fixed number of frames and can be held just
 * short of activation. Counters in the fixture record builds, finished loads and preparations.
 */
#include <gtest/gtest.h>

#include "probe_component.h"
#include "support/harness.h"

namespace kr::test {
namespace {

class SceneTest : public EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        std::vector<SceneEntry> list;
        for (const char* n : {"boot", "mainMenu3", "bikeSelectLevel 2", "endlessMode"}) {
            std::string name = n;
            list.push_back({name,
                            [name, this](Engine& e) {
                                // The builder keeps its own copy of the name, since the loop
                                // variable is gone by the time it runs.
                                ++builds_[name];
                                e.world().create(name + " root")->addComponent<Probe>()->label = name;
                            },
                            [this] { ++prepared_; }});
        }
        eng().scenes().setBuildList(list);
        // Registered before the first load, so "boot" is the first name recorded.
        eng().scenes().onLoaded([this](const std::string& n) { loaded_.push_back(n); });
        eng().scenes().loadNow(0);
    }
    std::map<std::string, int> builds_;
    std::vector<std::string> loaded_;
    // Atomic because an asynchronous load runs its preparation on another thread.
    std::atomic<int> prepared_{0};
};

TEST_F(SceneTest, LoadsByNameAndIndexAtTheEndOfTheFrame) {
    EXPECT_EQ(eng().scenes().indexOf("endlessMode"), 3);
    EXPECT_EQ(eng().scenes().nameAt(1), "mainMenu3");
    EXPECT_TRUE(eng().scenes().load("mainMenu3"));
    EXPECT_EQ(eng().scenes().activeName(), "boot");  // code after the request still runs in the old scene
    frames(1);
    EXPECT_EQ(eng().scenes().activeName(), "mainMenu3");
    EXPECT_EQ(world().find("boot root"), nullptr);
    EXPECT_TRUE(eng().scenes().load(eng().scenes().activeIndex()));  // reload by own index
    frames(1);
    EXPECT_EQ(builds_["mainMenu3"], 2);
    EXPECT_EQ(loaded_, (std::vector<std::string>{"boot", "mainMenu3", "mainMenu3"}));
    // The swap comes at the end of the frame just run, so no time has passed in the new scene yet.
    EXPECT_NEAR(eng().clock().timeSinceLevelLoad(), 0.0, 1e-9);
}

TEST_F(SceneTest, UnknownNameOrIndexIsReportedAndChangesNothing) {
    EXPECT_FALSE(eng().scenes().load("mainmenu3"));  // names are case-sensitive
    EXPECT_FALSE(eng().scenes().load(42));
    EXPECT_EQ(eng().scenes().loadAsync("nowhere"), nullptr);
    // Gives a load queued by mistake the chance to take effect before the scene is checked.
    frames(2);
    EXPECT_EQ(eng().scenes().activeName(), "boot");
    EXPECT_EQ(logCount("\"mainmenu3\" is not in the build list"), 1);
    EXPECT_EQ(logCount("scene index 42"), 1);
}

TEST_F(SceneTest, AsyncLoadReportsProgressAndHoldsActivation) {
    auto op = eng().scenes().loadAsync("bikeSelectLevel 2");
    ASSERT_TRUE(op);
    op->allowSceneActivation = false;
    // Below any real progress, so the first comparison holds even at 0.
    float last = -1;
    // Runs 20 frames past the normal load time, to show that a held load stays at 0.9 and does not
    // finish by itself.
    for (int i = 0; i < SceneManager::kAsyncFrames + 20; ++i) {
        frames(1);
        EXPECT_GE(op->progress(), last);
        EXPECT_LE(op->progress(), 0.9f);
        last = op->progress();
    }
    EXPECT_FLOAT_EQ(op->progress(), 0.9f);
    EXPECT_FALSE(op->isDone());
    EXPECT_EQ(eng().scenes().activeName(), "boot");
    EXPECT_EQ(prepared_.load(), 2);  // boot (immediate) + the async preparation, done off the main thread
    // The load is already complete, so one frame is enough to switch scenes.
    op->allowSceneActivation = true;
    frames(1);
    EXPECT_TRUE(op->isDone());
    EXPECT_FLOAT_EQ(op->progress(), 1.0f);
    EXPECT_EQ(eng().scenes().activeName(), "bikeSelectLevel 2");
}

TEST_F(SceneTest, AsyncLoadActivatesAsSoonAsLoadedWhenAllowed) {
    auto op = eng().scenes().loadAsync("endlessMode");
    int n = 0;
    // The limit of 200 ends the loop if the load gets stuck; n then differs from kAsyncFrames and
    // the test fails.
    while (!op->isDone() && n < 200) {
        frames(1);
        ++n;
    }
    EXPECT_EQ(n, SceneManager::kAsyncFrames);
    EXPECT_EQ(eng().scenes().activeName(), "endlessMode");
}

TEST_F(SceneTest, ObjectsKeptAcrossLoads) {
    GameObject* keep = world().create("LanguageManager");
    world().create("child", keep);
    // Marked on the parent alone; the child has to survive with it.
    world().dontDestroyOnLoad(keep);
    Ref<GameObject> r(keep);
    eng().scenes().load("mainMenu3");
    frames(1);
    // The handle is tested because the raw pointer would dangle if the object had been destroyed.
    ASSERT_TRUE(r);
    EXPECT_NE(r->transform().find("child"), nullptr);
    EXPECT_EQ(world().find("boot root"), nullptr);
}

}  // namespace
}  // namespace kr::test
