#include "scenes/assets/sound_levels.h"

#include <array>

#include "platform/audio/audio.h"
#include "platform/audio/synth.h"
#include "platform/core/log.h"

namespace kr::scenes::sounds {
namespace {

constexpr std::array kLevels = {
    // ---- the player's blows and crashes: what the game is about, loudest ----
    SoundLevel{"punchSound", 0.6f},     // the fist landing: the sound of a scored hit
    SoundLevel{"kickSound", 0.6f},      // the boot landing, as loud as the punch
    SoundLevel{"expoSound", 0.65f},     // a car blown up by the gun: the biggest bang of a run
    SoundLevel{"hurdleSound", 0.6f},    // riding into a car or a barrier ends the run
    SoundLevel{"deathSound", 0.6f},     // the twelfth blow: the run is over
    SoundLevel{"surviveSound", 0.55f},  // knocked down: must cut through the engine at once
    SoundLevel{"rivalCrash", 0.5f},     // a rival knocked down by the third blow: the reward
    // ---- swings, grunts and stunts: heard under the hits they go with ----
    SoundLevel{"punchAttack", 0.18f},     // a rival's blow coming: a threat, well under our landed hits
    SoundLevel{"kickAttack", 0.18f},      // likewise for the rivals' kicks; three may flank the rider
    SoundLevel{"attackairSound", 0.15f},  // a rival's swing: several flank the rider at once, so low
    SoundLevel{"hitgrunt", 0.25f},        // the rider wobbling: blows come in pairs, the grunts overlap
    SoundLevel{"stuntSound", 0.35f},      // the wheelie's rev, above the engine bed
    // ---- the gun: a burst of shots under the bang of the car it blows up ----
    SoundLevel{"gunShot", 0.45f},        // up to ten a second: loud enough to feel, under the explosion
    SoundLevel{"bulletHitMetal", 0.3f},  // each hit at its point, softer than the shot that made it
    SoundLevel{"bulletHitDull", 0.3f}, SoundLevel{"bulletRicochet", 0.25f},  // a whine: high, so lower
    SoundLevel{"gunReload", 0.3f},                                           // clicks between bursts
    SoundLevel{"gunReloadLast", 0.3f},
    SoundLevel{"gunEmpty", 0.25f},  // the dry click of an empty gun: a square wave, kept low
    SoundLevel{"gunReady", 0.25f},
    SoundLevel{"yahooSound", 0.22f},    // the menu showcase's cheer: decor, at the music's level
    SoundLevel{"showcasePunch", 0.2f},  // the showcase riders' swings, likewise under the clicks
    SoundLevel{"showcaseKick", 0.2f}, SoundLevel{"brakeSound", 0.3f},  // race levels: a squeal that must not startle
    // ---- cues and pick-ups: clear, never harsh ----
    SoundLevel{"startSound", 0.4f},      // the countdown beeps: the cue to ride
    SoundLevel{"lapclear", 0.45f},       // a time-mode checkpoint: good news
    SoundLevel{"lapClearSound", 0.45f},  // the finish fanfare
    SoundLevel{"timeupSound", 0.28f},    // a square wave: as loud at 0.28 as a sine at 0.4
    SoundLevel{"boostCollect", 0.45f},   // a boost picked up: instant feedback
    SoundLevel{"healthCollect", 0.42f},  // health picked up
    SoundLevel{"crateBreak", 0.45f},     // a crate's planks flying
    // ---- beds: playing all the time, under everything ----
    SoundLevel{"bikeStartUp", 0.32f},  // the kick-start before the run, over the idle quiet
    SoundLevel{"engineLoop", 0.16f},   // the whole run long; dense (RMS near half its peak)
    SoundLevel{"carSound", 0.05f},     // a soft swish under the engine as each car goes by
    SoundLevel{"menuMusic", 0.2f},     // music stays under the clicks and every effect
    SoundLevel{"garageMusic", 0.2f},   // likewise in the garage
    // ---- the menus' buttons ----
    SoundLevel{"btnclickSound", 0.35f},  // a click over the music
    SoundLevel{"garageClick", 0.3f},     // a square-wave tick: a little lower than the menu's
};

}  // namespace

std::span<const SoundLevel> levels() { return kLevels; }

float levelOf(const std::string& name) {
    for (const SoundLevel& l : kLevels)
        if (name == l.name) return l.peak;
    return -1.0f;
}

void registerLevelled(Audio& audio, const AudioClipPtr& clip) {
    if (!clip || audio.hasClip(clip->name())) return;
    const float peak = levelOf(clip->name());
    if (peak < 0) {
        log::warnOnce("sounds.level." + clip->name(),
                      "sound \"" + clip->name() + "\" has no row in the level table; kept as made");
        audio.registerClip(clip);
        return;
    }
    audio.registerClip(synth::scaledToPeak(clip, peak));
}

}  // namespace kr::scenes::sounds
