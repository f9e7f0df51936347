// Every sound the scenes of the build list can play exists and sits at its level: each
// component's sound field names a registered clip, each audio source has one (or only
// carries one-shots), and every registered clip is long enough, not silent, not clipped
// and as loud as the level table says.
#include <gtest/gtest.h>

#include <cctype>
#include <cmath>
#include <set>
#include <string>
#include <vector>

#include "displays/graphicsStyle.h"
#include "displays/handleArrow.h"
#include "displays/hideit.h"
#include "displays/styleGui.h"
#include "endless/Opponentendless.h"
#include "endless/controls.h"
#include "endless/endlessAttack.h"
#include "endless/endlessTallguyControl.h"
#include "endless/endlessmodeControl.h"
#include "endless/trackEndless.h"
#include "frontend/MainMenuScript.h"
#include "frontend/bikeSelection.h"
#include "frontend/menuAnimate.h"
#include "game/scenes/sound_scene_fixture.h"
#include "platform/audio/audio.h"
#include "platform/audio/audio_source.h"
#include "platform/audio/synth.h"
#include "platform/core/class_registry.h"
#include "platform/core/game_object.h"
#include "race/PlayerControl.h"
#include "race/attacked.h"
#include "race/attackedByOthers.h"
#include "race/attackedScript.h"
#include "race/boostercollision.h"
#include "race/collision.h"
#include "race/controlsofPlayer.h"
#include "race/pickupcollision.h"
#include "race/score.h"
#include "race/scoreOnAttack.h"
#include "race/tallguyControls.h"
#include "scenes/assets/sound_levels.h"
#include "scenes/catalogue.h"
#include "world/heavyBikeNew.h"

