/*
 * Checks the input model one frame at a time: touch phases, the pointer, keys, and on-screen
 * controls pressed by keys or from code. Tests feed raw events between frames, and the model turns
 * them into the view that touches(), the pointer and the key queries show after the next
 * frames(1). A finger reports a single phase per frame, so events that come faster than that are
 * merged or put off to a later frame. Controls join the same path: pressing one produces a touch
 * at the centre of its rectangle, which then goes through the usual phases.
 */
#include <gtest/gtest.h>

#include <functional>
#include <optional>

#include "platform/input/input.h"
#include "platform/ui/ui.h"
#include "platform/ui/ui_rect.h"
#include "support/harness.h"
#include "ui_print.h"

namespace kr::test {
namespace {

class InputTest : public EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        installUi(eng());
    }
    Input& in() { return input(eng()); }
    // Phase of `finger` in the current frame, or nullopt when it reports nothing.
    std::optional<TouchPhase> phaseOf(int finger) {
        for (const Touch& t : in().touches())
            if (t.fingerId == finger) return t.phase;
        return std::nullopt;
    }
};

// ---- touch phases over several frames ----

struct PhaseCase {
    const char* name;
    // feed[i] runs before frame i; expected[i] is finger 1's phase in frame i.
    std::vector<std::function<void(Input&)>> feed;
    // Needs at least as many entries as feed, since the loop runs over feed and uses the same
    // index here.
    std::vector<std::optional<TouchPhase>> expected;
};

using P = TouchPhase;
// Stands for a frame in which the finger is not listed at all, as opposed to one in which it is
// Stationary.
const auto none = std::optional<TouchPhase>{};
// Returns the action instead of doing it, so that a case can list its steps and the loop can run
// them between frames. The coordinates are captured by value because the arguments are gone by
// then. The helpers all use finger 1, the one the loop looks up.
auto press(float x, float y) {
    return [=](Input& i) { i.pressFinger(1, {x, y}); };
}
auto move(float x, float y) {
    return [=](Input& i) { i.moveFinger(1, {x, y}); };
}
auto release() {
    return [](Input& i) { i.releaseFinger(1); };
}
// Feeds nothing, but its frame still runs and must report the expected phase.
auto idle() {
    return [](Input&) {};
}

TEST_F(InputTest, TouchPhasesOverFrames) {
    std::vector<PhaseCase> cases = {
        {"hold, move, lift",
         {press(10, 10), idle(), move(20, 10), idle(), release(), idle()},
         {P::Began, P::Stationary, P::Moved, P::Stationary, P::Ended, none}},
        {"press and release between two frames",
         {[](Input& i) {
              // Both events arrive before one frame, so Began is shown first and Ended is put off
              // to the frame after; a quick tap is not lost.
              i.pressFinger(1, {5, 5});
              i.releaseFinger(1);
          },
          idle(), idle()},
         {P::Began, P::Ended, none}},
        {"lifted and put down again before the lift was reported",
         {press(10, 10),
          [](Input& i) {
              // The lift is reported in this frame and the new press waits for the next, so
              // readers see Ended before the second Began.
              i.releaseFinger(1);
              i.pressFinger(1, {30, 30});
          },
          idle(), release(), idle()},
         {P::Began, P::Ended, P::Began, P::Ended, none}},
        {"cancelled", {press(10, 10), [](Input& i) { i.cancelFinger(1); }, idle()}, {P::Began, P::Cancelled, none}},
        {"a recorded move without a change of position",
         {press(10, 10),
          [](Input& i) {
              // Queued with an explicit phase, the touch stays Moved although its position is the
              // same; it is not turned into Stationary until the following frame.
              i.queueTouch({1, P::Moved, {10, 10}, {}});
          },
          idle()},
         {P::Began, P::Moved, P::Stationary}},
        {"a move before the press is reported keeps Began at the new place",
         {[](Input& i) {
              i.pressFinger(1, {1, 1});
              i.moveFinger(1, {9, 9});
          },
          idle()},
         {P::Began, P::Stationary}},
    };
    for (const PhaseCase& c : cases) {
        SCOPED_TRACE(c.name);
        // Some cases end with the finger still down, as the recorded move does, and it would
        // otherwise carry over into the next case.
        in().releaseAll();
        frames(3);  // flush the previous case's fingers
        ASSERT_EQ(in().touchCount(), 0);
        for (size_t f = 0; f < c.feed.size(); ++f) {
            c.feed[f](in());
            frames(1);
            EXPECT_EQ(phaseOf(1), c.expected[f]) << "frame " << f;
        }
    }
}

