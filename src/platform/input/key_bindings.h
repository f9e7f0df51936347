#pragma once
// The game's key and gamepad bindings for this run: read from `bindings.json` in the data
// folder at start, applied to the input model, changed by the Controls page and saved
// back at once (atomically: temp file, fsync, rename).
//
// A file that could not be used as it stood (not JSON, a wrong shape, a bad entry, not a
// regular file) leaves the defaults working for what it touched and is not written over
// until the player changes something; then it is first renamed to "bindings.json.bad"
// (".bad-2", ... when that name is taken), so nothing the player wrote is lost.
#include <functional>
#include <string>
#include <vector>

#include "platform/core/engine.h"
#include "platform/input/binding_table.h"

namespace kr {

class KeyBindings : public EngineModule {
public:
    // `dataDir` empty: the bindings live in memory only (scenario runs, tests).
    KeyBindings(Engine& engine, std::string dataDir);

    const BindingTable& table() const { return table_; }
    std::vector<std::string> keysOf(const std::string& action) const;
    // The action's pad buttons, or its keyboard keys.
    std::vector<std::string> keysOf(const std::string& action, bool pad) const;
    // What was wrong with the file read at start (empty: nothing).
    const std::vector<std::string>& loadProblems() const { return problems_; }
    // "" when kept in memory only.
    const std::string& filePath() const { return path_; }
    // The file at start could not be used as it stood and has not been replaced yet.
    bool keepingDamagedFile() const { return damaged_; }

    // Gives `action` exactly `keys` of one kind (pad buttons or keyboard keys), keeping
    // its keys of the other kind; applied at once and saved. Unknown actions are refused.
    bool setKeys(const std::string& action, bool pad, std::vector<std::string> keys);
    void resetToDefaults();
    // False (logged, and in lastSaveError) when the file could not be written; the
    // bindings still apply for this run.
    bool save();
    const std::string& lastSaveError() const { return saveError_; }
    // From now on save() writes nothing and reports `why` (another game owns the data
    // folder: whichever game wrote last would win). The bindings still change for this run.
    void refuseSaving(std::string why) { refusal_ = std::move(why); }

    // The window commands (fullscreen, frame times) act after the frame's UI had its
    // chance to take the key. By default they flip the Screen's requests; the game hands
    // in its own (the player's stored choice, so the next scene load keeps them).
    void frameEnd() override;
    void setWindowCommands(std::function<void()> fullscreen, std::function<void()> frameTimes);

private:
    void apply();

    Engine& engine_;
    std::string path_;
    BindingTable table_;
    std::vector<std::string> problems_;
    bool damaged_ = false;
    std::string saveError_;
    std::string refusal_;
    std::function<void()> fullscreenCommand_, frameTimesCommand_;
};

// The engine's bindings; installed on first use in memory only.
KeyBindings& keyBindings();
KeyBindings& keyBindings(Engine& e);

}  // namespace kr
