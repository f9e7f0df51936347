#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "support/harness.h"

namespace kr::test {
namespace {

std::vector<std::string> gCalls;

struct Late : EngineModule {
    void frameBegin() override { gCalls.push_back("late.begin"); }
    void frameEnd() override { gCalls.push_back("late.end"); }
};

// Installs another module the first time one of its hooks runs, as the media modules
// do when first reached from inside a hook.
struct Installer : EngineModule {
    explicit Installer(Engine& e) : engine(e) {}
    Engine& engine;
    void frameBegin() override {
        gCalls.push_back("installer.begin");
        if (!engine.findModule<Late>()) engine.addModule(std::make_unique<Late>());
    }
};

using EngineModulesTest = EngineTest;

TEST_F(EngineModulesTest, ModuleAddedInsideAHookJoinsFromTheNextHook) {
    gCalls.clear();
    engine().addModule(std::make_unique<Installer>(engine()));
    frames(2);
    // Frame 1: the new module misses the hook it was added in but gets frameEnd.
    const std::vector<std::string> expected = {"installer.begin", "late.end", "installer.begin", "late.begin",
                                               "late.end"};
    EXPECT_EQ(gCalls, expected);
}

}  // namespace
}  // namespace kr::test
