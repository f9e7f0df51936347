#pragma once
// Builds the game's engine with every headless module and the scene catalogue. The
// desktop loop adds its window, renderer and audio device on top; tests, the scenario
// runner and the headless demo use it as it is.
#include <memory>
#include <string>

#include "app/cli.h"
#include "platform/ads/ad_service.h"
#include "platform/core/engine.h"
#include "platform/store/store_value.h"

namespace kr {
class ProgressStore;
}

namespace kr::app {

enum class StoreKind { File, Memory };

struct GameSetup {
    uint64_t seed = 1;
    int screenWidth = 1280, screenHeight = 720;
    std::string language = "en";  // the device language the game sees
    StoreKind store = StoreKind::Memory;
    std::string dataDir;      // File store: empty means the default data folder
    std::string bindingsDir;  // Memory store: a folder of key bindings to read and save (tests)
    // The run just ridden is kept for the result cards' replays (LastRunDesk); a film's
    // own game keeps none. Replays are saved in `replayDir`, else the data folder.
    bool keepsLastRun = true;
    std::string replayDir;
};

GameSetup setupFrom(const Options& o);
std::string languageFromEnvironment();

// The kind of value the game keeps under each of its store keys.
StoreKeyKinds gameKeyKinds();

// The engine is current from here on. Class-wide values are reset; no scene is loaded.
// Adverts go to `adService`, or to the desktop's overlay when none is given (tests pass a fake).
std::unique_ptr<Engine> makeGame(const GameSetup& setup, std::unique_ptr<AdService> adService = nullptr);

// A second game on the same data folder still runs, but must not believe it saves.
void warnIfStoreNotOwned();
// Why a store that is not acquired saves nothing, for the player.
std::string notSavingReason(const ProgressStore& s);

// --fullscreen: the window opens fullscreen and stays so through scene loads, over a
// stored window, until the player switches (F11, the options screen). Call before startGame.
void holdCommandLineDisplay(Engine& engine, const Options& o);

// Loads the start-up scene, or `scene` when given; false (logged) for an unknown name.
bool startGame(Engine& engine, const std::string& scene = "");

}  // namespace kr::app
