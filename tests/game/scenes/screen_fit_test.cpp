// Every button of every scene in the build list lies on the screen at every window size
// the game supports (the two window sizes the Options offer and common fullscreen sizes),
// also the buttons of panels that are closed until a run ends or the player asks.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "frontend/LanguageTextComponent.h"
#include "game/scenes/sound_scene_fixture.h"
#include "platform/gui/frame_times_box.h"
#include "platform/gui/gui.h"
#include "platform/ui/ui.h"
#include "platform/ui/ui_action.h"
#include "platform/ui/ui_button.h"
#include "platform/ui/ui_rect.h"
#include "platform/ui/ui_text.h"
#include "scenes/prefabs/menu_widgets.h"
#include "state/scene_names.h"

namespace kr::test {
namespace {

struct Size {
    int w, h;
};
// The Options' two windows, then the fullscreen sizes of common displays.
const Size kSizes[] = {{1280, 720}, {800, 600}, {1920, 1080}, {1024, 768}, {2560, 1080}, {1366, 768}};

// The part of an entry that shows: a label only where its text runs (one line assumed).
Rect inked(const DrawEntry& e) {
    if (e.kind != DrawKind::Label || e.text.empty() || e.text.find('\n') != std::string::npos) return e.rect;
    const float w = std::min(e.rect.width, scenes::menu::estimatedTextWidth(e.text, e.fontSize));
    const int column = static_cast<int>(e.alignment) % 3;  // left, centre, right
    const float x = column == 0 ? e.rect.x : column == 1 ? e.rect.center().x - w / 2 : e.rect.xMax() - w;
    return {x, e.rect.y, w, e.rect.height};
}

std::string sizeName(const Size& s) { return std::to_string(s.w) + "x" + std::to_string(s.h); }

class ScreenFitTest : public SoundSceneTest {
protected:
    // Every scene of the build list at every size: `check` sees each button of the scene
    // (also of its closed panels) with the size and the scene's name.
    template <class Check>
    void forEveryButton(Check check) {
        for (const Size& size : kSizes) {
            eng().screen().setSize(size.w, size.h);
            for (const auto& entry : scenes::catalogue()) {
                load(entry.name);
                for (UiButton* button : world().findObjectsOfType<UiButton>(true)) check(size, entry.name, *button);
            }
        }
    }
};

TEST_F(ScreenFitTest, EveryButtonOfEverySceneIsOnScreenAtEverySize) {
    std::vector<std::string> faults;
    int checked = 0;
    forEveryButton([&](const Size& size, const std::string& scene, UiButton& button) {
        const UiRect* r = button.gameObject().getComponent<UiRect>();
        if (!r) return;
        ++checked;
        const Rect b = r->rect();
        const float slack = 0.5f;
        if (b.x < -slack || b.y < -slack || b.xMax() > size.w + slack || b.yMax() > size.h + slack)
            faults.push_back(sizeName(size) + " " + scene + " / " + button.gameObject().name() + ": (" +
                             std::to_string(b.x) + ", " + std::to_string(b.y) + ", " + std::to_string(b.width) + ", " +
                             std::to_string(b.height) + ")");
    });
    std::string all;
    for (const std::string& f : faults) all += "\n  " + f;
    EXPECT_TRUE(faults.empty()) << faults.size() << " button(s) off screen:" << all;
    EXPECT_GT(checked, 300);
}

// A button's label in either language keeps clear of the button's edges (a label that
// fills its button edge to edge reads as cut off).
TEST_F(ScreenFitTest, EveryButtonLabelFitsItsButtonInBothLanguagesAtEverySize) {
    std::vector<std::string> faults;
    int checked = 0;
    forEveryButton([&](const Size& size, const std::string& scene, UiButton& button) {
        GameObject& go = button.gameObject();
        const UiRect* r = go.getComponent<UiRect>();
        const UiText* t = go.getComponent<UiText>();
        const auto* l = go.getComponent<LanguageTextComponent>();
        if (!r || !t || !l) return;
        ++checked;
        const float room = 0.9f * r->rect().width;
        for (const std::string& text : {l->EnglishText, l->ChineseText}) {
            const float wide = scenes::menu::estimatedTextWidth(LanguageTextComponent::lineBreaks(text), t->fontSize);
            if (wide > room)
                faults.push_back(sizeName(size) + " " + scene + " / " + go.name() + " \"" + text + "\" at " +
                                 std::to_string(t->fontSize) + " px: " + std::to_string(int(wide)) + " of " +
                                 std::to_string(int(r->rect().width)) + " px");
        }
    });
    std::string all;
    for (const std::string& f : faults) all += "\n  " + f;
    EXPECT_TRUE(faults.empty()) << faults.size() << " label(s) too wide:" << all;
    EXPECT_GT(checked, 200);
}

// The F3 overlay covers nothing a player reads: no HUD figure, control or page title of
// any scene (backdrops filling most of the screen aside), riding or on a page.
TEST_F(ScreenFitTest, TheFrameTimesOverlayCoversNothingAPlayerReads) {
    std::vector<std::string> faults;
    for (const Size& size : {kSizes[0], kSizes[1], kSizes[2]}) {
        eng().screen().setSize(size.w, size.h);
        const Rect box = frameTimesBox(size.w, size.h);
        const float screenArea = float(size.w) * float(size.h);
        auto check = [&](const std::string& where, const DrawList& list) {
            for (const DrawEntry& e : list) {
                const Rect o = intersect(box, inked(e));
                if (o.width * o.height <= 0 || e.rect.width * e.rect.height > 0.2f * screenArea) continue;
                faults.push_back(sizeName(size) + " " + where + ": " + (e.object.empty() ? e.texture : e.object) +
                                 " \"" + e.text + "\" at (" + std::to_string(int(e.rect.x)) + ", " +
                                 std::to_string(int(e.rect.y)) + ", " + std::to_string(int(e.rect.width)) + ", " +
                                 std::to_string(int(e.rect.height)) + ")");
            }
        };
        for (const auto& entry : scenes::catalogue()) {
            load(entry.name);
            frames(300);  // past the countdowns: the riding HUD is up
            check(entry.name, ui(eng()).drawList());
            check(entry.name, gui(eng()).drawList());
        }
        // The menu's own pages over the main page.
        load(scenes::kMainMenu);
        for (const char* page : {"MainMenu / MainMenuScript . ShowOptions", "ControlsPage / ControlsMenu . Open"}) {
            ASSERT_TRUE(callAction(page)) << page;
            frames(2);
            check(page, ui(eng()).drawList());
        }
    }
    std::string all;
    for (const std::string& f : faults) all += "\n  " + f;
    EXPECT_TRUE(faults.empty()) << faults.size() << " covered:" << all;
}

TEST(TextFitRules, WidthsGrowWithTheTextAndFittedSizesKeepAMargin) {
    using scenes::menu::estimatedTextWidth;
    using scenes::menu::fittedFontSize;
    EXPECT_GT(estimatedTextWidth("Options", 30), estimatedTextWidth("Home", 30));
    EXPECT_FLOAT_EQ(estimatedTextWidth("继续", 20), 40) << "a square a character";
    EXPECT_FLOAT_EQ(estimatedTextWidth("ab\nabcd", 10), estimatedTextWidth("abcd", 10)) << "the widest line";
    const struct {
        int size;
        float box;
        int fitted;
    } cases[] = {{30, 400, 30}, {30, 140, 22}, {30, 10, 10}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.box);
        const int s = fittedFontSize(c.size, c.box, "Options", "设置");
        EXPECT_EQ(s, c.fitted);
        if (s > 10) {
            EXPECT_LE(estimatedTextWidth("Options", s), 0.8f * c.box);
        }
    }
}

}  // namespace
}  // namespace kr::test
