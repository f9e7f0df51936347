// Pads plugged in and pulled out mid-run, two pads at once, and rumble, through SDL's
// virtual joystick: SDL's own device events and controller mapping, as a real pad has.
#include <gtest/gtest.h>

#include "platform/backend/sdl/sdl_input.h"
#include "platform/backend/sdl/virtual_pad.h"
#include "platform/core/log.h"
#include "platform/input/input.h"
#include "platform/ui/ui.h"

namespace kr::test {
namespace {

using backend::VirtualPad;

class VirtualPadTest : public ::testing::Test {
protected:
    void SetUp() override {
        log::setQuiet(true);
        pads_ = std::make_unique<backend::VirtualPads>();
        if (!pads_->ok()) GTEST_SKIP() << "SDL's joystick subsystem does not start here: " << pads_->error();
        installUi(e_);
        sdl_ = std::make_unique<backend::SdlInput>(e_, input(e_));
    }
    void TearDown() override {
        sdl_.reset();
        pads_.reset();
        log::setQuiet(false);
    }
    std::unique_ptr<VirtualPad> plugIn(const char* name) {
        std::string why;
        auto p = VirtualPad::plugIn(name, &why);
        EXPECT_TRUE(p) << why;
        return p;
    }
    // SDL's events of what the pads did, then a frame of the game.
    void frame() {
        pads_->pump(*sdl_);
        e_.runFrame();
    }
    bool key(const char* k) { return input(e_).getKey(k); }
    Engine e_{1};
    std::unique_ptr<backend::VirtualPads> pads_;
    std::unique_ptr<backend::SdlInput> sdl_;
};

TEST_F(VirtualPadTest, APadPluggedInMidRunIsMappedAndOnePulledOutMidPressLetsGo) {
    frame();
    EXPECT_EQ(sdl_->padsOpen(), 0);
    auto pad = plugIn("first pad");
    frame();
    ASSERT_EQ(sdl_->padsOpen(), 1);
    // SDL's mapping names the buttons and axes; the game's keys follow.
    struct Press {
        const char* sdlName;
        const char* key;
    };
    for (const Press& p : {Press{"a", "gamepad a"}, Press{"x", "gamepad x"}, Press{"start", "gamepad start"},
                           Press{"back", "escape"}, Press{"dpleft", "gamepad dpad left"}}) {
        pad->button(p.sdlName, true);
        frame();
        EXPECT_TRUE(key(p.key)) << p.sdlName;
        pad->button(p.sdlName, false);
        frame();
        EXPECT_FALSE(key(p.key)) << p.sdlName;
    }
    // Pulled out with a button, a trigger and the stick held: none stays down.
    pad->button("a", true);
    pad->axis("righttrigger", 30000);
    pad->axis("leftx", -32768);
    for (int i = 0; i < 30; ++i) {
        frame();
        sdl_->frame(1.0f / 60);
    }
    ASSERT_TRUE(key("gamepad a"));
    ASSERT_TRUE(key("gamepad rt"));
    ASSERT_TRUE(key("gamepad stick left"));
    ASSERT_LT(sdl_->tiltX(), -0.1f);
    pad->pullOut();
    frame();
    EXPECT_EQ(sdl_->padsOpen(), 0);
    for (const char* k : {"gamepad a", "gamepad rt", "gamepad stick left"}) EXPECT_FALSE(key(k)) << k;
    for (int i = 0; i < 60; ++i) sdl_->frame(1.0f / 60);
    EXPECT_NEAR(sdl_->tiltX(), 0.0f, 1e-3f) << "the tilt eases back to level";
}

TEST_F(VirtualPadTest, TwoPadsAtOnceEachPressesAndOneButtonHeldOnBothStaysDownUntilBothLetGo) {
    auto first = plugIn("first pad");
    auto second = plugIn("second pad");
    frame();
    ASSERT_EQ(sdl_->padsOpen(), 2);
    second->button("b", true);
    frame();
    EXPECT_TRUE(key("gamepad b"));
    second->button("b", false);
    first->button("x", true);
    second->button("x", true);
    frame();
    EXPECT_FALSE(key("gamepad b"));
    second->button("x", false);
    frame();
    EXPECT_TRUE(key("gamepad x")) << "the first pad still holds it";
    first->button("x", false);
    frame();
    EXPECT_FALSE(key("gamepad x"));
    // One pulled out: the other goes on.
    first->pullOut();
    frame();
    EXPECT_EQ(sdl_->padsOpen(), 1);
    second->button("y", true);
    frame();
    EXPECT_TRUE(key("gamepad y"));
}

TEST_F(VirtualPadTest, ARumbleReachesEveryPadOnceAndNoneWhileSwitchedOff) {
    auto first = plugIn("first pad");
    auto second = plugIn("second pad");
    frame();
    ASSERT_EQ(sdl_->padsOpen(), 2);
    Input& in = input(e_);
    in.rumble(0.3f, 0.2f, 200);
    in.rumble(0.8f, 0.5f, 300);  // the stronger of one frame goes
    EXPECT_EQ(sdl_->deliverRumble(), 2);
    EXPECT_EQ(sdl_->deliverRumble(), 0) << "sent once";
    for (VirtualPad* p : {first.get(), second.get()}) {
        EXPECT_EQ(p->rumbles(), 1);
        EXPECT_EQ(p->lastLow(), 52428);  // 0.8 of the motor's range
        EXPECT_EQ(p->lastHigh(), 32768);
    }
    in.setRumbleEnabled(false);
    in.rumble(1.0f, 1.0f, 300);
    EXPECT_EQ(sdl_->deliverRumble(), 0);
    EXPECT_EQ(first->rumbles(), 1);
    EXPECT_EQ(in.rumblesAsked(), 2);
}

}  // namespace
}  // namespace kr::test
