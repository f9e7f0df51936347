/*
 * Class-wide values and the log are set before each test's engine exists, and set back only once
 * it is destroyed.
 */
#include "support/harness.h"

#include "platform/core/class_registry.h"

namespace kr::test {

void EngineTest::SetUp() {
    ClassRegistry::instance().resetAll();
    log::setQuiet(true);
    log::setLevel(LogLevel::Debug);
    log::setSink([this](LogLevel, const std::string& line) { log_.push_back(line); });
    engine_ = std::make_unique<Engine>(kTestSeed);
}

void EngineTest::TearDown() {
    engine_.reset();
    // The sink holds this, so it must not outlive the fixture.
    log::setSink(nullptr);
    log::setQuiet(false);
    log::setLevel(LogLevel::Info);
    ClassRegistry::instance().resetAll();
}

int EngineTest::logCount(const std::string& needle) const {
    int n = 0;
    // Counts lines, not occurrences: needle twice in one line adds one.
    for (auto& l : log_)
        if (l.find(needle) != std::string::npos) ++n;
    return n;
}

}  // namespace kr::test
