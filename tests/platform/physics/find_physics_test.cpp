#include <gtest/gtest.h>

#include <memory>
#include <new>

#include "platform/core/engine.h"
#include "platform/physics/physics_world.h"

namespace kr::test {
namespace {

// Engines made one after another in the same storage: the address a kept answer is tied to
// comes back with a different engine behind it.
class SameAddressEngines {
public:
    Engine& make() {
        end();
        engine_ = new (storage_) Engine(7);
        return *engine_;
    }
    void end() {
        if (engine_) engine_->~Engine();
        engine_ = nullptr;
    }
    ~SameAddressEngines() { end(); }

private:
    alignas(Engine) unsigned char storage_[sizeof(Engine)];
    Engine* engine_ = nullptr;
};

PhysicsWorld& give(Engine& e) { return e.addModule(std::make_unique<PhysicsWorld>()); }

TEST(FindPhysics, AnswersForTheEngineThatIsCurrentNow) {
    // What each engine in turn (all at one address) is given, and when.
    struct Round {
        const char* name;
        bool atStart;  // a physics world before the first look-up
        bool later;    // one added after a look-up found none
    };
    const Round rounds[] = {
        {"with a world", true, false},
        {"without one after one with", false, false},
        {"with one again", true, false},
        {"given one late", false, true},
        {"without one after a late one", false, false},
    };
    SameAddressEngines engines;
    for (const Round& r : rounds) {
        SCOPED_TRACE(r.name);
        Engine& e = engines.make();
        PhysicsWorld* w = r.atStart ? &give(e) : nullptr;
        EXPECT_EQ(findPhysics(), w);
        EXPECT_EQ(findPhysics(), w);  // the kept answer
        if (r.later) {
            w = &give(e);
            EXPECT_EQ(findPhysics(), w);
            EXPECT_EQ(&physics(), w);
        }
        if (w) {
            EXPECT_EQ(&physics(), w);
        }
    }
    engines.end();
    EXPECT_EQ(findPhysics(), nullptr);
}

TEST(FindPhysics, NestedEnginesEachSeeTheirOwn) {
    Engine outer(1);
    PhysicsWorld& mine = give(outer);
    EXPECT_EQ(findPhysics(), &mine);
    {
        Engine inner(2);
        EXPECT_EQ(findPhysics(), nullptr);
        PhysicsWorld& its = give(inner);
        EXPECT_EQ(findPhysics(), &its);
    }
    EXPECT_EQ(findPhysics(), &mine);
    // A world made outside any engine's modules moves nothing that is found.
    PhysicsWorld loose;
    EXPECT_EQ(findPhysics(), &mine);
}

}  // namespace
}  // namespace kr::test
