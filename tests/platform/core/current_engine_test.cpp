// Which engine kr::engine() reaches: the newest one alive. Engines nest like scopes, and
// destroying one out of order is caught rather than leaving a dangling current engine.
#include <gtest/gtest.h>

#include <memory>

#include "platform/core/engine.h"
#include "platform/core/game_object.h"

namespace kr::test {
namespace {

TEST(CurrentEngine, EachNewEngineIsCurrentAndDestroyingItRestoresThePreviousOne) {
    ASSERT_FALSE(Engine::hasCurrent());
    {
        Engine outer(1);
        EXPECT_EQ(&engine(), &outer);
        outer.world().create("in outer");
        {
            auto inner = std::make_unique<Engine>(2);
            EXPECT_EQ(&engine(), inner.get());
            // Name lookups and the other short forms follow the current engine.
            EXPECT_EQ(find("in outer"), nullptr);
            {
                Engine innermost(3);
                EXPECT_EQ(&engine(), &innermost);
            }
            EXPECT_EQ(&engine(), inner.get());
            inner.reset();
        }
        EXPECT_EQ(&engine(), &outer);
        EXPECT_NE(find("in outer"), nullptr);
    }
    EXPECT_FALSE(Engine::hasCurrent());
}

TEST(CurrentEngineDeathTest, DestroyingAnEngineThatIsNotCurrentFailsACheck) {
    EXPECT_DEATH(
        {
            auto older = std::make_unique<Engine>(1);
            auto newer = std::make_unique<Engine>(2);
            older.reset();
        },
        "an engine was destroyed while another one is current");
    // The usual slip: replacing an engine through a unique_ptr builds the new one first.
    EXPECT_DEATH(
        {
            auto e = std::make_unique<Engine>(1);
            e = std::make_unique<Engine>(2);
        },
        "an engine was destroyed while another one is current");
}

}  // namespace
}  // namespace kr::test
