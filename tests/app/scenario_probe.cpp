#include "app/scenario_probe.h"

#include "platform/core/game_object.h"

namespace kr::test {

int ScenarioProbe::hits = 0;
std::string ScenarioProbe::mode = "Idle";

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
    c.action("Punch", &ScenarioProbe::Punch);
    c.action("Rename", &ScenarioProbe::Rename);
    c.action("Reset", &ScenarioProbe::Reset);
}

}  // namespace kr::test
