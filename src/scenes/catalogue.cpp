#include "scenes/catalogue.h"

#include "displays/StoreNotice.h"
#include "frontend/player_settings.h"
#include "platform/core/engine.h"
#include "scenes/endless_scenes.h"
#include "scenes/front_end_scenes.h"
#include "scenes/heavy_endless_scenes.h"
#include "scenes/heavy_race_scenes.h"
#include "scenes/race_scenes.h"
#include "state/scene_names.h"
#include "state/sound_switch.h"

namespace kr::scenes {

const std::array<CatalogueEntry, 11>& catalogue() {
    static const std::array<CatalogueEntry, 11> table = {{
        {kStartup, buildStartup},
        {kMainMenu, buildMainMenu},
        {kGarage, buildGarage},
        {kEndlessMode, buildEndlessMode},
        {kHeavybikeGame, buildHeavybikeGame},
        {kKnockout, buildKnockout},
        {kHeavybikeGameNew, buildHeavybikeGameNew},
        {kScene, buildRaceScene},
        {kSceneNewEnv, buildSceneNewEnv},
        {kHeavyBike, buildHeavyBike},
        {kHeavyBikeEnvoirment, buildHeavyBikeEnvoirment},
    }};
    return table;
}

std::vector<SceneEntry> buildList() {
    std::vector<SceneEntry> list;
    for (const CatalogueEntry& e : catalogue()) list.push_back({e.name, e.build, nullptr});
    return list;
}

void installSceneCatalogue(Engine& engine) {
    engine.scenes().setBuildList(buildList());
    sound::installSoundSwitch(engine);  // every scene of the list obeys "SoundOff"
    // Here, so that every way into a scene (the menus, --scene, a scenario, a test) starts it
    // with the player's stored options.
    settings::applyAtEverySceneStart(engine);
    StoreNotice::installOn(engine);  // a game that cannot save says so in every scene
}

}  // namespace kr::scenes
