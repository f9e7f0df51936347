// Track streaming and the time-mode clock of the endless road.
#include <gtest/gtest.h>

#include "endless/trackEndless.h"

namespace {

TEST(TrackEndlessRules, CheckpointTime) {
    struct C {
        int kind;  // 1 first kind, 2 second kind, 3 gate exit
        float timer, value, wantTimer, wantValue;
    };
    const C cases[] = {
        {1, 20, 50, 65, 45}, {1, 20, 10, 25, 5},  {1, 20, 5, 25, 5},    {1, 0, 50, 0, 50},
        {2, 20, 50, 65, 45}, {2, 20, 10, 25, 5},  {2, 20, 9.5f, 50, 30}, {2, -1, 50, -1, 50},
        {3, 20, 5, 65, 45},  {3, 0.5f, 50, 45.5f, 45}, {3, 0, 30, 0, 30},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "kind " << c.kind << " timer " << c.timer << " value " << c.value);
        float t = c.timer, v = c.value;
        float added = c.kind == 1   ? trackEndless::firstKindCheckpoint(t, v)
                      : c.kind == 2 ? trackEndless::secondKindCheckpoint(t, v)
                                    : trackEndless::gateExitCheckpoint(t, v);
        EXPECT_FLOAT_EQ(t, c.wantTimer);
        EXPECT_FLOAT_EQ(v, c.wantValue);
        EXPECT_FLOAT_EQ(added, c.wantTimer - c.timer);
    }
}

TEST(TrackEndlessRules, CheckpointTextAndGatePlace) {
    EXPECT_EQ(trackEndless::checkpointText(3, false), "Checkpoint 3 cleared");
    EXPECT_EQ(trackEndless::checkpointText(1, true), "检查点 1 已清除");
    kr::Vec3 g = trackEndless::gatePosition(976.12f, -1000);
    EXPECT_FLOAT_EQ(g.x, 2.46643f);
    EXPECT_FLOAT_EQ(g.y, -0.5104012f);
    EXPECT_NEAR(g.z, -23.88f, 1e-3f);
}

}  // namespace
