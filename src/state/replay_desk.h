#pragma once
// The game's keeper of the run just ridden, as the result cards see it: it records the
// current scene's input from its load, and after the frame in which a card asks it plays
// that run back as a film or writes it as a replay file. The game installs it (the app
// layer owns recording and films); a game without one (a film itself, a bare test engine)
// has no replays: the cards' buttons do nothing there (the log says so once).
#include <string>

#include "platform/core/engine.h"

namespace kr {

class ReplayDesk : public EngineModule {
public:
    enum class Ask { Watch, Save };
    // Done after the current frame, once (a second ask of the same kind in one frame is
    // the same ask).
    virtual void ask(Ask what) = 0;
    // A line for the card about the last ask: the film's verdict, where the file went,
    // why there is no replay. Empty before any ask; in the run's language.
    virtual std::string note() const = 0;
    // Counts the answers, so a card knows when to show the note again.
    virtual int answers() const = 0;
};

// The current engine's desk, or null.
inline ReplayDesk* replayDesk() { return engine().findModule<ReplayDesk>(); }

}  // namespace kr
