/*
 * Drives the retained UI through a test engine and checks what it lays out, draws, hits and calls.
 * Elements are world objects carrying a UiRect; a test queues finger or key input, runs frames so
 * that it is dispatched, then reads component state, the draw list or the log. ActionTarget
 * records calls made through text bindings, and HoldProbe records the order of pointer events.
 * Draw lists are read after a frame has run, while rectangles and hit tests can follow a change
 * with no frame in between.
 */
#include <algorithm>
#include <gtest/gtest.h>

#include "platform/input/input.h"
#include "platform/ui/ui.h"
#include "platform/ui/ui_action.h"
#include "platform/ui/ui_button.h"
#include "platform/ui/ui_image.h"
#include "platform/ui/ui_rect.h"
#include "platform/ui/ui_text.h"
#include "support/harness.h"
#include "ui_print.h"

// Public actions a panel button calls.
class ActionTarget : public kr::Component {
    KR_COMPONENT(ActionTarget)
public:
    // Not reset between taps, so a second click in one test is expected to bring it to 2.
    int hits = 0;
    int sum = 0;
    std::string said;
    void Hit() { ++hits; }
    void Add(int n) { sum += n; }
    void Say(std::string s) { said = s; }
};
// Binding text finds a method by the name given here. The method's parameters decide which
// argument counts fit: Add takes 1, Hit takes 0.
KR_REGISTER_CLASS(ActionTarget) {
    c.action("Hit", &ActionTarget::Hit);
    c.action("Add", &ActionTarget::Add);
    c.action("Say", &ActionTarget::Say);
}

// A hold button as the touch steering uses it: down while a finger is on it; up or
// leaving ends the hold.
class HoldProbe : public kr::Component, public kr::PointerHandler {
    KR_COMPONENT(HoldProbe)
public:
    bool isDown = false;
    // Keeps the order of the callbacks as well as their number, since the tests compare whole
    // sequences. Enter and click are recorded here without touching isDown.
    std::vector<std::string> events;
    void onPointerDown(const kr::PointerEvent&) override {
        isDown = true;
        events.push_back("down");
    }
    void onPointerUp(const kr::PointerEvent&) override {
        isDown = false;
        events.push_back("up");
    }
    void onPointerExit(const kr::PointerEvent&) override {
        isDown = false;
        events.push_back("exit");
    }
    void onPointerEnter(const kr::PointerEvent&) override { events.push_back("enter"); }
    void onPointerClick(const kr::PointerEvent&) override { events.push_back("click"); }
};
// No actions are registered: the UI reaches this class through its PointerHandler overrides, not
// by name.
KR_REGISTER_CLASS(HoldProbe) {}

namespace kr::test {
namespace {

class RetainedUiTest : public EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        installUi(eng());
        canvas = world().create("canvas");
        // Filling the screen makes a direct child's fixed rectangle read as screen coordinates.
        // The canvas gets no image, so it adds nothing to the draw list, although
        // visibleElements() still counts it.
        canvas->addComponent<UiRect>()->stretch();
    }
    Input& in() { return input(eng()); }
    // An element with an image at a fixed rectangle under `parent` (the canvas by default).
    GameObject* element(const std::string& name, const Rect& r, GameObject* parent = nullptr) {
        // A null parent falls back to the canvas, so passing nullptr does not make a root. Tests
        // that need a root detach the object afterwards with setParent(nullptr).
        GameObject* go = world().create(name, parent ? parent : canvas);
        go->addComponent<UiRect>()->setFixed(r);
        go->addComponent<UiImage>()->texture = name + " image";
        return go;
    }
    // GUI y runs down from the top while finger y runs up from the bottom, so GUI (150, 120) is
    // pressed at (150, 600). The 720 ties this helper to a screen of that height. Press and
    // release get a frame each, so the UI sees them as two steps.
    void tap(Vec2 guiPoint) {
        in().pressFinger(1, {guiPoint.x, 720 - guiPoint.y});
        frames(1);
        in().releaseFinger(1);
        frames(1);
    }
    // Names come in draw order, back to front, one for each entry, so both a missing element and a
    // wrong order make a comparison fail.
    std::vector<std::string> drawnObjects() {
        std::vector<std::string> out;
        for (const DrawEntry& e : ui(eng()).drawList()) out.push_back(e.object);
        return out;
    }
    GameObject* canvas = nullptr;
};

