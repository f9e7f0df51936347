/*
 * Holds the table from action names to key names, hands it to the input model and writes it to
 * disk. setKeys() and resetToDefaults() both change table_ first, then call apply(), then save(),
 * so new keys work in this run even if the write fails. The constructor decides whether the file
 * on disk counts as damaged, and the next save that gets that far moves it aside before writing.
 * frameEnd() is separate from the table: it reads two window commands from the input module and
 * runs either an installed handler or a plain toggle on the Screen.
 */
#include "platform/input/key_bindings.h"

#include <sys/stat.h>

#include <algorithm>
#include <cstdio>
#include <filesystem>

#include "platform/core/log.h"
#include "platform/input/input.h"
#include "platform/input/key_names.h"
#include "platform/store/atomic_file.h"

namespace kr {

KeyBindings::KeyBindings(Engine& engine, std::string dataDir) : engine_(engine) {
    // With an empty dataDir path_ stays empty, and save() then reports success without touching
    // the disk.
    if (!dataDir.empty()) path_ = (std::filesystem::path(dataDir) / "bindings.json").string();
    BindingsLoad load = loadBindings(dataDir);
    table_ = std::move(load.table);
    problems_ = std::move(load.problems);
    struct stat st;
    // Problems alone are not enough: something must exist at path_, or the rename in save() would
    // fail and block the write. lstat does not follow links, so a dangling link counts as present
    // too.
    damaged_ = !problems_.empty() && !path_.empty() && ::lstat(path_.c_str(), &st) == 0;
    apply();
}

std::vector<std::string> KeyBindings::keysOf(const std::string& action) const {
    auto it = table_.find(action);
    return it == table_.end() ? std::vector<std::string>{} : it->second;
}

std::vector<std::string> KeyBindings::keysOf(const std::string& action, bool pad) const {
    std::vector<std::string> out;
    for (const std::string& k : keysOf(action))
        if (isPadKey(k) == pad) out.push_back(k);
    return out;
}

bool KeyBindings::setKeys(const std::string& action, bool pad, std::vector<std::string> keys) {
    if (!findBindingAction(action)) {
        log::warn("bindings: \"" + action + "\" is not an action of the game; not changed");
        return false;
    }
    // Starts from the keys of the other kind, so only the chosen kind is replaced. An empty `keys`
    // therefore clears that kind alone.
    std::vector<std::string> next = keysOf(action, !pad);
    for (const std::string& k : keys) {
        std::string c = keys::canonical(k);
        // Unknown names and keys of the wrong kind are dropped silently; the call still returns
        // true.
        if (c.empty() || isPadKey(c) != pad) continue;
        // Compares canonical names, so "Enter" and "return" end up as one entry.
        if (std::find(next.begin(), next.end(), c) == next.end()) next.push_back(c);
    }
    std::sort(next.begin(), next.end());
    table_[action] = next;
    apply();
    // The result is not passed on: true from setKeys() means the action was accepted, and a failed
    // write shows only in lastSaveError().
    save();
    return true;
}

void KeyBindings::resetToDefaults() {
    table_ = defaultBindings();
    apply();
    save();
}

bool KeyBindings::save() {
    saveError_.clear();
    if (path_.empty()) return true;
    // Tested before the damaged file is handled, so a refused save does not rename anything in a
    // folder another game owns.
    if (!refusal_.empty()) {
        saveError_ = refusal_;
        return false;
    }
    if (damaged_) {
        // What the player wrote is kept beside the new file, never written over.
        std::string bad = path_ + ".bad";
        struct stat st;
        // rename() replaces an existing target, so a free name is sought first: with ".bad" and
        // ".bad-2" taken, the file goes to ".bad-3".
        for (int n = 2; ::lstat(bad.c_str(), &st) == 0; ++n) bad = path_ + ".bad-" + std::to_string(n);
        if (std::rename(path_.c_str(), bad.c_str()) != 0) {
            saveError_ = "could not move the unusable " + path_ + " aside to " + bad + "; not saving the key bindings";
            log::error(saveError_);
            return false;
        }
        log::warn("bindings: the unusable " + path_ + " is kept as " + bad);
        // Cleared only after the rename worked; after a failed one the next save tries again.
        damaged_ = false;
    }
    std::string why;
    if (!writeFileAtomically(path_, bindingsJson(table_), &why)) {
        saveError_ = "cannot save the key bindings: " + why;
        log::error(saveError_);
        return false;
    }
    return true;
}

void KeyBindings::frameEnd() {
    const Input* in = engine_.findModule<Input>();
    if (!in) return;
    Screen& sc = engine_.screen();
    if (in->commandDown(commands::kFullscreen)) {
        if (fullscreenCommand_)
            fullscreenCommand_();
        else
            sc.setWantsFullscreen(!sc.wantsFullscreen());
    }
    if (in->commandDown(commands::kFrameTimes)) {
        if (frameTimesCommand_)
            frameTimesCommand_();
        else
            sc.setWantsFrameTimes(!sc.wantsFrameTimes());
    }
}

void KeyBindings::setWindowCommands(std::function<void()> fullscreen, std::function<void()> frameTimes) {
    fullscreenCommand_ = std::move(fullscreen);
    frameTimesCommand_ = std::move(frameTimes);
}

void KeyBindings::apply() { applyBindings(table_, input(engine_)); }

KeyBindings& keyBindings(Engine& e) {
    if (KeyBindings* b = e.findModule<KeyBindings>()) return *b;
    return e.addModule(std::make_unique<KeyBindings>(e, ""));
}

KeyBindings& keyBindings() { return keyBindings(engine()); }

}  // namespace kr
