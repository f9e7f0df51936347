#pragma once
// Test harness: a fresh engine on the null backends with a seeded random, quiet log
// (lines captured for assertions) and every class-wide value reset to its default.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "platform/core/engine.h"
#include "platform/core/log.h"

namespace kr::test {

// The seed of every test engine's random numbers.
inline constexpr uint64_t kTestSeed = 12345;

class EngineTest : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;
    Engine& eng() { return *engine_; }
    World& world() { return engine_->world(); }
    void frames(int n) { engine_->runFrames(n); }
    // Log lines seen since SetUp (or since clearLog) that contain `needle`.
    int logCount(const std::string& needle) const;
    void clearLog() { log_.clear(); }
    std::vector<std::string> log_;
    std::unique_ptr<Engine> engine_;
};

}  // namespace kr::test
