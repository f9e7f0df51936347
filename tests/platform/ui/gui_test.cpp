/*
 * Drives the immediate-mode GUI through whole engine frames and checks what it reports and draws.
 * A test puts its GUI calls into a lambda that a GuiProbe component runs on the GUI passes, then
 * queues touches or keys, runs frames, and compares its own counters or the draw list with what it
 * expects. Queued input shows up in the next frame, so a press, a move and a release that must be
 * seen apart need a frame between them. One frame runs the lambda at least twice, for layout and
 * repaint, which is why presses are counted behind a button's return value.
 */
#include <gtest/gtest.h>

#include <functional>

#include "platform/gui/gui.h"
#include "platform/input/input.h"
#include "platform/resources/resources.h"
#include "platform/ui/ui.h"
#include "support/harness.h"
#include "ui_print.h"

// Draws whatever the test tells it to, on every GUI pass.
class GuiProbe : public kr::Component {
    KR_COMPONENT(GuiProbe)
public:
    std::function<void(kr::Gui&)> draw;
    void onGui() override {
        // The component exists before probe() assigns the function, and calling an empty
        // std::function throws std::bad_function_call.
        if (draw) draw(kr::gui());
    }
};
KR_REGISTER_CLASS(GuiProbe) {}

namespace kr::test {
namespace {

class GuiTest : public EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        installUi(eng());
    }
    Input& in() { return input(eng()); }
    Gui& g() { return gui(eng()); }
    // Creates a separate object for the lambda; its name comes back as DrawEntry::object. Most
    // lambdas capture locals of the test by reference, so those locals must outlive every frame in
    // which the probe can still run.
    GuiProbe* probe(const std::string& name, std::function<void(Gui&)> draw) {
        auto* p = world().create(name)->addComponent<GuiProbe>();
        p->draw = std::move(draw);
        return p;
    }
    // GUI point (top-left origin) as a touch position (bottom-left origin).
    Vec2 touchAt(float x, float yFromTop) { return {x, 720 - yFromTop}; }
};

// A button in a group: (100, 100, 200, 50) inside a group at (50, 60) is (150, 160)-(350, 210)
// on the screen.
struct ButtonCase {
    const char* name;
    std::vector<Vec2> path;  // GUI points: down at the first, moves to the next, up at the last
    // The gesture ends with cancelFinger instead of releaseFinger.
    bool cancel;
    // How often the button returned true over the whole gesture, not per frame.
    int presses;
};

// The button answers true when the finger went down inside it and also comes up inside it; what
// happens in between does not matter. Its rectangle is half-open: with x from 150 to 350 and y
// from 160 to 210, column 349 and row 209 still count as inside, while 149 lies outside.
TEST_F(GuiTest, AButtonPressesOnReleaseInsideAfterAPressInside) {
    GuiStyle style("fire");
    style.normal.background = "fire up";
    style.pressed.background = "fire down";
    // Records the event of the pass in which the button returned true, so the size gives the
    // number of presses and the entries tell which pass reported them.
    std::vector<GuiEvent> pressedOn;
    probe("hud", [&](Gui& gui) {
        gui.beginGroup({50, 60, 600, 400});
        if (gui.button({100, 100, 200, 50}, "Fire", style)) pressedOn.push_back(gui.event());
        gui.endGroup();
    });
    std::vector<ButtonCase> cases = {
        {"tap inside", {{250, 185}, {250, 185}}, false, 1},
        {"down outside, slide in, up inside", {{120, 185}, {250, 185}, {250, 185}}, false, 0},
        {"down in the group's corner left of the button", {{149, 185}, {149, 185}}, false, 0},
        {"down inside, slide out, up outside", {{250, 185}, {400, 185}, {400, 185}}, false, 0},
        {"down inside, out and back, up inside", {{250, 185}, {400, 185}, {300, 200}}, false, 1},
        {"last pixel row inside", {{150, 209}, {349, 209}}, false, 1},
        {"just below (y is flipped, so a bottom-left reading would be inside)", {{250, 211}, {250, 211}}, false, 0},
        {"cancelled", {{250, 185}, {250, 185}}, true, 0},
    };
    int finger = 1;
    for (const ButtonCase& c : cases) {
        SCOPED_TRACE(c.name);
        pressedOn.clear();
        // A new finger id for each case keeps its touch apart from the one before.
        ++finger;
        in().pressFinger(finger, touchAt(c.path[0].x, c.path[0].y));
        // The press must be reported before the first move is fed in. A move in the same gap would
        // be folded into Began at the new place, and "down outside, slide in" would then start at
        // x = 250, inside the button, and count as a press.
        frames(1);
        for (size_t i = 1; i < c.path.size(); ++i) {
            in().moveFinger(finger, touchAt(c.path[i].x, c.path[i].y));
            frames(1);
        }
        c.cancel ? in().cancelFinger(finger) : in().releaseFinger(finger);
        frames(1);
        EXPECT_EQ(int(pressedOn.size()), c.presses);
        for (GuiEvent e : pressedOn) EXPECT_EQ(e, GuiEvent::PointerUp);  // only the release pass reports it
        // Lets the ended touch drop out of the list, so that the next case's finger goes down with
        // no pointer present and becomes the pointer itself.
        frames(1);
    }
}

