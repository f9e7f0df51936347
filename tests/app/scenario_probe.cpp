/*
 * Tallies touches, tilt and keys in frameStep and turns button presses in onGui into a score, so a
 * test can read afterwards which input arrived. The score, hits, is static: it belongs to the
 * class and outlives any one component. The registration block gives the fields and actions the
 * string names scenario files use, such as "ScenarioProbe.hits".
 */
#include "app/scenario_probe.h"

#include "platform/core/engine.h"
#include "platform/core/game_object.h"
#include "platform/gui/gui.h"
#include "platform/input/input.h"

namespace kr::test {

int ScenarioProbe::hits = 0;
std::string ScenarioProbe::mode = "Idle";

void ScenarioProbe::frameStep() {
    // The increment comes first, so a count starting at 0 is already 1 in the first frame and a
    // loadAfter of 0 never matches. Equality asks for the load once, not in every later frame.
    if (++framesSeen == loadAfter) engine().scenes().load(nextScene);
    Input& in = input();
    for (const Touch& t : in.touches()) {
        if (t.phase == TouchPhase::Began) ++touchesBegan;
        if (t.phase == TouchPhase::Moved) ++touchesMoved;
        // Counts per finger, not per frame: two fingers held for three frames add 6.
        if (t.ending())
            ++touchesEnded;
        else
            ++fingersHeldFrames;
        Vec2 g = in.toGui(t.position);
        lastTouch = Vec3(g.x, g.y, float(t.fingerId));
    }
    tilt = in.acceleration();
    if (in.getKeyDown("q")) ++qDowns;
    if (in.getKey("q")) ++qHeldFrames;
    if (in.backKeyDown()) ++backDowns;
    if (steerRider)
        if (GameObject* r = engine().world().find("rider"))
            r->transform().translate(Vec3(tilt.x, in.backKeyDown() ? 1.0f : 0.0f, in.getKeyDown("q") ? 1.0f : 0.0f));
}

void ScenarioProbe::onGui() {
    if (!drawGui) return;
    Gui& g = gui();
    if (g.button(Rect(100, 100, 200, 80), "Fire")) {
        ++firePresses;
        hits += 10;
    }
    GuiStyle pauseStyle("pause");
    pauseStyle.normal.background = "pauseButton";
    if (g.button(Rect(400, 100, 100, 100), "", pauseStyle)) {
        ++pausePresses;
        hits += 100;
    }
    // Built after both buttons, so a press handled in this call already shows in the score.
    g.label(Rect(0, 0, 300, 40), "Score " + std::to_string(hits));
}

KR_REGISTER_CLASS(ScenarioProbe) {
    c.field("hits", &ScenarioProbe::hits);
    c.field("mode", &ScenarioProbe::mode);
    c.field("count", &ScenarioProbe::count);
    c.field("speed", &ScenarioProbe::speed);
    c.field("armed", &ScenarioProbe::armed);
    c.field("label", &ScenarioProbe::label);
    c.field("aim", &ScenarioProbe::aim);
    c.field("target", &ScenarioProbe::target);
    c.field("framesSeen", &ScenarioProbe::framesSeen);
    c.field("loadAfter", &ScenarioProbe::loadAfter);
    c.field("nextScene", &ScenarioProbe::nextScene);
    c.field("touchesBegan", &ScenarioProbe::touchesBegan);
    c.field("touchesEnded", &ScenarioProbe::touchesEnded);
    c.field("touchesMoved", &ScenarioProbe::touchesMoved);
    c.field("fingersHeldFrames", &ScenarioProbe::fingersHeldFrames);
    c.field("lastTouch", &ScenarioProbe::lastTouch);
    c.field("tilt", &ScenarioProbe::tilt);
    c.field("qDowns", &ScenarioProbe::qDowns);
    c.field("qHeldFrames", &ScenarioProbe::qHeldFrames);
    c.field("backDowns", &ScenarioProbe::backDowns);
    c.field("steerRider", &ScenarioProbe::steerRider);
    c.field("drawGui", &ScenarioProbe::drawGui);
    c.field("firePresses", &ScenarioProbe::firePresses);
    c.field("pausePresses", &ScenarioProbe::pausePresses);
    c.action("Punch", &ScenarioProbe::Punch);
    c.action("Rename", &ScenarioProbe::Rename);
    c.action("Reset", &ScenarioProbe::Reset);
    c.action("Quit", &ScenarioProbe::Quit);
}

}  // namespace kr::test
