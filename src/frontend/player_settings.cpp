/*
 * Reads and writes the player's options in the progress store and pushes them to the audio,
 * language, screen and input modules. Setters store a value first and then apply it, while
 * applyStored() replays the stored values after each scene load. Several keys are read so that
 * zero, which stands for a missing value, gives the default. The audio and input modules may be
 * absent; their part is then skipped.
 */
#include "frontend/player_settings.h"

#include <algorithm>

#include "frontend/LanguageManager.h"
#include "platform/audio/audio.h"
#include "platform/core/log.h"
#include "platform/input/input.h"
#include "platform/input/key_bindings.h"
#include "platform/scene/scene_manager.h"
#include "platform/store/progress_store.h"
#include "state/store_keys.h"

namespace kr::settings {
namespace {

constexpr const char* kEnglishCode = "en";
constexpr const char* kChineseCode = "zh";

int storedPercent() {
    int p = store().getInt(keys::kMasterVolume);
    if (p == 0) return 100;  // never set
    if (p < 10 || p > 100) {
        log::warnOnce("settings.volume", "stored master volume " + std::to_string(p) + " is out of 10..100; using 100");
        return 100;
    }
    return p;
}

void applyVolume() {
    if (Audio* a = engine().findModule<Audio>()) a->setMasterVolume(float(storedPercent()) / 100.0f);
}

}  // namespace

// Rounds to the nearest tenth: a stored 84 gives level 8, 85 gives 9. The lowest accepted value,
// 10, gives 1, so 0 comes from the switch alone.
int volumeLevel() { return store().getInt(keys::kSoundOff) != 0 ? 0 : (storedPercent() + 5) / 10; }

void setVolumeLevel(int level) {
    level = std::clamp(level, 0, kVolumeSteps);
    ProgressStore& s = store();
    if (level == 0) {
        s.setInt(keys::kSoundOff, 1);
        // A stored 0 would read back as never set, hence full volume, so silence is carried by the
        // switch and the volume stays at 10.
        s.setInt(keys::kMasterVolume, 10);
    } else {
        s.setInt(keys::kSoundOff, 0);
        s.setInt(keys::kMasterVolume, level * 10);
    }
    applyVolume();
}

Language language() {
    const std::string code = store().getString(keys::kLanguage);
    if (code == kEnglishCode) return Language::English;
    if (code == kChineseCode) return Language::Chinese;
    if (!code.empty())
        log::warnOnce("settings.language", "stored language \"" + code + "\" is neither en nor zh; using the device's");
    // Reached for an empty or unknown code. After setLanguage() or applyStored() this holds the
    // run's language, which may no longer be the device's.
    return LanguageManager::mLanguage;
}

void setLanguage(Language l) {
    store().setString(keys::kLanguage, l == Language::Chinese ? kChineseCode : kEnglishCode);
    LanguageManager::mLanguage = l;
    LanguageManager::relabelScene(l);
}

bool fullscreen() { return store().getInt(keys::kFullscreen) != 0; }

void setFullscreen(bool on) {
    store().setInt(keys::kFullscreen, on ? 1 : 0);
    engine().screen().setWantsFullscreen(on);
    engine().screen().setDisplayFromCommandLine(false);  // the player's own choice from now on
}

bool frameTimes() { return store().getInt(keys::kFrameTimes) != 0; }

void setFrameTimes(bool on) {
    store().setInt(keys::kFrameTimes, on ? 1 : 0);
    engine().screen().setWantsFrameTimes(on);
}

// The key stores "off", so a missing value, read as 0, leaves rumble on.
bool rumble() { return store().getInt(keys::kRumbleOff) == 0; }

void setRumble(bool on) {
    store().setInt(keys::kRumbleOff, on ? 0 : 1);
    if (Input* in = engine().findModule<Input>()) in->setRumbleEnabled(on);
}

void toggleFullscreen() {
    // Flips what the screen is asked for now, not the stored value: the two can differ when the
    // command line chose the display.
    bool on = !engine().screen().wantsFullscreen();
    if (engine().findModule<ProgressStore>()) {
        setFullscreen(on);
    } else {
        engine().screen().setWantsFullscreen(on);
        engine().screen().setDisplayFromCommandLine(false);
    }
}

void toggleFrameTimes() {
    bool on = !engine().screen().wantsFrameTimes();
    if (engine().findModule<ProgressStore>())
        setFrameTimes(on);
    else
        engine().screen().setWantsFrameTimes(on);
}

void applyStored() {
    applyVolume();
    Language l = language();
    // Runs at every scene load, so relabelling is skipped when the language is already in force.
    if (l != LanguageManager::mLanguage) {
        LanguageManager::mLanguage = l;
        LanguageManager::relabelScene(l);
    }
    // Only a stored choice, and not over --fullscreen: that holds for the run until F11.
    if (store().hasKey(keys::kFullscreen) && !engine().screen().displayFromCommandLine())
        engine().screen().setWantsFullscreen(fullscreen());
    // Without a stored choice the overlay request stays as it is, rather than being forced off.
    if (store().hasKey(keys::kFrameTimes)) engine().screen().setWantsFrameTimes(frameTimes());
    if (Input* in = engine().findModule<Input>()) in->setRumbleEnabled(rumble());
}

void applyAtEverySceneStart(Engine& e) {
    if (KeyBindings* b = e.findModule<KeyBindings>()) b->setWindowCommands(toggleFullscreen, toggleFrameTimes);
    // The store is looked up at each load, not once here, so one added later is still honoured.
    // The callback keeps a reference to the engine.
    e.scenes().onLoaded([&e](const std::string&) {
        if (e.findModule<ProgressStore>()) applyStored();
    });
}

}  // namespace kr::settings