// Offsets of nested groups add up: 50 + 10 + 100 = 160 across and 60 + 10 + 100 = 170 down. The
// clip is the inner group's area on the screen, which starts at (60, 70) and lies wholly within
// the outer one.
TEST_F(GuiTest, PressedLookWhileHeldInsideAndFinalRectAfterGroups) {
    GuiStyle style("fire");
    style.normal.background = "fire up";
    style.pressed.background = "fire down";
    style.pressed.textColor = Color::red();
    probe("hud", [&](Gui& gui) {
        gui.beginGroup({50, 60, 600, 400});
        gui.beginGroup({10, 10, 500, 300});
        gui.button({100, 100, 200, 50}, "Fire", style);
        gui.endGroup();
        gui.endGroup();
    });
    // Reads the list afresh at each call, since every frame replaces it. The size check is an
    // EXPECT because gtest's ASSERT macros cannot be used in a function that returns a value.
    auto entry = [&]() -> const DrawEntry& {
        EXPECT_EQ(g().drawList().size(), 1u);
        return g().drawList().front();
    };
    frames(1);
    EXPECT_EQ(entry().rect, (Rect{160, 170, 200, 50}));
    EXPECT_EQ(entry().clip, (Rect{60, 70, 500, 300}));
    EXPECT_EQ(entry().kind, DrawKind::Button);
    EXPECT_FALSE(entry().pressed);
    EXPECT_EQ(entry().texture, "fire up");

    in().pressFinger(1, touchAt(200, 190));
    frames(1);
    EXPECT_TRUE(entry().pressed);
    EXPECT_EQ(entry().texture, "fire down");
    EXPECT_EQ(entry().textColor, Color::red());
    in().moveFinger(1, touchAt(10, 10));  // held, but outside
    frames(1);
    EXPECT_FALSE(entry().pressed);
    EXPECT_EQ(entry().texture, "fire up");
    // Sliding back in restores the pressed look, because the press still belongs to this button
    // while the finger stays down.
    in().moveFinger(1, touchAt(200, 190));
    frames(1);
    EXPECT_TRUE(entry().pressed);
    in().releaseFinger(1);
    frames(1);
    EXPECT_FALSE(entry().pressed);
    // The centre is in screen coordinates: 160 + 200 / 2 = 260 and 170 + 50 / 2 = 195. A button is
    // found by its text or by the texture it showed in the last repaint, so after the release
    // "fire up" matches and "fire down" does not.
    EXPECT_EQ(g().buttonCentre("Fire"), (Vec2{260, 195}));
    EXPECT_EQ(g().buttonCentre("fire up"), (Vec2{260, 195}));
    EXPECT_FALSE(g().buttonCentre("fire down").has_value());
}

