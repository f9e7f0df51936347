/*
 * Synthesises a set of named sound clips in code and registers them with the audio module. A table
 * pairs each clip name with a recipe, and one loop at the end runs the recipes whose names the
 * module does not yet hold. A clip registered earlier under the same name therefore stays in
 * place, and a repeated call adds nothing.
 */
#include "scenes/assets/endless_sounds.h"

#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "platform/audio/audio.h"
#include "platform/audio/synth.h"
#include "scenes/assets/sound_levels.h"

namespace kr::scenes::sounds {

void registerEndlessSounds(Audio& audio) {
    using namespace synth;
    // Recipes are stored as functions, so a skipped name costs no synthesis. Each must pass its
    // argument on as the clip's name: registerLevelled gets only the clip, while hasClip tests the
    // table's key.
    const std::vector<std::pair<std::string, std::function<AudioClipPtr(const std::string&)>>> table = {
        {kStartUp,
         [](const std::string& n) {
             // Played in sequence: 0.4 s of cranking, then 0.6 s of hum, 1 s in all.
             return concat(n, {chirp("crank", 40, 90, 0.4f, 0.4f, Wave::Saw), engineHum("idle", 50, 0.6f)});
         }},
        {kEngineLoop, [](const std::string& n) { return engineHum(n, 62, 1.0f, 0.35f); }},
        {"surviveSound",
         [](const std::string& n) {
             return mix(n, {noiseBurst("thud", 0.5f, 0.7f, 0.15f, 0.7f, 3), chirp("groan", 220, 140, 0.6f, 0.3f)});
         }},
        {"hitgrunt", [](const std::string& n) { return chirp(n, 260, 170, 0.25f, 0.45f, Wave::Saw); }},
        {"deathSound",
         [](const std::string& n) {
             return mix(n, {noiseBurst("crash", 1.2f, 0.8f, 0.3f, 0.5f, 5), chirp("cry", 300, 90, 1.0f, 0.35f)});
         }},
        {"hurdleSound", [](const std::string& n) { return noiseBurst(n, 1.0f, 0.9f, 0.25f, 0.3f, 7); }},
        {"punchSound", [](const std::string& n) { return noiseBurst(n, 0.18f, 0.7f, 0.04f, 0.6f, 11); }},
        {"kickSound", [](const std::string& n) { return noiseBurst(n, 0.22f, 0.75f, 0.05f, 0.75f, 13); }},
        {"kickAttack", [](const std::string& n) { return chirp(n, 500, 180, 0.2f, 0.3f, Wave::Triangle); }},
        {"punchAttack", [](const std::string& n) { return chirp(n, 600, 220, 0.15f, 0.3f, Wave::Triangle); }},
        {"expoSound", [](const std::string& n) { return noiseBurst(n, 1.4f, 0.95f, 0.35f, 0.65f, 17); }},
        {"stuntSound", [](const std::string& n) { return chirp(n, 90, 180, 0.9f, 0.4f, Wave::Saw); }},
        {"startSound",
         [](const std::string& n) {
             // Each beep and its gap fill one second (0.2 + 0.8), so the higher last tone starts
             // at 3.0 s and ends at 3.5 s. Changing one length shifts everything after it.
             return concat(n, {tone("b1", 440, 0.2f), silence("g1", 0.8f), tone("b2", 440, 0.2f), silence("g2", 0.8f),
                               tone("b3", 440, 0.2f), silence("g3", 0.8f), tone("go", 880, 0.5f)});
         }},
        {"lapclear",
         [](const std::string& n) {
             return concat(n, {tone("c1", 660, 0.12f), tone("c2", 880, 0.25f)});
         }},
        {"timeupSound", [](const std::string& n) { return tone(n, 990, 0.8f, 0.45f, Wave::Square); }},
        // The rivals: the swish of a swing, and a rider going down hard.
        {"attackairSound", [](const std::string& n) { return noiseBurst(n, 0.2f, 0.45f, 0.02f, 0.2f, 19); }},
        {"rivalCrash",
         [](const std::string& n) {
             // The parts overlap rather than follow each other: the 0.4 s chirp ends while the 0.9
             // s noise is still running.
             return mix(n, {noiseBurst("skid", 0.9f, 0.75f, 0.2f, 0.4f, 23), chirp("ow", 200, 120, 0.4f, 0.3f)});
         }},
    };
    // Made at any amplitude: the level table sets how loud each is.
    for (const auto& [name, make] : table)
        if (!audio.hasClip(name)) registerLevelled(audio, make(name));
}

}  // namespace kr::scenes::sounds
