#include <gtest/gtest.h>

#include <map>

#include "platform/input/input.h"
#include "platform/ui/ui.h"
#include "platform/ui/ui_button.h"
#include "platform/ui/ui_image.h"
#include "platform/ui/ui_rect.h"
#include "support/harness.h"

namespace kr::test {
namespace {

// A 3 x 2 grid of buttons on a card, as the result and menu panels lay them out:
//   a b c
//   d e f
class UiFocusTest : public EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        installUi(eng());
        card = panel("card", {200, 100, 880, 520}, 0);
        const char* names[] = {"a", "b", "c", "d", "e", "f"};
        for (int i = 0; i < 6; ++i)
            button(names[i], {40.0f + 300.0f * float(i % 3), 60.0f + 250.0f * float(i / 3), 200, 120}, card);
    }
    Input& in() { return input(eng()); }
    GameObject* panel(const std::string& name, const Rect& r, int sortOrder) {
        GameObject* go = world().create(name);
        auto* rect = go->addComponent<UiRect>();
        rect->setFixed(r);
        rect->sortOrder = sortOrder;
        go->addComponent<UiImage>()->texture = "card";
        return go;
    }
    UiButton* button(const std::string& name, const Rect& r, GameObject* parent) {
        GameObject* go = world().create(name, parent);
        go->addComponent<UiRect>()->setFixed(r);
        go->addComponent<UiImage>()->texture = "button";
        auto* b = go->addComponent<UiButton>();
        b->listeners.push_back([this, name] { ++clicks[name]; });
        buttons[name] = b;
        return b;
    }
    void key(const std::string& k) {
        in().pressKey(k);
        frames(1);
        in().releaseKey(k);
        frames(1);
    }
    std::string focused() {
        UiButton* b = ui(eng()).focus().focused();
        return b ? b->gameObject().name() : "";
    }
    GameObject* card = nullptr;
    std::map<std::string, UiButton*> buttons;
    std::map<std::string, int> clicks;
};

TEST_F(UiFocusTest, ArrowsAndPadMoveByPositionAndStopAtTheEdges) {
    frames(1);
    EXPECT_EQ(focused(), "a");  // the first button when none is preferred
    struct Step {
        const char* key;
        const char* expected;
    };
    const Step steps[] = {{"left", "a"},
                          {"up", "a"},
                          {"right", "b"},
                          {"gamepad dpad right", "c"},
                          {"right", "c"},
                          {"down", "f"},
                          {"gamepad dpad left", "e"},
                          {"up", "b"},
                          {"down", "e"},
                          {"left", "d"},
                          {"gamepad dpad up", "a"},
                          {"gamepad stick right", "b"},
                          {"gamepad stick down", "e"},
                          {"gamepad stick left", "d"},
                          {"gamepad stick up", "a"}};
    for (const Step& s : steps) {
        key(s.key);
        EXPECT_EQ(focused(), s.expected) << "after " << s.key;
    }
    EXPECT_TRUE(clicks.empty());
}

TEST_F(UiFocusTest, ReturnAndPadAClickTheFocusedButtonOnce) {
    frames(1);
    key("right");
    key("return");
    EXPECT_EQ(clicks["b"], 1);
    key("down");
    key("gamepad a");
    EXPECT_EQ(clicks["e"], 1);
    EXPECT_EQ(clicks.size(), 2u);
    // Hidden and disabled buttons are skipped; with nothing straight ahead the nearest one
    // on that side wins; a focus that is hidden falls back to the first button.
    buttons["c"]->interactable = false;
    buttons["b"]->gameObject().setActive(false);
    frames(1);
    key("up");  // from e, b is hidden: a, up and to the left
    EXPECT_EQ(focused(), "a");
    key("right");  // b hidden, c disabled
    EXPECT_EQ(focused(), "e");
    key("right");
    EXPECT_EQ(focused(), "f");
    key("up");  // c right above is disabled
    EXPECT_EQ(focused(), "a");
    buttons["a"]->gameObject().setActive(false);
    frames(1);
    EXPECT_EQ(focused(), "d");
    EXPECT_EQ(clicks.size(), 2u);
}