// A held press belongs to (component, button call number): it survives a change of text
// and rectangle, and moves to another button when a call is inserted before it.
TEST_F(GuiTest, AHeldPressBelongsToTheCallNumberNotTheTextOrRectangle) {
    struct Case {
        const char* name;
        const char* textWhileHeld;
        Rect rectWhileHeld;
        const char* insertedBefore;  // a button called first while the finger is down
        Rect insertedRect;
        // Texts of the buttons that returned true, as they read at that moment.
        std::vector<std::string> expected;
    };
    const Rect home{100, 100, 200, 50};
    // The press is taken by the first button call, "Fire". With "Jump" inserted, that first call
    // is "Jump": under the finger it gets the release, while at x = 600 it holds the press without
    // the finger over it, so neither button fires.
    const std::vector<Case> cases = {
        {"same call", "Fire", home, nullptr, {}, {"Fire"}},
        {"text and rectangle changed", "Fire!", {90, 90, 220, 70}, nullptr, {}, {"Fire!"}},
        {"a call inserted before it, under the finger", "Fire", home, "Jump", home, {"Jump"}},
        {"a call inserted before it, elsewhere", "Fire", home, "Jump", {600, 100, 100, 50}, {}},
    };
    for (size_t i = 0; i < cases.size(); ++i) {
        const Case& c = cases[i];
        SCOPED_TRACE(c.name);
        bool held = false;
        std::vector<std::string> pressed;
        GuiProbe* p = probe("hud", [&](Gui& gui) {
            // The order of the conditions matters: until held is set, no extra button call is made
            // and "Fire" is call number one. Afterwards the inserted call takes that number and
            // "Fire" moves to the second.
            if (held && c.insertedBefore && gui.button(c.insertedRect, c.insertedBefore))
                pressed.push_back(c.insertedBefore);
            const char* text = held ? c.textWhileHeld : "Fire";
            if (gui.button(held ? c.rectWhileHeld : home, text)) pressed.push_back(text);
        });
        int finger = int(i) + 1;
        in().pressFinger(finger, touchAt(200, 125));
        frames(1);
        // Changes the layout only after a frame has tied the press to a call; set earlier, the
        // press would go straight to the new layout.
        held = true;
        frames(1);
        in().releaseFinger(finger);
        frames(1);
        EXPECT_EQ(pressed, c.expected);
        // Destruction takes effect at the end of a frame, and the probe refers to locals of this
        // iteration. The frame that removes it must therefore run before the loop body ends.
        destroy(&p->gameObject());
        frames(1);
    }
}

TEST_F(GuiTest, TheButtonInFrontTakesThePress) {
    // Three overlapping buttons: "back" at depth 1 (behind), then two at depth 0 from two
    // components; at equal depth the later call lies in front.
    int back = 0, first = 0, second = 0;
    probe("a", [&](Gui& gui) {
        gui.setDepth(1);
        if (gui.button({0, 0, 100, 100}, "back")) ++back;
        gui.setDepth(0);
        if (gui.button({0, 0, 100, 100}, "first")) ++first;
    });
    probe("b", [&](Gui& gui) {
        if (gui.button({50, 0, 100, 100}, "second")) ++second;
    });
    // The first frame after the release delivers it; the second clears the ended touch, so that
    // finger 1 can be used again by the next tap.
    auto tap = [&](float x, float y) {
        in().pressFinger(1, touchAt(x, y));
        frames(1);
        in().releaseFinger(1);
        frames(2);
    };
    tap(60, 50);  // all three overlap here
    // The counters are not reset between taps, so each row adds one to the button that lay in
    // front.
    EXPECT_EQ((std::vector<int>{back, first, second}), (std::vector<int>{0, 0, 1}));
    tap(20, 50);  // "back" and "first"
    EXPECT_EQ((std::vector<int>{back, first, second}), (std::vector<int>{0, 1, 1}));
    tap(120, 50);  // only "second"
    EXPECT_EQ((std::vector<int>{back, first, second}), (std::vector<int>{0, 1, 2}));
}

TEST_F(GuiTest, DrawListIsOrderedByDepthThenCallOrder) {
    probe("one", [](Gui& gui) {
        gui.label({0, 0, 10, 10}, "L1");
        gui.setDepth(2);
        gui.drawTexture({0, 0, 10, 10}, "white");
        gui.setDepth(0);
        gui.box({0, 0, 10, 10}, "B1");
    });
    probe("two", [](Gui& gui) {
        gui.setDepth(-1);
        gui.label({0, 0, 10, 10}, "L2");
        gui.setDepth(2);
        gui.button({0, 0, 10, 10}, "K2");
    });
    probe("three", [](Gui& gui) { gui.label({0, 0, 10, 10}, "L3"); });  // depth starts at 0 again
    frames(1);
    std::vector<std::string> order;
    // A plain texture has no text and goes by its texture name here.
    for (const DrawEntry& e : g().drawList()) order.push_back(e.text.empty() ? e.texture : e.text);
    // Larger depths are drawn first and so lie behind: depth 2 gives "white" and "K2", depth 0
    // gives "L1", "B1" and "L3", and depth -1 ends with "L2".
    EXPECT_EQ(order, (std::vector<std::string>{"white", "K2", "L1", "B1", "L3", "L2"}));
    EXPECT_EQ(g().drawList()[0].object, "one");
    EXPECT_EQ(g().drawList()[0].kind, DrawKind::Texture);
    EXPECT_EQ(g().drawList()[5].depth, -1);
}

