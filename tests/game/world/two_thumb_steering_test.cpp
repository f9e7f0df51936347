// Two-thumb play in the endless scene: one thumb holds a steering arrow while the other
// strikes. The held arrow must keep steering through every tap of the other thumb, and
// each tap must still land; the same with a key standing in for either thumb.
#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <memory>
#include <string>

#include "game/scenes/endless_scene_fixture.h"
#include "platform/anim/animation.h"
#include "platform/input/input.h"
#include "platform/input/key_bindings.h"
#include "platform/ui/ui.h"
#include "scenes/prefabs/endless_panels.h"
#include "world/MoveButton.h"

namespace kr::test {
namespace {

using E = endlessmodeControl;

class TwoThumbTest : public EndlessSceneTest {
protected:
    void SetUp() override {
        EndlessSceneTest::SetUp();
        eng().addModule(std::make_unique<KeyBindings>(eng(), ""));  // the game's default keys, in memory
        load(runkind::kEndless);
        withoutRivals();  // nobody strikes the bike or stands in its way
        ASSERT_TRUE(runCountdown());
        frames(1);  // the panel's first UI pass
        for (const char* name : {scenes::kMoveLeftButton, scenes::kMoveRightButton, scenes::kPunchButton,
                                 scenes::kKickButton, scenes::kStuntButton}) {
            auto c = ui(eng()).elementCentre(name);
            ASSERT_TRUE(c) << name;
            at[name] = *c;
        }
        right = world().findAny(scenes::kMoveRightButton)->getComponent<MoveButton>();
        ASSERT_NE(right, nullptr);
        rider = bike()->getComponent<E>();
        anim = bike()->getComponent<Animation>();
        ASSERT_TRUE(rider && anim);
    }
    float x() { return bike()->transform().position().x; }
    // One frame; fails when it ran physics steps and the bike did not go right by them.
    void frameMovingRight(const std::string& when) {
        float before = x();
        frames(1);
        if (eng().lastPhysicsSteps() > 0) {
            EXPECT_GT(x(), before + 0.05f) << when;
        }
    }
    // Rides to the left edge first: the road is crossed in about half a second, and the
    // taps need that much room to the right.
    void fromLeftEdge() {
        press(7, at[scenes::kMoveLeftButton]);
        frames(60);
        release(7);
        frames(2);
        ASSERT_LE(x(), 0.3f + 0.01f);
    }
    // The other thumb's tap on `button`: down for a frame, then up (a click). `holdFrame`
    // runs each frame, so the steering is checked through the whole tap.
    template <class Frame>
    void tap(int finger, const std::string& button, Frame holdFrame) {
        press(finger, at[button]);
        holdFrame("down on " + button);
        release(finger);
        holdFrame("up from " + button);
    }
    std::map<std::string, Vec2> at;
    MoveButton* right = nullptr;
    E* rider = nullptr;
    Animation* anim = nullptr;
};

struct Blow {
    const char* button;
    std::string E::*clip;  // what the rider plays once the tap lands
};
const Blow kBlows[] = {
    {scenes::kPunchButton, &E::punch},
    {scenes::kKickButton, &E::attack},
};

TEST_F(TwoThumbTest, AHeldArrowKeepsSteeringWhileTheOtherThumbStrikes) {
    fromLeftEdge();
    press(0, at[scenes::kMoveRightButton]);
    frames(2);  // down in this frame's UI pass; the next frame step renews the input
    ASSERT_TRUE(right->isDown);
    auto steering = [this](const std::string& when) { frameMovingRight(when); };
    for (const Blow& b : kBlows) {
        rider->isAttacking = false;
        tap(1, b.button, steering);
        EXPECT_TRUE(right->isDown) << "after " << b.button;
        EXPECT_TRUE(rider->isAttacking) << b.button;
        EXPECT_TRUE(anim->isPlaying(rider->*b.clip)) << b.button;
        steering("after " + std::string(b.button));
    }
    // The stunt waits for the rider's next frame step; steering goes on meanwhile.
    tap(1, scenes::kStuntButton, steering);
    steering("after the stunt");
    EXPECT_TRUE(right->isDown);
    EXPECT_TRUE(rider->isStunting || rider->stuntbool) << "the stunt tap did not land";
    release(0);
    frames(1);
    EXPECT_FALSE(right->isDown);
    float stopped = x();
    frames(4);
    EXPECT_FLOAT_EQ(x(), stopped);
}

TEST_F(TwoThumbTest, AHeldArrowKeepsSteeringWhileAKeyStrikes) {
    fromLeftEdge();
    press(0, at[scenes::kMoveRightButton]);
    frames(2);
    ASSERT_TRUE(right->isDown);
    Input& in = input(eng());
    in.pressKey("j");  // bound to the punch button: a touch of its own, id kControlFingerBase and up
    frameMovingRight("punch key down");
    in.releaseKey("j");
    frameMovingRight("punch key up");
    EXPECT_TRUE(rider->isAttacking);
    EXPECT_TRUE(anim->isPlaying(rider->punch));
    EXPECT_TRUE(right->isDown);
    frameMovingRight("after the punch key");
    release(0);
}

TEST_F(TwoThumbTest, AHeldSteeringKeyKeepsSteeringWhileAFingerStrikes) {
    fromLeftEdge();
    Input& in = input(eng());
    in.pressKey("d");  // bound to the right arrow
    frames(2);
    ASSERT_TRUE(right->isDown);
    auto steering = [this](const std::string& when) { frameMovingRight(when); };
    rider->isAttacking = false;
    tap(0, scenes::kPunchButton, steering);
    EXPECT_TRUE(rider->isAttacking);
    EXPECT_TRUE(anim->isPlaying(rider->punch));
    EXPECT_TRUE(right->isDown);
    steering("after the punch");
    in.releaseKey("d");
    frames(1);
    EXPECT_FALSE(right->isDown);
}

// What a second finger (or a key) does on the arrows themselves: the arrow the first
// finger holds keeps steering from the very next frame on, and lifting the first finger
// still stops the bike.
TEST_F(TwoThumbTest, ASecondFingerOnTheArrowsDoesNotLetGoOfTheHeldOne) {
    struct Case {
        const char* what;
        std::function<void()> other;
        // A release shows only when the frame after it runs a physics step (five frames
        // in six do): the case is run at each offset of the frame against the steps.
        int offsets;
    };
    const Case cases[] = {
        {"taps the other arrow",
         [this] {
             press(1, at[scenes::kMoveLeftButton]);
             frames(2);
             release(1);
             frames(1);
         },
         6},
        {"taps the same arrow",
         [this] {
             press(1, at[scenes::kMoveRightButton]);
             frames(2);
             release(1);
             frames(1);
         },
         1},
        {"slides across the held arrow",
         [this] {
             Vec2 a = at[scenes::kMoveRightButton];
             press(1, Vec2{a.x, a.y - 200});
             frames(1);
             moveTo(1, a);
             frames(1);
             moveTo(1, {a.x + 300, a.y - 200});
             frames(1);
             release(1);
             frames(1);
         },
         1},
        {"holds and lets go of the arrow's key",
         [this] {
             input(eng()).pressKey("d");
             frames(2);
             input(eng()).releaseKey("d");
             frames(1);
         },
         1},
    };
    for (const Case& c : cases) {
        for (int offset = 0; offset < c.offsets; ++offset) {
            SCOPED_TRACE(std::string(c.what) + ", offset " + std::to_string(offset));
            fromLeftEdge();
            frames(offset);
            press(0, at[scenes::kMoveRightButton]);
            frames(2);
            c.other();
            EXPECT_TRUE(right->isDown);
            for (int k = 0; k < 4; ++k) frameMovingRight(std::string("after the other finger ") + c.what);
            release(0);
            frames(1);
            EXPECT_FALSE(right->isDown);
            float stopped = x();
            frames(3);
            EXPECT_FLOAT_EQ(x(), stopped);
        }
    }
}

// A key holds the arrow while a finger on the same arrow comes and goes, and the other
// way round: the arrow lets go only when the last of them does.
TEST_F(TwoThumbTest, AKeyAndAFingerOnOneArrowBothHaveToLetGo) {
    Input& in = input(eng());
    for (bool keyFirst : {true, false}) {
        SCOPED_TRACE(keyFirst ? "the key lets go last" : "the finger lets go last");
        fromLeftEdge();
        in.pressKey("d");
        press(0, at[scenes::kMoveRightButton]);
        frames(2);
        if (keyFirst) {
            release(0);
        } else {
            in.releaseKey("d");
        }
        frames(1);
        EXPECT_TRUE(right->isDown);
        for (int k = 0; k < 3; ++k) frameMovingRight("one of the two still holds");
        if (keyFirst) {
            in.releaseKey("d");
        } else {
            release(0);
        }
        frames(1);
        EXPECT_FALSE(right->isDown);
    }
}

}  // namespace
}  // namespace kr::test
