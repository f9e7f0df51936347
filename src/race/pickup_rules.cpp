/*
 * Judges whether a road pickup is spent and plays its collection sound, as two free functions that
 * keep no state of their own.
 */
#include "race/pickup_rules.h"

#include "endless/endless_seat.h"
#include "platform/audio/audio.h"
#include "state/scene_names.h"

namespace kr::pickups {

bool spent(const GameObject& self, GameObject* player) {
    if (!player) return false;
    // The difference is signed: a pickup at z 95 and a player at 100 give -5, which already
    // counts.
    if (self.transform().position().z - player->transform().position().z <= kBehind) return true;
    using namespace scenes;
    return (activeIs(kHeavybikeGameNew) || activeIs(kKnockout)) && endless::seat(player).finished();
}

void collectSound(const std::string& sound, GameObject& player) {
    if (sound.empty()) return;
    Audio* a = findAudio();
    if (!a) return;
    if (AudioClipPtr clip = a->clip(sound)) a->playClipAtPoint(clip, player.transform().position());
}

}  // namespace kr::pickups