TEST_F(InputTest, PositionsAndDeltas) {
    in().pressFinger(1, {1, 1});
    in().moveFinger(1, {9, 9});
    frames(1);
    EXPECT_EQ(in().touch(0).position, (Vec2{9, 9}));
    EXPECT_EQ(in().touch(0).deltaPosition, (Vec2{0, 0}));  // zero on Began
    in().moveFinger(1, {12, 5});
    frames(1);
    // Measured from the last reported position: 12 - 9 = 3 and 5 - 9 = -4.
    EXPECT_EQ(in().touch(0).deltaPosition, (Vec2{3, -4}));
    in().releaseFinger(1);
    frames(1);
    EXPECT_EQ(in().touch(0).deltaPosition, (Vec2{0, 0}));
    EXPECT_EQ(in().touch(0).phase, TouchPhase::Ended);
}

// Touches are listed by when they went down, not by id, so finger 7 stays ahead of finger 3. An
// index outside the list gives a touch with id -1 and phase Cancelled instead of failing, and each
// of the two bad reads is logged.
TEST_F(InputTest, TouchesKeepTheOrderFingersWentDownAndOutOfRangeIsSafe) {
    in().pressFinger(7, {1, 1});
    frames(1);
    in().pressFinger(3, {2, 2});
    frames(1);
    ASSERT_EQ(in().touchCount(), 2);
    EXPECT_EQ(in().touch(0).fingerId, 7);
    EXPECT_EQ(in().touch(1).fingerId, 3);
    EXPECT_EQ(in().touch(2).fingerId, -1);
    EXPECT_EQ(in().touch(-1).phase, TouchPhase::Cancelled);
    EXPECT_EQ(logCount("out of range"), 2);
}

TEST_F(InputTest, ThePointerIsTheFirstFingerUntilItEnds) {
    in().pressFinger(1, {100, 700});
    frames(1);
    EXPECT_TRUE(in().pointerDown());
    EXPECT_EQ(in().toGui(in().pointerPosition()), (Vec2{100, 20}));  // 720 - 700
    in().pressFinger(2, {500, 500});
    frames(1);
    // The press of finger 2 is a touch but no pointer press, since finger 1 holds that role.
    EXPECT_FALSE(in().pointerDown());
    EXPECT_TRUE(in().pointerHeld());
    EXPECT_EQ(in().pointerTouch()->fingerId, 1);
    in().releaseFinger(1);
    frames(1);
    EXPECT_TRUE(in().pointerUp());
    frames(1);
    // Finger 2 went down while 1 was the pointer: it does not take over.
    EXPECT_EQ(in().pointerTouch(), nullptr);
    EXPECT_FALSE(in().pointerHeld());
    EXPECT_EQ(in().pointerPosition(), (Vec2{100, 700}));  // keeps its last value
    // Finger 2 is still down, yet a new press becomes the pointer because no finger holds that
    // role any more.
    in().pressFinger(3, {9, 9});
    frames(1);
    EXPECT_TRUE(in().pointerDown());
    EXPECT_EQ(in().pointerTouch()->fingerId, 3);
}

// ---- keys ----