namespace kr {
namespace {

// ---- the sound fields of the game's components ----

template <class T>
struct FieldList {
    std::vector<std::pair<const char*, std::string T::*>> fields;
};

#define KR_SOUND(T, f) \
    std::pair<const char*, std::string T::*> { #f, &T::f }

// Fields a class keeps but never plays: an empty value is no fault there.
const std::set<std::string> kUnusedFields = {
    "PlayerControl.deathSound",  // the companion controlsofPlayer plays the death
    "styleGui.deathSound",       // likewise: the race HUD would play it a second time
    "graphicsStyle.deathSound",  // the heavy race's: its rider's companion collision plays it
};

class SoundAuditTest : public test::SoundSceneTest {
protected:
    // A clip a component or a source plays must be registered (its level is checked
    // against the table once every scene has been walked).
    void checkClip(const std::string& where, const std::string& name) {
        if (!audio().hasClip(name)) {
            faults.push_back(where + ": no sound registered as \"" + name + "\"");
            return;
        }
        heard.insert(name);
    }
    template <class T>
    void walk(const std::string& scene, const FieldList<T>& list) {
        for (GameObject* go : world().objects())
            for (T* c : go->getComponents<T>())
                for (auto& [field, member] : list.fields) {
                    const std::string key = std::string(c->className()) + "." + field;
                    const std::string where = scene + " / " + go->name() + " / " + key;
                    const std::string& v = c->*member;
                    if (v.empty()) {
                        if (!kUnusedFields.count(key)) faults.push_back(where + ": no sound assigned");
                    } else {
                        checkClip(where, v);
                    }
                    audited.insert(key);
                }
    }
    void walkSources(const std::string& scene) {
        for (GameObject* go : world().objects())
            for (AudioSource* s : go->getComponents<AudioSource>()) {
                const std::string where = scene + " / " + go->name() + " / AudioSource";
                if (!s->clip) {
                    // A source that only carries one-shots needs no clip; one that plays
                    // on waking does.
                    if (s->playOnAwake) faults.push_back(where + ": plays on waking but has no clip");
                    continue;
                }
                checkClip(where, s->clip->name());
                if (audio().hasClip(s->clip->name()) && audio().clip(s->clip->name()) != s->clip)
                    faults.push_back(where + ": plays its own copy of \"" + s->clip->name() +
                                     "\", not the registered one");
                if (s->volume < 0.99f)
                    faults.push_back(where + ": volume set on the source; the level table sets levels");
            }
    }
    // Registered string fields that look like sounds must be in the audited lists, so a
    // new sound field cannot slip past this test.
    void guard(const std::string& scene) {
        static const std::set<std::string> kNotClips = {"raceSound"};  // objects carrying a loop
        for (GameObject* go : world().objects())
            for (const auto& c : go->components()) {
                for (const FieldInfo& f : c->classInfo().fields) {
                    std::string lower = f.name;
                    for (char& ch : lower) ch = static_cast<char>(std::tolower(static_cast<unsigned char>(ch)));
                    if (lower.size() < 5 || lower.compare(lower.size() - 5, 5, "sound") != 0 || kNotClips.count(f.name))
                        continue;
                    if (!std::holds_alternative<std::string>(f.get(c.get()))) continue;
                    const std::string key = c->className() + "." + f.name;
                    if (!audited.count(key))
                        faults.push_back(scene + " / " + go->name() + " / " + key +
                                         ": a sound field this audit does not check");
                }
            }
    }
    void auditScene(const std::string& scene) {
        load(scene);
        walk(scene, FieldList<endlessmodeControl>{
                        {KR_SOUND(endlessmodeControl, surviveSound), KR_SOUND(endlessmodeControl, hitgrunt),
                         KR_SOUND(endlessmodeControl, deathSound), KR_SOUND(endlessmodeControl, hurdleSound),
                         KR_SOUND(endlessmodeControl, punchSound), KR_SOUND(endlessmodeControl, kickSound),
                         KR_SOUND(endlessmodeControl, kickAttack), KR_SOUND(endlessmodeControl, punchAttack),
                         KR_SOUND(endlessmodeControl, expoSound), KR_SOUND(endlessmodeControl, stuntSound)}});
        walk(scene,
             FieldList<PlayerControl>{{KR_SOUND(PlayerControl, brakeSound), KR_SOUND(PlayerControl, surviveSound),
                                       KR_SOUND(PlayerControl, lapClearSound), KR_SOUND(PlayerControl, deathSound),
                                       KR_SOUND(PlayerControl, punchSound), KR_SOUND(PlayerControl, kickSound)}});
        walk(scene, FieldList<tallguyControls>{
                        {KR_SOUND(tallguyControls, lapClearSound), KR_SOUND(tallguyControls, brakeSound),
                         KR_SOUND(tallguyControls, surviveSound), KR_SOUND(tallguyControls, deathSound)}});
        walk(scene, FieldList<endlessTallguyControl>{
                        {KR_SOUND(endlessTallguyControl, surviveSound), KR_SOUND(endlessTallguyControl, hitgrunt),
                         KR_SOUND(endlessTallguyControl, deathSound), KR_SOUND(endlessTallguyControl, hurdleSound),
                         KR_SOUND(endlessTallguyControl, punchSound), KR_SOUND(endlessTallguyControl, kickSound),
                         KR_SOUND(endlessTallguyControl, kickAttack), KR_SOUND(endlessTallguyControl, punchAttack),
                         KR_SOUND(endlessTallguyControl, expoSound), KR_SOUND(endlessTallguyControl, stuntSound),
                         KR_SOUND(endlessTallguyControl, lapClearSound)}});
        walk(scene, FieldList<styleGui>{{KR_SOUND(styleGui, deathSound)}});
        walk(scene, FieldList<graphicsStyle>{{KR_SOUND(graphicsStyle, deathSound)}});
        walk(scene, FieldList<controlsofPlayer>{{KR_SOUND(controlsofPlayer, deathSound)}});
        walk(scene, FieldList<collision>{{KR_SOUND(collision, deathSound)}});
        walk(scene, FieldList<attacked>{{KR_SOUND(attacked, crashSound)}});
        walk(scene, FieldList<attackedByOthers>{{KR_SOUND(attackedByOthers, crashSound)}});
        walk(scene, FieldList<attackedScript>{{KR_SOUND(attackedScript, crashSound)}});
        walk(scene, FieldList<endlessAttack>{{KR_SOUND(endlessAttack, crashSound)}});
        walk(scene,
             FieldList<scoreOnAttack>{{KR_SOUND(scoreOnAttack, kicksound), KR_SOUND(scoreOnAttack, punchsound)}});
        walk(scene, FieldList<score>{{KR_SOUND(score, kicksound), KR_SOUND(score, punchsound)}});
        walk(scene, FieldList<controls>{{KR_SOUND(controls, attackairSound), KR_SOUND(controls, Kickattack),
                                         KR_SOUND(controls, Punchattack), KR_SOUND(controls, attackgrunt)}});
        walk(scene, FieldList<Opponentendless>{{KR_SOUND(Opponentendless, attackairSound),
                                                KR_SOUND(Opponentendless, kickSound),
                                                KR_SOUND(Opponentendless, attackgrunt)}});
        walk(scene, FieldList<hideit>{{KR_SOUND(hideit, carSound)}});
        walk(scene, FieldList<handleArrow>{{KR_SOUND(handleArrow, startSound)}});
        walk(scene, FieldList<trackEndless>{{KR_SOUND(trackEndless, timeupSound), KR_SOUND(trackEndless, lapclear)}});
        walk(scene, FieldList<boostercollision>{{KR_SOUND(boostercollision, boostercollectsound)}});
        walk(scene, FieldList<pickupcollision>{{KR_SOUND(pickupcollision, collectsound)}});
        walk(scene, FieldList<MainMenuScript>{{KR_SOUND(MainMenuScript, btnclickSound)}});
        walk(scene, FieldList<bikeSelection>{{KR_SOUND(bikeSelection, btnclickSound)}});
        walk(scene, FieldList<menuAnimate>{{KR_SOUND(menuAnimate, kickSound), KR_SOUND(menuAnimate, punchSound),
                                            KR_SOUND(menuAnimate, yahooSound)}});
        walk(scene, FieldList<heavyBikeNew>{{KR_SOUND(heavyBikeNew, kickSound), KR_SOUND(heavyBikeNew, punchSound),
                                             KR_SOUND(heavyBikeNew, yahooSound)}});
        walkSources(scene);
        guard(scene);
    }

    std::vector<std::string> faults;
    std::set<std::string> heard;    // clip names some component or source plays
    std::set<std::string> audited;  // "class.field" keys walked
};

std::string joined(const std::vector<std::string>& v) {
    std::string s;
    for (const std::string& x : v) s += "\n  " + x;
    return s;
}

TEST_F(SoundAuditTest, EverySceneOfTheBuildListPlaysOnlyRegisteredSoundsAtTheirTableLevel) {
    for (const auto& entry : scenes::catalogue()) auditScene(entry.name);
    EXPECT_TRUE(faults.empty()) << faults.size() << " fault(s):" << joined(faults);
    // The scenes use the sounds of every kind of play, not a lucky few.
    for (const char* must :
         {"punchSound",  "kickSound",      "surviveSound", "deathSound",    "hurdleSound",  "expoSound",
          "rivalCrash",  "attackairSound", "boostCollect", "healthCollect", "startSound",   "timeupSound",
          "lapclear",    "carSound",       "crateBreak",   "engineLoop",    "bikeStartUp",  "menuMusic",
          "garageMusic", "btnclickSound",  "garageClick",  "brakeSound",    "lapClearSound"})
        EXPECT_TRUE(heard.count(must)) << must << " is played by no component or source of any scene";

    // Every registered sound: long enough to hear, neither silent nor clipped, at its row's
    // level; and no row of the table is left without a sound.
    std::vector<std::string> bad;
    std::set<std::string> rows;
    for (const scenes::sounds::SoundLevel& l : scenes::sounds::levels()) {
        rows.insert(l.name);
        if (!audio().hasClip(l.name)) {
            bad.push_back(std::string(l.name) + ": in the level table but never registered");
            continue;
        }
        AudioClipPtr c = audio().clip(l.name);
        const float peak = synth::peakOf(c);
        if (c->length() < 0.03f)
            bad.push_back(std::string(l.name) + ": only " + std::to_string(c->length()) + " s long");
        if (std::fabs(peak - l.peak) > 1e-3f)
            bad.push_back(std::string(l.name) + ": peak " + std::to_string(peak) + ", table " + std::to_string(l.peak));
        if (peak < 0.03f || peak > 0.98f)
            bad.push_back(std::string(l.name) + ": peak " + std::to_string(peak) + " outside 0.03..0.98");
        if (synth::rmsOf(c) < 0.01f)
            bad.push_back(std::string(l.name) + ": next to silent (RMS " + std::to_string(synth::rmsOf(c)) + ")");
        // Flat tops: a clamped sum holds the peak sample after sample. Square waves hold
        // it too, but flip sign every half cycle; a clamp holds more than 5 ms at one sign.
        int run = 0, longest = 0;
        for (float v : c->samples()) {
            run = (std::fabs(std::fabs(v) - peak) < 1e-6f && v > 0) ? run + 1 : 0;
            longest = std::max(longest, run);
        }
        if (longest > c->sampleRate() / 200)
            bad.push_back(std::string(l.name) + ": holds its peak for " + std::to_string(longest) +
                          " samples (clipped)");
    }
    for (const std::string& n : heard)
        if (!rows.count(n)) bad.push_back(n + ": played but has no row in the level table");
    EXPECT_TRUE(bad.empty()) << joined(bad);
}

TEST(SoundLevels, BedsSitUnderTheHitsAndClicksOverTheMusic) {
    using scenes::sounds::levelOf;
    struct Pair {
        const char *louder, *softer;
        float ratio;  // louder peak / softer peak, at least
    };
    const Pair pairs[] = {
        {"punchSound", "engineLoop", 3.0f},  // the engine bed never drowns a blow
        {"kickSound", "engineLoop", 3.0f},      {"surviveSound", "engineLoop", 3.0f},  // nor a knock-down
        {"punchSound", "kickAttack", 2.0f},  // our landed hits over the rivals' swings
        {"punchSound", "attackairSound", 3.0f}, {"startSound", "engineLoop", 2.0f},  // cues over the bed
        {"btnclickSound", "menuMusic", 1.5f},                                        // clicks over the music
        {"garageClick", "garageMusic", 1.4f},   {"punchSound", "menuMusic", 2.5f},   // music quieter than the effects
    };
    for (const Pair& p : pairs) {
        ASSERT_GT(levelOf(p.softer), 0.0f) << p.softer;
        EXPECT_GE(levelOf(p.louder) / levelOf(p.softer), p.ratio) << p.louder << " over " << p.softer;
    }
    // Headroom: no single sound at full scale, so a blow over the bed and a swing does not clip.
    for (const scenes::sounds::SoundLevel& l : scenes::sounds::levels()) EXPECT_LE(l.peak, 0.7f) << l.name;
}

}  // namespace
}  // namespace kr
