#include "app/game_setup.h"

#include "app/replay/last_run.h"

#include <cstdio>
#include <cstdlib>
#include <utility>

#include "frontend/LanguageManager.h"
#include "platform/ads/ads.h"
#include "platform/ads/desktop_ad_service.h"
#include "platform/core/class_registry.h"
#include "platform/core/log.h"
#include "platform/input/key_bindings.h"
#include "platform/physics/physics_world.h"
#include "platform/render/media_modules.h"
#include "platform/store/data_dir.h"
#include "platform/store/progress_store.h"
#include "platform/ui/ui.h"
#include "scenes/catalogue.h"
#include "state/store_keys.h"

namespace kr::app {

// The device language a desktop player has set: LC_ALL, LC_MESSAGES, then LANG.
std::string languageFromEnvironment() {
    for (const char* var : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
        const char* v = std::getenv(var);
        if (v && *v) return std::string(v).rfind("zh", 0) == 0 ? "zh" : "en";
    }
    return "en";
}

GameSetup setupFrom(const Options& o) {
    GameSetup s;
    s.seed = o.seed;
    s.screenWidth = o.windowWidth;
    s.screenHeight = o.windowHeight;
    if (!o.language.empty())
        s.language = o.language;
    else
        s.language = languageFromEnvironment();
    s.dataDir = o.dataDir;
    // Scenario runs start from the store the file describes, unless a folder is named.
    s.store = (!o.scenario.empty() && o.dataDir.empty()) ? StoreKind::Memory : StoreKind::File;
    return s;
}

StoreKeyKinds gameKeyKinds() {
    StoreKeyKinds kinds;
    for (const keys::KeyInfo& k : keys::kAll)
        kinds[k.name] = k.kind == keys::KeyKind::Int ? StoreKeyKind::Int : StoreKeyKind::String;
    return kinds;
}

std::unique_ptr<Engine> makeGame(const GameSetup& setup, std::unique_ptr<AdService> adService) {
    ClassRegistry::instance().resetAll();
    auto engine = std::make_unique<Engine>(setup.seed);
    engine->screen().setSize(setup.screenWidth, setup.screenHeight);
    engine->device().language = setup.language;
    // Module order is hook order: input first (it is polled at the start of a frame),
    // then what answers between frames, then the simulation, then what draws.
    installUi(*engine);  // input, immediate GUI, retained UI
    // The player's key bindings live beside the progress; a run on an in-memory store
    // (a scenario, a test) starts from the defaults and writes nothing, unless it names a folder.
    std::string bindingsDir = setup.bindingsDir;
    if (setup.store == StoreKind::File) bindingsDir = resolveDataDir(setup.dataDir).path;
    std::unique_ptr<ProgressStore> progress = setup.store == StoreKind::File
                                                  ? openProgressStore(setup.dataDir, gameKeyKinds())
                                                  : std::make_unique<ProgressStore>();
    KeyBindings& bindings = engine->addModule(std::make_unique<KeyBindings>(*engine, bindingsDir));
    // A game that does not own the data folder writes nothing into it, bindings included.
    if (!progress->acquired()) bindings.refuseSaving(notSavingReason(*progress));
    // The desktop service: rewarded videos play as an overlay, headless too.
    if (!adService) adService = std::make_unique<DesktopAdService>(*engine);
    engine->addModule(std::make_unique<Ads>(std::move(adService)));
    engine->addModule(std::move(progress));
    engine->addModule(std::make_unique<PhysicsWorld>());
    installMediaModules(*engine);  // resources, audio, meshes, scene look
    scenes::installSceneCatalogue(*engine);
    // The run's one language manager, before any scene: whichever scene starts is relabelled.
    LanguageManager::create(*engine);
    // Last: its end-of-frame answer sees the state every other module left.
    if (setup.keepsLastRun) {
        std::string saveDir = setup.replayDir;
        if (saveDir.empty() && setup.store == StoreKind::File) saveDir = setup.dataDir;
        engine->addModule<ReplayDesk>(std::make_unique<LastRunDesk>(*engine, saveDir, setup.seed));
    }
    return engine;
}

std::string notSavingReason(const ProgressStore& s) {
    if (s.heldByAnotherGame())
        return "another game is using this data folder; this one will not save progress or key bindings (use "
               "--data-dir for a separate folder)";
    return "this game will not save progress: " + s.ownershipError() + " (use --data-dir for a folder you can write)";
}

void warnIfStoreNotOwned() {
    ProgressStore* s = engine().findModule<ProgressStore>();
    if (!s || s->acquired()) return;
    std::fprintf(stderr, "knuckleroad: %s\n", notSavingReason(*s).c_str());
}

void holdCommandLineDisplay(Engine& engine, const Options& o) {
    if (!o.fullscreen) return;
    engine.screen().setWantsFullscreen(true);
    engine.screen().setDisplayFromCommandLine(true);
}

bool startGame(Engine& engine, const std::string& scene) {
    int index = scene.empty() ? 0 : engine.scenes().indexOf(scene);
    if (index < 0) {
        log::error("scene \"" + scene + "\" is not in the build list; known scenes: " + [&] {
            std::string all;
            for (int i = 0; i < engine.scenes().sceneCount(); ++i)
                all += (i ? ", \"" : "\"") + engine.scenes().nameAt(i) + "\"";
            return all;
        }());
        return false;
    }
    engine.scenes().loadNow(index);
    return true;
}

}  // namespace kr::app