TEST_F(InputTest, KeysHeldDownAndUp) {
    in().pressKey("a");
    frames(1);
    // Key names are compared without regard to case: "a" was pressed and "A" finds it.
    EXPECT_TRUE(in().getKeyDown("A"));
    frames(1);
    EXPECT_FALSE(in().getKeyDown("a"));
    EXPECT_TRUE(in().getKey("a"));
    in().releaseKey("a");
    frames(1);
    EXPECT_TRUE(in().getKeyUp("a"));
    EXPECT_FALSE(in().getKey("a"));

    // A tap between two frames is down and up in the same frame, and not held.
    in().pressKey("Back");
    // "Back" and "escape" name the same key, so this releases the one just pressed.
    in().releaseKey("escape");
    frames(1);
    EXPECT_TRUE(in().backKeyDown());
    EXPECT_TRUE(in().getKeyUp("back"));
    EXPECT_FALSE(in().getKey("escape"));
    frames(1);
    EXPECT_FALSE(in().backKeyDown());

    // A key pressed twice while held goes down once.
    in().pressKey("space");
    frames(1);
    // Without a release in between, the second press is ignored and getKeyDown stays false.
    in().pressKey("space");
    frames(1);
    EXPECT_FALSE(in().getKeyDown("space"));
    EXPECT_EQ(in().keysHeld().count("space"), 1u);

    EXPECT_FALSE(in().getKey("no such key"));
    EXPECT_FALSE(in().getKeyDown("no such key"));
    // Both queries answered false, but the unknown name is logged once.
    EXPECT_EQ(logCount("unknown key name \"no such key\""), 1);
}

// Neither the finger nor the key simply vanishes: the next frame shows a Cancelled touch and a key
// going up, so code that waits for an end gets one.
TEST_F(InputTest, ReleaseAllCancelsFingersAndReleasesKeys) {
    in().pressFinger(1, {1, 1});
    in().pressKey("left");
    frames(1);
    in().releaseAll();
    frames(1);
    EXPECT_EQ(phaseOf(1), TouchPhase::Cancelled);
    EXPECT_TRUE(in().getKeyUp("left"));
    EXPECT_FALSE(in().getKey("left"));
}

// ---- on-screen controls ----

TEST_F(InputTest, AKeyBindingPressesAControlWithATouchAtItsCentre) {
    in().registerControl("punch", Rect{1000, 500, 100, 80});
    in().bindKey("space", "punch");
    in().pressKey("space");
    frames(1);
    ASSERT_EQ(in().touchCount(), 1);
    const Touch& t = in().touch(0);
    // Touches made by controls take ids from kControlFingerBase upwards, which tells them from the
    // small ids of the fingers fed in here.
    EXPECT_GE(t.fingerId, Input::kControlFingerBase);
    EXPECT_EQ(t.phase, TouchPhase::Began);
    // 1000 + 100 / 2 = 1050 across and 500 + 80 / 2 = 540 down, which is 180 from the bottom.
    EXPECT_EQ(t.position, (Vec2{1050, 720 - 540}));  // centre, origin bottom-left
    EXPECT_TRUE(in().controlHeld("punch"));
    frames(1);
    EXPECT_EQ(in().touch(0).phase, TouchPhase::Stationary);
    in().releaseKey("space");
    frames(1);
    EXPECT_EQ(in().touch(0).phase, TouchPhase::Ended);
    EXPECT_FALSE(in().controlHeld("punch"));
    frames(1);
    EXPECT_EQ(in().touchCount(), 0);
}

