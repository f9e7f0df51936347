#pragma once
// A strip along the bottom of every scene of a game that cannot save: another game owns
// the data folder (or the folder refuses the lock), so nothing the player does here is
// kept. Shown for the first seconds of each scene, in the run's language; a player who
// only reads the screen learns it as well as one who reads stderr.
#include <string>

#include "platform/core/engine.h"

class StoreNotice : public kr::Component {
    KR_COMPONENT(StoreNotice)
public:
    static constexpr double kShownSeconds = 8.0;  // real time after the scene started
    bool heldByAnotherGame = true;                // else the folder itself refuses
    double shownSince = 0;                        // real time the strip appeared

    void start() override;
    void onGui() override;

    // The words for the case and language.
    static std::string text(bool heldByAnotherGame, bool chinese);
    // Adds the strip to every scene the engine loads while its store is not acquired.
    static void installOn(kr::Engine& engine);
};
