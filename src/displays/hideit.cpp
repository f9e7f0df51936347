/*
 * Watches one traffic car's z distance to the player and acts on it: in the passing band it plays
 * the sound and pays the bonus, and once far enough behind it removes the car. The sound flag is
 * set again when the car gets back in front, while the bonus flag stays down for the car's life.
 */
#include "displays/hideit.h"

#include "displays/pop_up.h"
#include "endless/endless_seat.h"
#include "platform/audio/audio.h"
#include "platform/audio/audio_source.h"
#include "platform/core/log.h"
#include "platform/render/text_mesh.h"
#include "state/object_names.h"
#include "state/scene_names.h"

KR_REGISTER_CLASS(hideit) { KR_FIELDS(carCount, player, scorePop, scoreOnce, carSound, playOnce); }

int hideit::payerFor(const std::string& scene) {
    using namespace kr::scenes;
    // Tested before the looser "contains" match below, so a name that fits both counts as heavy.
    if (nameIs(scene, kHeavybikeGame) || nameIs(scene, kHeavybikeGameNew)) return 2;
    if (nameContains(scene, kEndlessMode) || nameIs(scene, kKnockout)) return 1;
    return 0;
}

void hideit::start() {
    player = kr::findWithTag(kr::tags::kPlayer);
    scoreOnce = true;
    playOnce = true;
    if (!player) kr::log::warn("hideit on '" + gameObject().name() + "': no object tagged Player; the car stays put");
}

void hideit::frameStep() {
    if (!player) return;
    const float d = transform().position().z - player->transform().position().z;
    if (leftBehind(d)) kr::destroy(&gameObject());
    // The band runs from 0.5 ahead to 5 behind. A car at d = 0.6 is outside it and re-arms the
    // sound; at d = -6 it is outside too, but re-arms nothing.
    if (!beingPassed(d)) {
        // Back in front of the rider (the bike fell back): the next pass sounds again.
        if (d > 0) playOnce = true;
        return;
    }
    // Once as the pass starts: replayed every frame in the band it stutters and piles
    // up voices for the whole pass.
    if (playOnce) {
        playCarSound();
        playOnce = false;
    }
    if (scoreOnce) {
        if (int payer = payerFor(kr::activeSceneName())) {
            kr::endless::seat(payer == 2 ? kr::endless::Family::Heavy : kr::endless::Family::Light).score += 50;
            kr::display::popUp(scorePop, "+50", player->transform().position() + kr::Vec3(0, 2, 8));
            ++carCount;
        }
        // Cleared even where no rider class is paid, so the scene is looked up once per car.
        scoreOnce = false;
    }
}

void hideit::playCarSound() {
    auto* source = gameObject().getComponent<kr::AudioSource>();
    if (!source) {
        kr::log::warnOnce("hideit.noSound." + gameObject().name(),
                          "hideit on '" + gameObject().name() + "': no audio source for the passing sound");
        return;
    }
    if (kr::AudioClipPtr clip = kr::audio().clip(carSound)) source->playOneShot(clip);
}
