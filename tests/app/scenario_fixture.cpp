/*
 * Builds a small game of five scenes and plays scenario texts or files on it, or on a game the
 * caller supplies, keeping the exit code and the printed output for the test to check.
 * fixtureOptions only describes the game: its callback makes the engine when it is called, with
 * the seed and data directory of the setup it is given, and the scene functions then fill the
 * world. Logging is quiet during a run and switched on after it, whatever it was before.
 */
#include "app/scenario_fixture.h"

#include "app/scenario_probe.h"
#include "platform/core/engine.h"
#include "platform/core/game_object.h"
#include "platform/core/log.h"
#include "platform/input/input.h"
#include "platform/store/progress_store.h"
#include "platform/ui/ui_button.h"
#include "platform/ui/ui_image.h"
#include "platform/ui/ui_rect.h"
#include "platform/ui/ui_text.h"

namespace kr::test {

namespace {

GameObject* uiElement(Engine& en, const std::string& name, const Rect& r, const std::string& text) {
    GameObject* go = en.world().create(name);
    go->addComponent<UiRect>()->setFixed(r);
    go->addComponent<UiImage>();
    if (!text.empty()) go->addComponent<UiText>()->text = text;
    return go;
}

// Tests press fixed points, so these rectangles (x, y, width, height) must keep covering them:
// (700, 540) lies in PlayButton, 600 to 800 by 500 to 600, and (180, 130) in the fire control, 100
// to 300 by 100 to 180.
void buildPanel(Engine& en) {
    auto* p = en.world().create("probe")->addComponent<ScenarioProbe>();
    p->drawGui = true;
    p->steerRider = true;
    // The key binding a game would make: "f" presses Fire through its on-screen control.
    input(en).registerControl("fire", Rect(100, 100, 200, 80), p);
    input(en).bindKey("f", "fire");
    en.world().create("rider");
    uiElement(en, "PlayButton", Rect(600, 500, 200, 100), "Play")
        ->addComponent<UiButton>()
        ->onClick.push_back("probe / ScenarioProbe . Punch(2)");
    uiElement(en, "Banner", Rect(0, 600, 400, 50), "Welcome rider");
    GameObject* hidden = uiElement(en, "HiddenButton", Rect(0, 0, 50, 50), "Hidden");
    hidden->addComponent<UiButton>();
    hidden->setActive(false);
}

}  // namespace

app::ScenarioOptions fixtureOptions(const std::string& dataDir) {
    app::ScenarioOptions o;
    o.dataDir = dataDir;
    o.makeEngine = [](const app::ScenarioSetup& setup) {
        auto e = std::make_unique<Engine>(setup.seed);
        // No data directory means a store that is given none.
        e->addModule(setup.dataDir.empty() ? std::make_unique<ProgressStore>() : openProgressStore(setup.dataDir));
        e->scenes().setBuildList({
            {"boot",
             [](Engine& en) {
                 auto* p = en.world().create("probe")->addComponent<ScenarioProbe>();
                 p->loadAfter = 5;
                 p->nextScene = "arena";
                 en.world().create("rider");
             },
             {}},
            {"arena",
             [](Engine& en) {
                 en.world().create("probe")->addComponent<ScenarioProbe>();
                 en.world().create("car")->transform().setPosition({2, 0, 10});
             },
             {}},
            {"panel", buildPanel, {}},
            {"pair",
             [](Engine& en) {
                 // Two probes that differ in object name and count, so a test can tell which one a
                 // path reached.
                 en.world().create("left")->addComponent<ScenarioProbe>()->count = 1;
                 en.world().create("right")->addComponent<ScenarioProbe>()->count = 2;
             },
             {}},
            {"empty", [](Engine& en) { en.world().create("rider"); }, {}},
        });
        return e;
    };
    return o;
}

ScenarioRun runScenario(const std::string& text, const app::ScenarioOptions& opts) {
    log::setQuiet(true);
    std::ostringstream out;
    ScenarioRun r;
    r.code = app::runScenarioText(text, opts, out);
    r.out = out.str();
    log::setQuiet(false);
    return r;
}

ScenarioRun runScenario(const std::string& text, const std::string& dataDir) {
    return runScenario(text, fixtureOptions(dataDir));
}

ScenarioRun runScenarioFileNamed(const std::string& name) {
    return runScenarioPath(std::string(KR_APP_DATA_DIR) + "/" + name);
}

ScenarioRun runScenarioPath(const std::string& path, const std::string& dataDir) {
    log::setQuiet(true);
    std::ostringstream out;
    ScenarioRun r;
    r.code = app::runScenarioFile(path, fixtureOptions(dataDir), out);
    r.out = out.str();
    log::setQuiet(false);
    return r;
}

// A newline at the end adds no empty line, but blank lines between are kept: "a\n\nb\n" gives "a",
// "" and "b".
std::vector<std::string> outputLines(const std::string& text) {
    std::vector<std::string> out;
    std::istringstream in(text);
    for (std::string l; std::getline(in, l);) out.push_back(l);
    return out;
}

}  // namespace kr::test