// A recorder leaves out a control's touch only when bound keys alone put it down (what put
// the finger down decides: "both" is pressed from code first).
TEST_F(InputTest, AControlsFingerTellsWhetherBoundKeysAlonePutItDown) {
    struct Row {
        const char* name;
        bool byKey, byCode;
        // The expected answer of controlFingerFromKeys while the touch exists.
        bool fromKeys;
    };
    const Row rows[] = {{"key", true, false, true}, {"code", false, true, false}, {"both", true, true, false}};
    for (const Row& r : rows) {
        SCOPED_TRACE(r.name);
        in().registerControl("punch", Rect{1000, 500, 100, 80});
        in().bindKey("space", "punch");
        if (r.byCode) in().pressControl("punch");
        if (r.byKey) in().pressKey("space");
        frames(1);
        ASSERT_EQ(in().touchCount(), 1);
        EXPECT_EQ(in().controlFingerFromKeys(in().touch(0).fingerId), r.fromKeys);
        // Presses on a control are counted, so in the "both" row the key and the code each have to
        // let go before the touch ends.
        if (r.byKey) in().releaseKey("space");
        if (r.byCode) in().releaseControl("punch");
        frames(1);
        ASSERT_EQ(in().touch(0).phase, TouchPhase::Ended);
        // Saved now, because the touch is gone from the list after the next frame.
        const int finger = in().touch(0).fingerId;
        EXPECT_EQ(in().controlFingerFromKeys(finger), r.fromKeys) << "still so as it ends";
        frames(1);
        // Kept no longer than the finger: a soak's scenes register their controls anew on
        // every load, each time with new fingers.
        EXPECT_TRUE(in().controlFingerFromKeys(finger)) << "forgotten once the finger is gone";
    }
    // True is the answer for a finger with no record, which is why the "code" and "both" rows
    // change from false to true once their finger is gone.
    EXPECT_TRUE(in().controlFingerFromKeys(7)) << "no control's finger";
}

TEST_F(InputTest, ControlPressesNestAndWaitForRegistration) {
    // This press makes no touch but is still counted. The press after registration makes two, so
    // the first release leaves the touch Stationary and the second ends it.
    in().pressControl("fire");  // not registered yet
    frames(1);
    EXPECT_EQ(in().touchCount(), 0);
    EXPECT_EQ(logCount("\"fire\""), 0) << "a scene without the control says nothing about it";
    in().registerControl("fire", Rect{0, 0, 10, 10});
    in().pressControl("fire");
    frames(1);
    ASSERT_EQ(in().touchCount(), 1);
    EXPECT_EQ(in().touch(0).phase, TouchPhase::Began);
    in().releaseControl("fire");
    frames(1);
    EXPECT_EQ(in().touch(0).phase, TouchPhase::Stationary);  // still one press left
    in().releaseControl("fire");
    frames(1);
    EXPECT_EQ(in().touch(0).phase, TouchPhase::Ended);
}

TEST_F(InputTest, AControlFollowsItsRectangleAndGoesWithItsOwner) {
    GameObject* go = world().create("owner");
    // The component's part here is to be the owner: the control is dropped when it is destroyed.
    auto* owner = go->addComponent<UiRect>();
    in().registerControl("left", Rect{0, 0, 10, 10}, owner);
    in().pressControl("left");
    frames(1);
    // Registering a held control again under the same name moves its touch instead of starting
    // another: the centre goes from (5, 5) to (105, 5) from the top, which is y = 715 from the
    // bottom.
    in().registerControl("left", Rect{100, 0, 10, 10}, owner);
    frames(1);
    EXPECT_EQ(in().touch(0).phase, TouchPhase::Moved);
    EXPECT_EQ(in().touch(0).position, (Vec2{105, 715}));
    world().destroy(go);
    frames(1);  // destroyed at the end of this frame
    frames(1);
    EXPECT_EQ(in().controlRect("left"), nullptr);
    // The touch ends although releaseControl was not called, so a control that disappears leaves
    // no finger stuck down.
    EXPECT_EQ(in().touch(0).phase, TouchPhase::Ended);
}

TEST_F(InputTest, ObserversSeeEachFramesView) {
    std::vector<int> counts;
    int id = in().addFrameObserver([&counts](const Input& i) { counts.push_back(i.touchCount()); });
    frames(1);
    in().pressFinger(1, {1, 1});
    frames(1);
    // The third frame runs without the observer, so counts keeps two entries: none in the first
    // frame, one touch in the second.
    in().removeFrameObserver(id);
    frames(1);
    EXPECT_EQ(counts, (std::vector<int>{0, 1}));
}

}  // namespace
}  // namespace kr::test