TEST_F(GuiTest, EachRepaintListsOnlyWhatItDrew) {
    // One frame draws a styled label and a textured button, the next a plain texture and
    // box in their place, the last nothing: nothing of an earlier frame's entries or
    // buttons shows through in a later list.
    int frame = 0;
    GuiStyle big;
    big.fontSize = 30;
    big.bold = true;
    big.wordWrap = true;
    big.alignment = TextAnchor::MiddleCenter;
    probe("one", [&](Gui& gui) {
        if (frame == 0) {
            gui.setDepth(2);
            gui.label({0, 0, 10, 10}, "big", big);
            gui.buttonTexture({0, 20, 10, 10}, "white", big);
        } else if (frame == 1) {
            gui.drawTexture({0, 0, 10, 10}, "white", ScaleMode::ScaleAndCrop);
            gui.box({0, 20, 10, 10});
        }
    });
    frames(1);
    ASSERT_EQ(g().drawList().size(), 3u);  // the label, the button, its texture
    EXPECT_EQ(g().drawList()[0].fontSize, 30);
    EXPECT_TRUE(g().buttonCentre("white").has_value());
    frame = 1;
    frames(1);
    ASSERT_EQ(g().drawList().size(), 2u);
    // Indexes 0 and 1 held the styled label and button a frame ago, so a value such as depth 2 or
    // font size 30 here would be left over from them.
    for (const DrawEntry& e : g().drawList()) {
        EXPECT_EQ(e.depth, 0);
        EXPECT_EQ(e.fontSize, 0);
        EXPECT_FALSE(e.bold);
        EXPECT_FALSE(e.wordWrap);
        EXPECT_FALSE(e.pressed);
        EXPECT_TRUE(e.text.empty());
        EXPECT_EQ(e.object, "one");
    }
    EXPECT_EQ(g().drawList()[0].kind, DrawKind::Texture);
    EXPECT_EQ(g().drawList()[0].alignment, TextAnchor::UpperLeft);  // no style: the default
    EXPECT_EQ(g().drawList()[1].kind, DrawKind::Box);
    EXPECT_TRUE(g().drawList()[1].texture.empty());
    // "white" is on the screen in this frame too, but as a plain texture, and the lookup covers
    // buttons alone.
    EXPECT_FALSE(g().buttonCentre("white").has_value());
    frame = 2;
    frames(1);
    EXPECT_TRUE(g().drawList().empty());
}

TEST_F(GuiTest, OnlyTheFirstTouchIsThePointer) {
    int presses = 0;
    probe("hud", [&](Gui& gui) {
        if (gui.button({0, 0, 100, 100}, "b")) ++presses;
    });
    in().pressFinger(1, touchAt(500, 500));  // elsewhere, held
    frames(1);
    in().pressFinger(2, touchAt(50, 50));
    frames(1);
    in().releaseFinger(2);
    frames(2);
    EXPECT_EQ(presses, 0);
    // Finger 1 is still down here but does not move, and a resting pointer adds no pass.
    EXPECT_EQ(g().lastPassCount(), 2);  // layout and repaint only: no pointer event
}