TEST_F(RetainedUiTest, LayoutAnchorsPivotsAndOffsets) {
    struct Case {
        const char* name;
        Vec2 anchorMin, anchorMax, pivot, pos, size;
        Rect expected;  // in a 1280 x 720 parent
    };
    // The size is the anchor span times the parent plus the size field, and the pivot sits at its
    // own fraction of the anchor span, shifted by the position. Bottom-right corner: x = 1280 - 10
    // - 100 = 1170 and y = 720 - 10 - 50 = 660. Right half: the width is 0.5 * 1280 = 640, the
    // pivot lies at 640 + 0.5 * 640 = 960, and the left edge is 960 - 320 = 640.
    std::vector<Case> cases = {
        {"fixed, top-left", {0, 0}, {0, 0}, {0, 0}, {10, 20}, {100, 50}, {10, 20, 100, 50}},
        {"centred", {0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {100, 50}, {590, 335, 100, 50}},
        {"bottom-right corner, pivot there", {1, 1}, {1, 1}, {1, 1}, {-10, -10}, {100, 50}, {1170, 660, 100, 50}},
        {"stretched with margins", {0, 0}, {1, 1}, {0, 0}, {5, 5}, {-10, -10}, {5, 5, 1270, 710}},
        {"right half", {0.5f, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {0, 0}, {640, 0, 640, 720}},
    };
    // One object serves all the cases: each pass sets all five layout fields, so nothing carries
    // over, and rect() must answer from the new values without a frame.
    GameObject* go = world().create("e", canvas);
    auto* r = go->addComponent<UiRect>();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        r->anchorMin = c.anchorMin;
        r->anchorMax = c.anchorMax;
        r->pivot = c.pivot;
        r->anchoredPosition = c.pos;
        r->sizeDelta = c.size;
        EXPECT_EQ(r->rect(), c.expected);
    }
    // Children are laid out in their parent's rectangle, and follow the screen size.
    r->setRelative({0.5f, 0.5f, 0.5f, 0.5f});
    // The parent now covers the lower right quarter, starting at (640, 360), so the child lands at
    // (650, 370). After the resize to 640 x 360 the parent starts at (320, 180) and the child at
    // (330, 190); its fixed size stays 20 x 20.
    GameObject* child = element("child", {10, 10, 20, 20}, go);
    EXPECT_EQ(child->getComponent<UiRect>()->rect(), (Rect{650, 370, 20, 20}));
    eng().screen().setSize(640, 360);
    EXPECT_EQ(child->getComponent<UiRect>()->rect(), (Rect{330, 190, 20, 20}));
}

TEST_F(RetainedUiTest, AButtonsClickListCallsTheBoundActions) {
    GameObject* target = world().create("graphics");
    auto* t = target->addComponent<ActionTarget>();
    GameObject* b = element("resume", {100, 100, 200, 80});
    auto* button = b->addComponent<UiButton>();
    // Three bindings that resolve, with different spacing, then three that fail: no such object,
    // no such action, and Add without its argument. The slash and the comma inside the quoted
    // string must not be taken as separators. One click runs the whole list.
    button->onClick = {"graphics / ActionTarget . Hit",
                       "graphics/ActionTarget.Add(5)",
                       "graphics / ActionTarget . Say(\"a / b, c\")",
                       "nobody / ActionTarget . Hit",
                       "graphics / ActionTarget . Missing",
                       "graphics / ActionTarget . Add"};
    int listened = 0;
    // Code listeners run on the same click as the text bindings, even when some of those fail to
    // resolve.
    button->listeners.push_back([&listened] { ++listened; });
    tap({150, 120});
    EXPECT_EQ(t->hits, 1);
    EXPECT_EQ(t->sum, 5);
    EXPECT_EQ(t->said, "a / b, c");
    EXPECT_EQ(listened, 1);
    tap({150, 120});
    EXPECT_EQ(t->hits, 2);
    // Each broken binding is reported once, however often it is clicked.
    EXPECT_EQ(logCount("no object named \"nobody\""), 1);
    EXPECT_EQ(logCount("has no public action Missing"), 1);
    EXPECT_EQ(logCount("arguments do not fit"), 1);

    // A release elsewhere, or on a button that is not interactable, does not click.
    in().pressFinger(1, {150, 600});
    frames(1);
    // Finger y 600 is GUI y 120, so the press landed on the button. Its right edge is at x 300,
    // which puts the release at x 600 well outside. The count of 2 at the end covers both this
    // slide and the tap on the disabled button.
    in().moveFinger(1, {600, 600});
    frames(1);
    in().releaseFinger(1);
    frames(1);
    button->interactable = false;
    tap({150, 120});
    EXPECT_EQ(t->hits, 2);
}

// What a scene check reads for every button, without calling anything.
TEST_F(RetainedUiTest, ABindingsFaultNamesWhatIsMissingAndCallsNothing) {
    auto* t = world().create("graphics")->addComponent<ActionTarget>();
    // An inactive object is still found by name: its case below expects the fault to be the
    // lacking component, not a lacking object.
    world().create("hidden")->setActive(false);
    struct Case {
        const char* binding;
        const char* fault;  // "" when it resolves
    };
    const Case cases[] = {
        {"graphics / ActionTarget . Hit", ""},
        {"graphics / ActionTarget . Add(5)", ""},
        {"nobody / ActionTarget . Hit", "no object named \"nobody\""},
        {"hidden / ActionTarget . Hit", "object \"hidden\" has no ActionTarget"},
        {"graphics / Missing . Hit", "object \"graphics\" has no Missing"},
        {"graphics / ActionTarget . Missing", "ActionTarget has no public action Missing"},
        {"graphics / ActionTarget . Add", "arguments do not fit ActionTarget.Add (takes 1)"},
        {"graphics / ActionTarget . Hit(1)", "arguments do not fit ActionTarget.Hit (takes 0)"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.binding);
        auto b = parseActionBinding(c.binding);
        // All the texts here are well formed, so a fault can only come from resolving them. The
        // assert also guards the dereference that follows.
        ASSERT_TRUE(b.has_value());
        EXPECT_EQ(bindingFault(*b), c.fault);
    }
    EXPECT_EQ(t->hits + t->sum, 0) << "nothing was called";
    EXPECT_EQ(logCount("ui action"), 0) << "nor logged";
}

TEST_F(RetainedUiTest, ActionBindingsParse) {
    struct Case {
        const char* text;
        bool ok;
        const char* object;
        const char* component;
        const char* action;
        size_t args;
    };
    // Spaces around the slash and the dot are optional, but those inside an object name are kept.
    // Leaving out the argument list and writing () both give zero arguments. The rejected texts
    // lack a slash, lack an action, leave the bracket open, use a bare word as an argument, or
    // have an empty object name.
    std::vector<Case> cases = {
        {"Player / endlessmodeControl . MotouAtk(3)", true, "Player", "endlessmodeControl", "MotouAtk", 1},
        {"Fatguy-on-harley_animated-FBX 1 / GamePanel . MoveLeft", true, "Fatguy-on-harley_animated-FBX 1", "GamePanel",
         "MoveLeft", 0},
        {"a/B.c(1, 2.5, true, \"x,y\")", true, "a", "B", "c", 4},
        {"a / B . c()", true, "a", "B", "c", 0},
        {"no slash . here", false, "", "", "", 0},
        {"a / B", false, "", "", "", 0},
        {"a / B . c(1", false, "", "", "", 0},
        {"a / B . c(oops)", false, "", "", "", 0},
        {" / B . c", false, "", "", "", 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        auto b = parseActionBinding(c.text);
        ASSERT_EQ(b.has_value(), c.ok);
        // The rejected cases carry empty placeholders that are never compared, and there is no
        // binding to dereference.
        if (!b) continue;
        EXPECT_EQ(b->object, c.object);
        EXPECT_EQ(b->component, c.component);
        EXPECT_EQ(b->action, c.action);
        EXPECT_EQ(b->args.size(), c.args);
    }
    // The table only counts arguments; here their types and values are checked. The comma in the
    // quoted text does not split it, so there are four arguments, not five.
    auto b = parseActionBinding("a/B.c(1, 2.5, true, \"x,y\")");
    EXPECT_EQ(b->args[0], Value(1));
    EXPECT_EQ(b->args[1], Value(2.5f));
    EXPECT_EQ(b->args[2], Value(true));
    EXPECT_EQ(b->args[3], Value(std::string("x,y")));
}

TEST_F(RetainedUiTest, PointerExitEndsAHeldButton) {
    GameObject* left = element("left", {0, 400, 200, 200});
    auto* hold = left->addComponent<HoldProbe>();
    in().pressFinger(1, {100, 720 - 500});
    frames(1);
    EXPECT_TRUE(hold->isDown);
    in().moveFinger(1, {150, 720 - 550});  // still on it
    frames(1);
    EXPECT_TRUE(hold->isDown);
    in().moveFinger(1, {400, 720 - 500});  // slid off
    frames(1);
    EXPECT_FALSE(hold->isDown);
    in().releaseFinger(1);
    frames(1);
    // The up still goes to the element that took the press, although the finger has left it. A
    // click needs the release to happen on the element, so none is recorded.
    EXPECT_EQ(hold->events, (std::vector<std::string>{"enter", "down", "exit", "up"}));

    // Released on it: up, click, then exit (a lifted finger hovers nothing).
    hold->events.clear();
    tap({100, 500});
    EXPECT_EQ(hold->events, (std::vector<std::string>{"enter", "down", "up", "click", "exit"}));
}

TEST_F(RetainedUiTest, TwoFingersHoldTwoButtonsAtOnce) {
    auto* left = element("left", {0, 400, 200, 200})->addComponent<HoldProbe>();
    auto* right = element("right", {1080, 400, 200, 200})->addComponent<HoldProbe>();
    in().pressFinger(1, {100, 220});
    in().pressFinger(2, {1180, 220});
    frames(1);
    EXPECT_TRUE(left->isDown);
    EXPECT_TRUE(right->isDown);
    // Each finger holds its own element, so lifting the second must leave the first one's hold
    // alone.
    in().releaseFinger(2);
    frames(1);
    EXPECT_TRUE(left->isDown);
    EXPECT_FALSE(right->isDown);
}

TEST_F(RetainedUiTest, InactiveElementsAreNeitherHitNorDrawn) {
    GameObject* target = world().create("graphics");
    auto* t = target->addComponent<ActionTarget>();
    GameObject* b = element("button", {100, 100, 200, 80});
    b->addComponent<UiButton>()->onClick = {"graphics / ActionTarget . Hit"};
    GameObject* panel = element("panel", {0, 0, 1280, 720});  // later sibling: in front
    GameObject* label = world().create("label", panel);
    label->addComponent<UiRect>()->stretch();
    label->addComponent<UiText>()->text = "Paused";

    frames(1);
    EXPECT_EQ(drawnObjects(), (std::vector<std::string>{"button", "panel", "label"}));  // the canvas has no image
    // The label is drawn after its parent panel, so it is the front element at this point. Neither
    // of them has a handler, and the tap below must not fall through to the button behind.
    EXPECT_EQ(ui(eng()).hitTest({150, 120})->gameObject().name(), "label");
    tap({150, 120});
    EXPECT_EQ(t->hits, 0);  // the panel covers the button

    // Only the panel's own flag changes. The label must drop out with it, from drawing as well as
    // from lookup by name.
    panel->setActive(false);
    frames(1);
    EXPECT_EQ(drawnObjects(), (std::vector<std::string>{"button"}));
    EXPECT_FALSE(ui(eng()).elementCentre("label").has_value());  // inactive through its parent
    tap({150, 120});
    EXPECT_EQ(t->hits, 1);

    std::vector<UiElementInfo> visible = ui(eng()).visibleElements();
    ASSERT_EQ(visible.size(), 2u);  // the canvas and the button
    EXPECT_EQ(visible[0].object, "canvas");
    EXPECT_EQ(visible[1].object, "button");
    EXPECT_EQ(visible[1].rect, (Rect{100, 100, 200, 80}));
    EXPECT_TRUE(visible[1].button);
    // Centre of the button's rectangle: 100 + 200 / 2 = 200 and 100 + 80 / 2 = 140.
    EXPECT_EQ(ui(eng()).elementCentre("button"), (Vec2{200, 140}));
}

TEST_F(RetainedUiTest, EventsGoToTheNearestHandlerAboveTheHitElement) {
    GameObject* b = element("punch", {900, 500, 200, 200});
    auto* hold = b->addComponent<HoldProbe>();
    GameObject* caption = world().create("caption", b);
    caption->addComponent<UiRect>()->stretch();
    caption->addComponent<UiText>()->text = "PUNCH";
    in().pressFinger(1, {1000, 720 - 600});
    frames(1);
    // The hit test reports the caption, which has no handler of its own, yet the press reaches the
    // probe on its parent.
    EXPECT_EQ(ui(eng()).hitTest({1000, 600})->gameObject().name(), "caption");
    EXPECT_TRUE(hold->isDown);
    // A disabled handler gets nothing.
    in().releaseFinger(1);
    frames(1);
    // Disabled only after the release frame, so the first hold has ended properly. Clearing the
    // list then drops that hold's events, and anything recorded later would come from the tap.
    hold->setEnabled(false);
    hold->events.clear();
    tap({1000, 600});
    EXPECT_TRUE(hold->events.empty());
}

TEST_F(RetainedUiTest, AKeyBindingPressesANamedElement) {
    GameObject* b = element("attack", {1000, 500, 100, 100});
    // The key is bound to this control name, not to the object's name, which is why the two differ
    // here.
    b->getComponent<UiRect>()->controlName = "punch";
    auto* hold = b->addComponent<HoldProbe>();
    in().bindKey("j", "punch");
    frames(1);  // the element registers its control
    ASSERT_NE(in().controlRect("punch"), nullptr);
    // The key acts like a finger placed on the control, so the events it causes are the same as a
    // tap's, with the click and the closing exit.
    in().pressKey("j");
    frames(1);
    EXPECT_TRUE(hold->isDown);
    in().releaseKey("j");
    frames(1);
    EXPECT_FALSE(hold->isDown);
    EXPECT_EQ(hold->events, (std::vector<std::string>{"enter", "down", "up", "click", "exit"}));
    // Hidden, the control goes away.
    b->setActive(false);
    // The control is dropped when a frame runs, just as it was registered by one.
    frames(1);
    EXPECT_EQ(in().controlRect("punch"), nullptr);
}

TEST_F(RetainedUiTest, RootsInFrontByOrderThenCreation) {
    struct Case {
        int orderA, orderB;
        const char* front;
    };
    GameObject* a = element("a", {0, 0, 100, 100}, nullptr);
    GameObject* b = element("b", {0, 0, 100, 100}, nullptr);
    a->transform().setParent(nullptr);
    b->transform().setParent(nullptr);
    // A higher sort order is in front, whichever root came first: with 0 against -1, a wins. Equal
    // orders leave the later created root, b, in front. No frame runs between setting the orders
    // and the hit test, so the test must use the current values.
    for (Case c : {Case{0, 0, "b"}, Case{1, 0, "a"}, Case{0, -1, "a"}, Case{-5, 3, "b"}}) {
        a->getComponent<UiRect>()->sortOrder = c.orderA;
        b->getComponent<UiRect>()->sortOrder = c.orderB;
        EXPECT_EQ(ui(eng()).hitTest({50, 50})->gameObject().name(), c.front) << c.orderA << " vs " << c.orderB;
    }
}

// The UI keeps its element list across frames: every way an element comes or goes
// between two frames shows in the next frame's draw list.
TEST_F(RetainedUiTest, ElementsThatComeAndGoBetweenFramesAreDrawnCurrently) {
    GameObject* a = element("a", {0, 0, 100, 100});
    frames(1);
    EXPECT_EQ(drawnObjects(), (std::vector<std::string>{"a"}));

    GameObject* b = element("b", {200, 0, 100, 100});  // a new object
    // Without a UiRect it is not an element, so the next draw list must leave it out.
    GameObject* plain = world().create("c", canvas);   // an object that becomes an element
    frames(1);
    EXPECT_EQ(drawnObjects(), (std::vector<std::string>{"a", "b"}));
    plain->addComponent<UiRect>()->setFixed({400, 0, 50, 50});
    plain->addComponent<UiImage>();
    frames(1);
    EXPECT_EQ(drawnObjects(), (std::vector<std::string>{"a", "b", "c"}));

    b->transform().setParent(&a->transform(), false);  // now a's child: drawn right after it
    frames(1);
    EXPECT_EQ(drawnObjects(), (std::vector<std::string>{"a", "b", "c"}));
    // The child b moves along with a. Parents are drawn before their children, so the order
    // becomes c, a, b.
    a->transform().setParent(&plain->transform(), false);
    frames(1);
    EXPECT_EQ(drawnObjects(), (std::vector<std::string>{"c", "a", "b"}));

    // The template gets a rectangle and an image, everything an ordinary object needs to be drawn,
    // so its absence can only come from being a template.
    GameObject* tmpl = world().createTemplate("t");
    tmpl->addComponent<UiRect>()->setFixed({0, 300, 50, 50});
    tmpl->addComponent<UiImage>();
    frames(1);
    EXPECT_EQ(drawnObjects(), (std::vector<std::string>{"c", "a", "b"})) << "templates are never drawn";
    GameObject* copy = world().instantiate(*tmpl);
    frames(1);
    EXPECT_EQ(drawnObjects(), (std::vector<std::string>{"c", "a", "b", copy->name()}));

    // Only the UiRect is destroyed; the object c lives on but is no longer an element. The first
    // frame carries out the removal at its end, and the second draws without it.
    world().destroy(plain->getComponent<UiRect>());  // gone at the end of the frame; c's children become roots
    frames(2);
    EXPECT_EQ(drawnObjects(), (std::vector<std::string>{"a", "b", copy->name()}));
    // Destroying a takes its child b along, which is why the list ends up empty although b is not
    // named here.
    world().destroy(a);
    world().destroy(copy);
    frames(1);
    EXPECT_TRUE(drawnObjects().empty());
    EXPECT_EQ(ui(eng()).visibleElements().size(), 1u) << "only the canvas is left";
}

// Frames whose objects stand still reuse the last draw order: what changes without
// objects or components coming or going must still show at once.
TEST_F(RetainedUiTest, AKeptDrawOrderFollowsSortOrdersLayoutsAndDestroyMarks) {
    GameObject* a = element("a", {0, 0, 100, 100}, nullptr);
    GameObject* b = element("b", {200, 0, 100, 100}, nullptr);
    a->transform().setParent(nullptr);
    b->transform().setParent(nullptr);
    // The second frame has nothing new to sort, so the changes below are made against an order
    // that is already being reused.
    frames(2);
    EXPECT_EQ(drawnObjects(), (std::vector<std::string>{"a", "b"}));

    a->getComponent<UiRect>()->sortOrder = 1;
    frames(1);
    EXPECT_EQ(drawnObjects(), (std::vector<std::string>{"b", "a"}));

    b->getComponent<UiRect>()->setFixed({300, 40, 50, 60});
    frames(1);
    // Names alone cannot show a layout change, so the rectangle in the entry itself is compared.
    const DrawList& list = ui(eng()).drawList();
    auto drawnB = std::find_if(list.begin(), list.end(), [](const DrawEntry& e) { return e.object == "b"; });
    ASSERT_NE(drawnB, list.end());
    EXPECT_EQ(drawnB->rect, (Rect{300, 40, 50, 60}));

    // Marked for destruction, it stays until the end of the frame, but no longer takes hits.
    ASSERT_NE(ui(eng()).hitTest({320, 60}), nullptr);
    // The point (320, 60) lies in b's new rectangle, which spans 300 to 350 by 40 to 100. No frame
    // runs before the second hit test, so the mark alone must stop the hits. The null also shows
    // that the canvas, having no image, does not take the hit instead.
    world().destroy(b);
    EXPECT_EQ(ui(eng()).hitTest({320, 60}), nullptr);
    frames(1);
    EXPECT_EQ(drawnObjects(), (std::vector<std::string>{"a"}));
}

TEST_F(RetainedUiTest, AHeldButtonDrawsPressed) {
    GameObject* b = element("ok", {0, 0, 100, 100});
    b->addComponent<UiButton>();
    in().pressFinger(1, {50, 670});
    frames(1);
    // The button is the last entry because the canvas has no backdrop and so takes no focus; on a
    // panel with the focus, the frame's edges would be drawn after it. The reference is used only
    // before the next frame, and later checks fetch the list again.
    const DrawEntry& e = ui(eng()).drawList().back();
    EXPECT_EQ(e.kind, DrawKind::Button);
    EXPECT_TRUE(e.pressed);
    EXPECT_EQ(e.texture, "ok image");
    // Pressing shows as a darker tint; the texture stays the element's own.
    EXPECT_EQ(e.color, Color(0.78f, 0.78f, 0.78f, 1));
    in().moveFinger(1, {500, 300});  // held, but off the button
    frames(1);
    EXPECT_FALSE(ui(eng()).drawList().back().pressed);
    // The finger was never lifted, so coming back over the button must show it pressed again.
    in().moveFinger(1, {50, 670});
    frames(1);
    EXPECT_TRUE(ui(eng()).drawList().back().pressed);
    in().releaseFinger(1);
    frames(1);
    EXPECT_FALSE(ui(eng()).drawList().back().pressed);
}

}  // namespace
}  // namespace kr::test
