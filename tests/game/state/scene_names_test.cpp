// The scene names and the two ways components test them. Components rely on exactly
// these containments among the ten names; a rename that adds or removes one changes which
// components act in which scene.
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <utility>

#include "state/scene_names.h"
#include "support/harness.h"

namespace kr::test {
namespace {

namespace sc = kr::scenes;

TEST(SceneNames, ContainmentAmongTheTenIsExactlyTheThreeKnownPairs) {
    // (scene, literal) pairs where a scene's name contains another literal.
    const std::set<std::pair<std::string, std::string>> contains = {
        {sc::kSceneNewEnv, sc::kScene},
        {sc::kHeavyBikeEnvoirment, sc::kHeavyBike},
        {sc::kHeavybikeGameNew, sc::kHeavybikeGame},
    };
    for (const char* scene : sc::kNamed) {
        for (const char* literal : sc::kNamed) {
            SCOPED_TRACE(testing::Message() << '"' << scene << "\" / \"" << literal << '"');
            bool same = std::string(scene) == literal;
            EXPECT_EQ(sc::nameContains(scene, literal), same || contains.count({scene, literal}) == 1);
            EXPECT_EQ(sc::nameIs(scene, literal), same);
        }
        // The start-up scene contains none of them.
        EXPECT_FALSE(sc::nameContains(sc::kStartup, scene));
    }
}

TEST(SceneNames, TheRelationsComponentsRelyOn) {
    struct C {
        const char* scene;
        const char* literal;
        bool contained;
    };
    const C cases[] = {
        {"scene", "scene", true},
        {"sceneNewEnv", "scene", true},
        {"scene", "sceneNewEnv", false},
        {"heavyBikeEnvoirment", "heavyBike", true},
        {"heavybikeGame", "heavyBike", false},  // case matters: the endless heavy scenes are not race levels
        {"heavybikeGameNew", "heavyBike", false},
        {"heavybikeGameNew", "heavybikeGame", true},
        {"heavyBike", "heavybikeGame", false},
        {"endlessMode", "endlessMode", true},
        {"knockout", "endlessMode", false},
        {"heavybikeGame", "endlessMode", false},
    };
    for (const C& c : cases)
        EXPECT_EQ(sc::nameContains(c.scene, c.literal), c.contained) << c.scene << " / " << c.literal;
    int containingEndless = 0;
    for (const char* scene : sc::kNamed) containingEndless += sc::nameContains(scene, sc::kEndlessMode);
    EXPECT_EQ(containingEndless, 1) << "\"endlessMode\" is contained only in itself";
}

TEST(SceneNamesDeathTest, ALiteralThatNamesNoSceneIsAProgrammerError) {
    EXPECT_DEATH(sc::nameContains("heavybikeGame", "heavybike"), "names no scene");
    EXPECT_DEATH(sc::nameIs("scene", "Scene"), "names no scene");
}

class ActiveSceneNames : public EngineTest {};

TEST_F(ActiveSceneNames, TestTheLoadedScene) {
    for (const char* name : {sc::kSceneNewEnv, sc::kHeavyBikeEnvoirment, sc::kHeavybikeGame}) {
        SCOPED_TRACE(name);
        eng().scenes().setBuildList({{name, [](Engine&) {}, {}}});
        eng().scenes().loadNow(0);
        frames(1);
        EXPECT_TRUE(sc::activeIs(name));
        for (const char* literal : sc::kNamed)
            EXPECT_EQ(sc::activeContains(literal), sc::nameContains(name, literal)) << literal;
    }
    EXPECT_FALSE(sc::activeContains(sc::kScene));  // the last one loaded is "heavybikeGame"
    EXPECT_FALSE(sc::activeContains(sc::kHeavyBike));
    EXPECT_FALSE(sc::activeIs(sc::kHeavybikeGameNew));
}

}  // namespace
}  // namespace kr::test