// The 8 by 4 texture is twice as wide as high. Fitted into 100 by 100 it becomes 100 by 50, moved
// down by (100 - 50) / 2 = 25. Cropped, it would need a width of 200 to fill the height, so half
// of it shows, starting a quarter of the way in.
TEST_F(GuiTest, StylesColourAndTextureScaling) {
    resources(eng()).registerTexture("wide", [](Texture& t) { t.resize(8, 4); });
    GuiSkin skin;
    GuiStyle big("big");
    big.fontSize = 31;
    big.bold = true;
    big.alignment = TextAnchor::MiddleRight;
    big.normal.textColor = Color(0.5f, 1, 1, 1);
    skin.customStyles.push_back(big);
    probe("hud", [&](Gui& gui) {
        // The GUI is handed a pointer to a local, so the skin has to outlive the frame below.
        gui.setSkin(&skin);
        gui.setColor(Color(1, 1, 1, 0.5f));
        gui.label({0, 0, 10, 10}, "styled", *skin.findStyle("big"));
        gui.setColor(Color::white());
        gui.drawTexture({0, 0, 100, 100}, "wide", ScaleMode::StretchToFill);
        gui.drawTexture({0, 0, 100, 100}, "wide", ScaleMode::ScaleToFit);
        gui.drawTexture({0, 0, 100, 100}, "wide", ScaleMode::ScaleAndCrop);
        gui.drawTexture({0, 0, 100, 100}, "");         // nothing
        gui.drawTexture({2000, 0, 100, 100}, "wide");  // off screen: clipped away
    });
    frames(1);
    const DrawList& d = g().drawList();
    // Six draw calls leave four entries: the empty texture name and the rectangle beyond the
    // screen add none.
    ASSERT_EQ(d.size(), 4u);
    EXPECT_EQ(d[0].fontSize, 31);
    EXPECT_TRUE(d[0].bold);
    EXPECT_EQ(d[0].alignment, TextAnchor::MiddleRight);
    // The GUI colour is multiplied into the style's text colour: alpha 1 * 0.5 = 0.5, the other
    // channels unchanged.
    EXPECT_EQ(d[0].textColor, Color(0.5f, 1, 1, 0.5f));
    EXPECT_EQ(d[1].rect, (Rect{0, 0, 100, 100}));
    EXPECT_EQ(d[1].uv, (Rect{0, 0, 1, 1}));
    EXPECT_EQ(d[2].rect, (Rect{0, 25, 100, 50}));  // 2:1 fitted into a square
    EXPECT_EQ(d[3].rect, (Rect{0, 0, 100, 100}));
    EXPECT_EQ(d[3].uv, (Rect{0.25f, 0, 0.5f, 1}));  // the middle half of the width
    EXPECT_EQ(skin.findStyle("nope"), nullptr);
    EXPECT_EQ(skin.custom(0)->name, "big");
    EXPECT_EQ(skin.custom(1), nullptr);
}

TEST_F(GuiTest, UnbalancedGroupsAreReportedOnceAndDoNotLeak) {
    probe("leaky", [](Gui& gui) { gui.beginGroup({100, 100, 10, 10}); });
    probe("after", [](Gui& gui) {
        gui.endGroup();  // nothing to end
        gui.label({0, 0, 50, 50}, "x");
    });
    // Three frames with at least two passes each repeat both mistakes six times or more, yet each
    // message is logged once.
    frames(3);
    EXPECT_EQ(logCount("began a group it did not end"), 1);
    EXPECT_EQ(logCount("endGroup without beginGroup"), 1);
    ASSERT_EQ(g().drawList().size(), 1u);
    EXPECT_EQ(g().drawList()[0].rect, (Rect{0, 0, 50, 50}));  // the other's group did not apply
}

TEST_F(GuiTest, InactiveAndDisabledComponentsGetNoPasses) {
    int calls = 0;
    auto* p = probe("hud", [&](Gui&) { ++calls; });
    frames(1);
    EXPECT_EQ(calls, 2);  // layout and repaint
    p->setEnabled(false);
    frames(1);
    // Enabled again first, so that the inactive object alone accounts for the missing passes in
    // the next frame.
    p->setEnabled(true);
    p->gameObject().setActive(false);
    frames(1);
    EXPECT_EQ(calls, 2);
}

TEST_F(GuiTest, AKeyBoundControlPressesAGuiButton) {
    int presses = 0;
    probe("hud", [&](Gui& gui) {
        Rect r{1100, 600, 120, 80};
        input().registerControl("pause", r);
        if (gui.button(r, "||")) ++presses;
    });
    // The control is registered from within the GUI pass, so one frame has to run before the key
    // has a rectangle to press. The key then puts a touch at the centre, (1160, 640) in GUI
    // coordinates, which the button treats like a finger.
    frames(1);
    in().bindKey("p", "pause");
    in().pressKey("p");
    frames(1);
    in().releaseKey("p");
    frames(1);
    EXPECT_EQ(presses, 1);
}

}  // namespace
}  // namespace kr::test
