/*
 * Starts the object's audio source from start() alone: if the help flag is set at that moment,
 * nothing here plays the sound later.
 */
#include "world/soundPlay.h"

#include "frontend/MainMenuScript.h"
#include "platform/audio/audio_source.h"
#include "platform/core/log.h"

KR_REGISTER_CLASS(soundPlay) {}

void soundPlay::start() {
    if (MainMenuScript::helpbool) return;
    if (auto* src = gameObject().getComponent<kr::AudioSource>()) {
        src->play();
    } else {
        kr::log::warnOnce("soundPlay.noSource." + gameObject().name(),
                          "soundPlay on '" + gameObject().name() + "': no audio source");
    }
}
