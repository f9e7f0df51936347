// log::warnOnce: the first warning for a key is written, repeats are not, and each new
// engine (each game, each test) starts with no keys seen.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "platform/core/engine.h"
#include "platform/core/log.h"

namespace kr::test {
namespace {

class WarnOnceTest : public ::testing::Test {
protected:
    void SetUp() override {
        log::setQuiet(true);
        log::setSink([this](LogLevel level, const std::string& line) {
            if (level == LogLevel::Warning) lines.push_back(line);
        });
        engine = std::make_unique<Engine>(1);
    }
    void TearDown() override {
        engine.reset();
        log::setSink(nullptr);
        log::setQuiet(false);
    }
    std::vector<std::string> lines;
    std::unique_ptr<Engine> engine;
};

TEST_F(WarnOnceTest, WritesTheFirstWarningOfEachKeyOnly) {
    EXPECT_TRUE(log::warnOnce("a", "first a"));
    EXPECT_FALSE(log::warnOnce("a", "second a"));  // same key, other text: still once
    EXPECT_TRUE(log::warnOnce("b", "first b"));
    EXPECT_FALSE(log::warnOnce("b", "first b"));
    EXPECT_EQ(lines, (std::vector<std::string>{"first a", "first b"}));
}

TEST_F(WarnOnceTest, ANewEngineForgetsTheKeysSeen) {
    EXPECT_TRUE(log::warnOnce("a", "a"));
    engine.reset();
    engine = std::make_unique<Engine>(2);
    EXPECT_TRUE(log::warnOnce("a", "a"));
    EXPECT_FALSE(log::warnOnce("a", "a"));
    EXPECT_EQ(lines.size(), 2u);
}

}  // namespace
}  // namespace kr::test
