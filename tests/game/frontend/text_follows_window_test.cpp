// Texts keep to their boxes through a change of window size: a scene built in a small
// window and then shown fullscreen (F11), or built fullscreen and then shown in a window
// again, draws its texts at the size its boxes now have.
#include <gtest/gtest.h>

#include "game/fixtures/game_modules.h"
#include "platform/ui/ui.h"
#include "platform/ui/ui_text.h"
#include "state/scene_names.h"
#include "support/harness.h"

namespace kr::test {
namespace {

TEST(TextSize, ChosenForOneScreenScalesByTheSmallerRatioOnAnother) {
    struct Case {
        int size, sizedW, sizedH, w, h, drawn;
    };
    for (const Case& c : {
             Case{40, 800, 600, 800, 600, 40},    // the screen it was made for
             Case{40, 800, 600, 1920, 1080, 72},  // fullscreen: height is the tighter ratio
             Case{40, 1920, 1080, 800, 600, 17},  // back: width is
             Case{40, 1280, 720, 640, 720, 20}, Case{3, 1920, 1080, 160, 120, 1},  // never below one pixel
             Case{40, 0, 0, 1920, 1080, 40},  // made with no screen known: as given
         }) {
        SCOPED_TRACE(testing::Message() << c.sizedW << "x" << c.sizedH << " -> " << c.w << "x" << c.h);
        EXPECT_EQ(UiText::fontSizeOn(c.size, c.sizedW, c.sizedH, c.w, c.h), c.drawn);
    }
}

class TextFollowsWindow : public EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        useGameEngine(engine_);
    }
    // The font size the retained UI draws `text` with, 0 when it is not drawn.
    int drawnSize(const std::string& text) {
        frames(1);
        for (const DrawEntry& e : ui(eng()).drawList())
            if (e.text == text) return e.fontSize;
        return 0;
    }
};

TEST_F(TextFollowsWindow, TheMenuTitleAndTheGaragesButtonScaleWithTheirBoxes) {
    struct Case {
        const char* scene;
        const char* text;
        int builtW, builtH, shownW, shownH;
    };
    for (const Case& c : {
             Case{scenes::kMainMenu, "KNUCKLE ROAD", 800, 600, 1920, 1080},  // F11 from a small window
             Case{scenes::kGarage, "Choose run", 1920, 1080, 800, 600},      // and back from fullscreen
         }) {
        SCOPED_TRACE(c.scene);
        eng().screen().setSize(c.builtW, c.builtH);
        eng().scenes().loadNow(eng().scenes().indexOf(c.scene));
        const int built = drawnSize(c.text);
        ASSERT_GT(built, 0) << c.text << " is not drawn";
        eng().screen().setSize(c.shownW, c.shownH);
        const float ratio = std::min(float(c.shownW) / float(c.builtW), float(c.shownH) / float(c.builtH));
        EXPECT_NEAR(drawnSize(c.text), float(built) * ratio, 1.0f);
        eng().screen().setSize(c.builtW, c.builtH);
        EXPECT_EQ(drawnSize(c.text), built);
    }
}

}  // namespace
}  // namespace kr::test
