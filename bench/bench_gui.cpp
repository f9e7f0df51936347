// One immediate-GUI frame of a busy HUD: 60 controls (buttons, labels, textures) in two
// groups, with its three passes (layout, one pointer event, repaint). The pointer goes
// down and up on alternate frames, so every frame has exactly one event pass.
#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "platform/core/engine.h"
#include "platform/core/game_object.h"
#include "platform/core/log.h"
#include "platform/gui/gui.h"
#include "platform/input/input.h"
#include "platform/resources/resources.h"
#include "platform/ui/ui.h"

namespace {

class BusyHud : public kr::Component {
    KR_COMPONENT(BusyHud)
public:
    kr::GuiStyle buttonStyle{"hud button"}, labelStyle{"hud label"};
    std::vector<std::string> captions;
    int presses = 0;

    BusyHud() {
        buttonStyle.normal.background = "white";
        buttonStyle.pressed.background = "black";
        buttonStyle.fontSize = 24;
        labelStyle.fontSize = 18;
        labelStyle.bold = true;
        for (int i = 0; i < 20; ++i) captions.push_back("score " + std::to_string(i * 50));
    }
    void onGui() override {
        kr::Gui& g = kr::gui();
        for (int grp = 0; grp < 2; ++grp) {
            g.setDepth(grp);
            g.beginGroup({grp * 640.0f, 0, 640, 720});
            for (int i = 0; i < 10; ++i) {
                float y = 10 + i * 70.0f;
                if (g.button({10, y, 150, 60}, "B", buttonStyle)) ++presses;
                g.label({170, y, 200, 60}, captions[size_t(grp * 10 + i)], labelStyle);
                g.drawTexture({380, y, 60, 60}, i % 2 ? "white" : "black",
                              i % 3 ? kr::ScaleMode::StretchToFill : kr::ScaleMode::ScaleToFit);
            }
            g.endGroup();
        }
    }
};
KR_REGISTER_CLASS(BusyHud) {}

void BM_GuiFrame60Controls(benchmark::State& state) {
    kr::log::setQuiet(true);
    kr::Engine engine(1);
    kr::installUi(engine);
    kr::resources(engine);
    auto* hud = engine.world().create("hud")->addComponent<BusyHud>();
    std::vector<kr::Component*> comps{hud};
    kr::Input& in = kr::input(engine);
    kr::Gui& g = kr::gui(engine);
    bool down = false;
    for (auto _ : state) {
        // Over the first button of the first group (GUI (80, 40), touch origin bottom-left).
        if (!down)
            in.pressFinger(1, {80, 720 - 40});
        else
            in.releaseFinger(1);
        down = !down;
        in.frameBegin();
        g.runPasses(comps);
        benchmark::DoNotOptimize(g.drawList().data());
    }
    if (g.lastPassCount() != 3 || g.drawList().size() != 60) state.SkipWithError("unexpected GUI frame shape");
    state.counters["presses"] = hud->presses;
}
BENCHMARK(BM_GuiFrame60Controls);

}  // namespace

BENCHMARK_MAIN();
