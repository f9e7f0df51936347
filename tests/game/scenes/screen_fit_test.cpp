// Every button of every scene in the build list lies on the screen at every window size
// the game supports (the two window sizes the Options offer and common fullscreen sizes),
// also the buttons of panels that are closed until a run ends or the player asks.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/scenes/sound_scene_fixture.h"
#include "platform/ui/ui_button.h"
#include "platform/ui/ui_rect.h"

namespace kr::test {
namespace {

class ScreenFitTest : public SoundSceneTest {};

TEST_F(ScreenFitTest, EveryButtonOfEverySceneIsOnScreenAtEverySize) {
    const struct {
        int w, h;
    } sizes[] = {{1280, 720}, {800, 600}, {1920, 1080}, {1024, 768}, {2560, 1080}, {1366, 768}};
    std::vector<std::string> faults;
    int checked = 0;
    for (const auto& size : sizes) {
        eng().screen().setSize(size.w, size.h);
        for (const auto& entry : scenes::catalogue()) {
            load(entry.name);
            for (UiButton* button : world().findObjectsOfType<UiButton>(true)) {
                const UiRect* r = button->gameObject().getComponent<UiRect>();
                if (!r) continue;
                ++checked;
                const Rect b = r->rect();
                const float slack = 0.5f;
                if (b.x < -slack || b.y < -slack || b.xMax() > size.w + slack || b.yMax() > size.h + slack)
                    faults.push_back(std::to_string(size.w) + "x" + std::to_string(size.h) + " " + entry.name + " / " +
                                     button->gameObject().name() + ": (" + std::to_string(b.x) + ", " +
                                     std::to_string(b.y) + ", " + std::to_string(b.width) + ", " +
                                     std::to_string(b.height) + ")");
            }
        }
    }
    std::string all;
    for (const std::string& f : faults) all += "\n  " + f;
    EXPECT_TRUE(faults.empty()) << faults.size() << " button(s) off screen:" << all;
    EXPECT_GT(checked, 300);
}

}  // namespace
}  // namespace kr::test
