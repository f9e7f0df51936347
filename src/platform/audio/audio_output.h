#pragma once
// What the audio model hands a sound device once a frame. The model owns playback
// logic (what plays, where each playhead is, when a sound ends); an output only renders
// the list it is given. A voice that was in the last list and is missing from this one
// has ended or was stopped: the output drops it. A voice's id never changes while it
// lives and is never reused, so an output can keep a device source per id.
//
// Backends: NullAudioOutput (backend/null, headless and tests) and the OpenAL output
// (backend/openal) on the desktop.
#include <cstdint>
#include <string>
#include <vector>

#include "platform/audio/audio_clip.h"
#include "platform/math/vec.h"

namespace kr {

enum class VoiceKind {
    Source,   // an AudioSource's own clip (play)
    OneShot,  // an AudioSource's one-shot (playOneShot)
    AtPoint,  // a one-off sound at a point (playClipAtPoint)
};

struct Voice {
    uint64_t id = 0;  // unique for the program's run, never 0
    VoiceKind kind = VoiceKind::Source;
    uint64_t sourceKey = 0;  // HandleId::key() of the AudioSource; 0 for AtPoint
    AudioClipPtr clip;       // never null
    // Final linear gain: volume x one-shot scale x listener volume, 0 when muted.
    // Outputs must not apply the listener volume again.
    float gain = 1.0f;
    float pitch = 1.0f;  // playback rate, 0..3 (0 holds the playhead)
    bool loop = false;
    bool paused = false;  // keep the voice and its playhead but make no sound
    // Spatial voices sound from `position` with distance roll-off between minDistance
    // and maxDistance; others are heard flat, as if at the listener.
    bool spatial = false;
    Vec3 position;
    float minDistance = 1.0f;
    float maxDistance = 500.0f;
    // Seconds into the clip where the model has it now (at the start of this frame's
    // sound). An output starting a new voice seeks here; a running one may ignore it.
    float playhead = 0.0f;
    bool started = false;  // first frame of this voice
};

struct ListenerState {
    Vec3 position;  // the main camera's, else the origin
    Quat rotation;
    float volume = 1.0f;  // already folded into every voice's gain
    bool paused = false;  // everything paused (focus lost); voices also read paused
};

class AudioOutput {
public:
    virtual ~AudioOutput() = default;
    virtual std::string name() const = 0;
    // False when no device could be opened: the game then runs silent.
    virtual bool available() const { return true; }
    // True when nothing handed to it is ever heard (no device behind it).
    virtual bool silent() const { return false; }
    // Called at the end of every frame with every live voice, in a stable order.
    virtual void submit(const ListenerState& listener, const std::vector<Voice>& voices) = 0;
};

}  // namespace kr