TEST_F(UiFocusTest, AClickByPointerMovesTheFocusThere) {
    frames(1);
    Vec2 c = buttons["f"]->gameObject().getComponent<UiRect>()->rect().center();
    in().pressFinger(1, {c.x, 720 - c.y});
    frames(1);
    in().releaseFinger(1);
    frames(1);
    EXPECT_EQ(clicks["f"], 1);
    EXPECT_EQ(focused(), "f");
    key("left");
    EXPECT_EQ(focused(), "e");
}

TEST_F(UiFocusTest, TheFrontPanelOwnsTheFocusAndBackClicksItsBackButton) {
    buttons["e"]->preferFocus = true;
    frames(1);
    EXPECT_EQ(focused(), "e");
    GameObject* dialog = panel("dialog", {400, 250, 480, 220}, 10);
    UiButton* no = button("no", {280, 120, 160, 80}, dialog);
    button("yes", {40, 120, 160, 80}, dialog);
    no->backButton = true;
    frames(1);
    EXPECT_EQ(focused(), "no");  // the first in order, none being preferred
    key("escape");
    key("gamepad b");
    EXPECT_EQ(clicks["no"], 2);
    key("left");
    EXPECT_EQ(focused(), "yes");
    key("return");
    EXPECT_EQ(clicks["yes"], 1);
    EXPECT_EQ(clicks.count("e"), 0u);  // the card behind never saw the keys
    // Back with no back button on the panel does nothing; closing the dialog gives the
    // focus back to the card at its preferred button.
    dialog->setActive(false);
    frames(1);
    EXPECT_EQ(focused(), "e");
    key("escape");
    EXPECT_EQ(clicks.size(), 2u);
}

TEST_F(UiFocusTest, TheFrameIsDrawnRoundTheFocusedButtonInFrontOfIt) {
    frames(1);
    key("right");
    const DrawList& list = ui(eng()).drawList();
    Rect b = buttons["b"]->gameObject().getComponent<UiRect>()->rect();
    int edges = 0;
    size_t lastOfButton = 0, firstEdge = list.size();
    for (size_t i = 0; i < list.size(); ++i) {
        if (list[i].object == "b") lastOfButton = i;
        if (list[i].object != "focus:b") continue;
        firstEdge = std::min(firstEdge, i);
        ++edges;
        const Rect& r = list[i].rect;
        // Each edge touches the button's rectangle from outside.
        bool outside = r.yMax() <= b.y || r.y >= b.yMax() || r.xMax() <= b.x || r.x >= b.xMax();
        EXPECT_TRUE(outside);
        EXPECT_LE(std::abs(r.x - b.x), UiFocus::kFrameWidth + b.width);
    }
    EXPECT_EQ(edges, 4);
    EXPECT_GT(firstEdge, lastOfButton);
    // A HUD root without a backdrop takes no focus: the arrows stay with the game.
    card->setActive(false);
    GameObject* hud = world().create("hud");
    hud->addComponent<UiRect>()->stretch();
    button("punch", {1000, 500, 100, 100}, hud);
    key("left");
    key("return");
    EXPECT_EQ(focused(), "");
    EXPECT_EQ(clicks.count("punch"), 0u);
    for (const DrawEntry& e : ui(eng()).drawList()) EXPECT_NE(e.object.rfind("focus:", 0), 0u) << e.object;
    // A page over a showcase has no backdrop: marked, it takes the focus.
    hud->getComponent<UiRect>()->focusPanel = true;
    key("return");
    EXPECT_EQ(focused(), "punch");
    EXPECT_EQ(clicks.count("punch"), 0u) << "a panel just come to the front takes no key that frame";
    key("return");
    EXPECT_EQ(clicks["punch"], 1);
}

TEST_F(UiFocusTest, AKeyBoundToAControlOfThePanelPressesOnlyThatControl) {
    // Return is bound to the skip control: it must not click the focused button as well.
    UiButton* skip = buttons["a"];
    skip->gameObject().getComponent<UiRect>()->controlName = "SkipButton";
    in().bindKey("return", "SkipButton");
    frames(1);
    key("right");
    key("return");
    frames(2);
    EXPECT_EQ(clicks["a"], 1);  // through the binding's synthesised touch
    EXPECT_EQ(clicks.count("b"), 0u);
    key("gamepad a");
    EXPECT_EQ(clicks["b"], 1);
}

}  // namespace
}  // namespace kr::test
