// The world answers find / findAny / findWithTag / findAllWithTag from an index by name
// and by tag. These tests hold its answers to a plain walk over the objects in creation
// order (what the look-ups were before the index) through renames, re-tags, copies,
// activation changes, templates, deferred destroys and objects made this frame.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/core/random.h"
#include "support/harness.h"

namespace kr::test {
namespace {

// The look-ups as a walk over every live object, oldest first.
struct Walk {
    const World& w;
    GameObject* find(const std::string& name) const {
        for (GameObject* g : w.objects())
            if (!g->isTemplate() && g->name() == name && g->activeInHierarchy()) return g;
        return nullptr;
    }
    GameObject* findAny(const std::string& name) const {
        for (GameObject* g : w.objects())
            if (!g->isTemplate() && g->name() == name) return g;
        for (GameObject* g : w.objects())
            if (g->name() == name) return g;
        return nullptr;
    }
    std::vector<GameObject*> allWithTag(const std::string& tag) const {
        std::vector<GameObject*> out;
        for (GameObject* g : w.objects())
            if (!g->isTemplate() && g->tag() == tag && g->activeInHierarchy()) out.push_back(g);
        return out;
    }
};

const std::vector<std::string> kNames = {"a", "b", "c", "a(Clone)", "b(Clone)", "never"};
const std::vector<std::string> kTags = {"Untagged", "Player", "Opponent", "never"};

class WorldFindIndexTest : public EngineTest {
protected:
    // Every look-up for every name and tag in play, against the walk.
    void expectSameAsWalk(const std::string& step) {
        Walk walk{world()};
        for (const std::string& n : kNames) {
            EXPECT_EQ(world().find(n), walk.find(n)) << step << ": find(\"" << n << "\")";
            EXPECT_EQ(world().findAny(n), walk.findAny(n)) << step << ": findAny(\"" << n << "\")";
        }
        for (const std::string& t : kTags) {
            std::vector<GameObject*> all = walk.allWithTag(t);
            EXPECT_EQ(world().findAllWithTag(t), all) << step << ": findAllWithTag(\"" << t << "\")";
            EXPECT_EQ(world().findWithTag(t), all.empty() ? nullptr : all.front())
                << step << ": findWithTag(\"" << t << "\")";
        }
    }
};

TEST_F(WorldFindIndexTest, OldestObjectOfANameWinsWhateverTheOrderOfRenames) {
    GameObject* first = world().create("x");
    GameObject* second = world().create("y");
    second->setName("x");  // joins the name after the first: the first still wins
    EXPECT_EQ(world().find("x"), first);
    EXPECT_EQ(world().find("y"), nullptr);
    first->setName("z");
    EXPECT_EQ(world().find("x"), second);
    EXPECT_EQ(world().find("z"), first);
    first->setName("x");  // back again: older, so first again
    EXPECT_EQ(world().find("x"), first);
    EXPECT_EQ(world().find("z"), nullptr);

    second->setTag("Player");
    first->setTag("Player");
    EXPECT_EQ(world().findAllWithTag("Player"), (std::vector<GameObject*>{first, second}));
    second->setTag("Opponent");
    EXPECT_EQ(world().findAllWithTag("Player"), (std::vector<GameObject*>{first}));
    EXPECT_EQ(world().findWithTag("Opponent"), second);
    EXPECT_EQ(world().findAllWithTag("Untagged"), (std::vector<GameObject*>{}));
}

TEST_F(WorldFindIndexTest, DestroyedObjectsAreFoundUntilTheFrameEndsAndNewOnesAtOnce) {
    GameObject* old = world().create("rider");
    old->setTag("Player");
    world().destroy(old);
    GameObject* fresh = world().create("rider");
    fresh->setTag("Player");
    EXPECT_EQ(world().find("rider"), old);  // marked, still there for the rest of the frame
    EXPECT_EQ(world().findAllWithTag("Player"), (std::vector<GameObject*>{old, fresh}));
    frames(1);
    EXPECT_EQ(world().find("rider"), fresh);
    EXPECT_EQ(world().findAllWithTag("Player"), (std::vector<GameObject*>{fresh}));

    // A copy is renamed before it wakes; the template it came from is found by findAny only.
    GameObject* tpl = world().createTemplate("car");
    tpl->setTag("Hurdle");
    GameObject* copy = world().instantiate(*tpl);
    EXPECT_EQ(copy->name(), "car(Clone)");
    EXPECT_EQ(world().find("car"), nullptr);
    EXPECT_EQ(world().findAny("car"), tpl);
    EXPECT_EQ(world().find("car(Clone)"), copy);
    EXPECT_EQ(world().findAllWithTag("Hurdle"), (std::vector<GameObject*>{copy}));
}

TEST_F(WorldFindIndexTest, AnswersMatchAWalkThroughRandomEdits) {
    Random rnd(7);
    std::vector<Ref<GameObject>> made;
    auto pick = [&]() -> GameObject* {
        std::erase_if(made, [](const Ref<GameObject>& r) { return !r; });
        return made.empty() ? nullptr : made[rnd.range(0, static_cast<int>(made.size()))].get();
    };
    auto some = [&](const std::vector<std::string>& v) { return v[rnd.range(0, static_cast<int>(v.size()))]; };
    for (int step = 0; step < 600; ++step) {
        const int op = rnd.range(0, 10);
        GameObject* g = pick();
        std::string what;
        switch (op) {
            case 0:
                made.emplace_back(world().create(some(kNames), g && rnd.value() < 0.5f ? g : nullptr));
                what = "create";
                break;
            case 1:
                made.emplace_back(world().createTemplate(some(kNames)));
                what = "template";
                break;
            case 2:
                if (g) made.emplace_back(world().instantiate(*g));
                what = "instantiate";
                break;
            case 3:
            case 4:
                if (g) g->setName(some(kNames));
                what = "rename";
                break;
            case 5:
            case 6:
                if (g) g->setTag(some(kTags));
                what = "retag";
                break;
            case 7:
                if (g) g->setActive(!g->activeSelf());
                what = "activate";
                break;
            case 8:
                if (g) world().destroy(g);
                what = "destroy";
                break;
            default:
                frames(1);
                what = "frame";
                break;
        }
        expectSameAsWalk("step " + std::to_string(step) + " (" + what + ")");
        if (HasFailure()) return;
    }
    EXPECT_GT(world().objectCount(), 10u);  // the walk went through a populated world
}

TEST(GameObjectNames, AnObjectOutsideAWorldIsRenamedAndRetagged) {
    GameObject go("loose");
    go.setName("kept");
    go.setTag("Player");
    EXPECT_EQ(go.name(), "kept");
    EXPECT_TRUE(go.compareTag("Player"));
}

}  // namespace
}  // namespace kr::test
