/*
 * Turns each submitted list of voices into OpenAL calls: it updates the listener, creates or
 * adjusts one source per voice id, then deletes the sources whose voice was missing. Both
 * constructors go through makeContext, and while context_ is null submit, setHeld and the
 * destructor do nothing. Voices with the same clip share one converted buffer. A source's paused
 * flag records what its voice wants, not what the device is doing, so a focus hold can stop
 * everything and later resume the right sources.
 */
#include "platform/backend/openal/openal_output.h"

#include <AL/al.h>
#include <AL/alc.h>
#include <AL/alext.h>

#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <vector>

#include "platform/core/log.h"

namespace kr::backend {

namespace {

// Opening the default device probes every sound system; on a machine without one each
// probe prints to stderr. The game says it once, in its own log, instead.
ALCdevice* openQuietly() {
    // The last argument 0 leaves a level already set in the environment alone.
    setenv("ALSOFT_LOGLEVEL", "0", 0);
    // Text already buffered must reach the real stderr before the descriptor is swapped; the
    // second flush, before the restore, sends what the probes buffered to /dev/null.
    std::fflush(stderr);
    int saved = dup(STDERR_FILENO);
    int devNull = open("/dev/null", O_WRONLY);
    if (saved >= 0 && devNull >= 0) dup2(devNull, STDERR_FILENO);
    ALCdevice* dev = alcOpenDevice(nullptr);
    std::fflush(stderr);
    if (saved >= 0) {
        dup2(saved, STDERR_FILENO);
        close(saved);
    }
    if (devNull >= 0) close(devNull);
    return dev;
}

}  // namespace

// Takes over the device: on failure it is closed here and the caller must not touch it again. The
// members are set only on success, so a non-null context_ means device_ is valid too.
bool OpenAlOutput::makeContext(void* device, const int* attributes) {
    auto* dev = static_cast<ALCdevice*>(device);
    ALCcontext* ctx = alcCreateContext(dev, attributes);
    if (!ctx || !alcMakeContextCurrent(ctx)) {
        log::info("the sound device gives no context: the game runs silent");
        if (ctx) alcDestroyContext(ctx);
        alcCloseDevice(dev);
        return false;
    }
    device_ = dev;
    context_ = ctx;
    // Gain falls as reference / distance at the default rolloff, with the distance clamped between
    // the reference and maximum set per source: a reference of 2 heard from 4 away gives 0.5.
    alDistanceModel(AL_INVERSE_DISTANCE_CLAMPED);
    alListenerf(AL_GAIN, 1.0f);
    return true;
}

OpenAlOutput::OpenAlOutput() {
    ALCdevice* dev = openQuietly();
    if (!dev) {
        log::info("no sound device: the game runs silent");
        return;
    }
    if (!makeContext(dev, nullptr)) return;
    const ALCchar* n = alcGetString(dev, ALC_DEVICE_SPECIFIER);
    deviceName_ = n ? n : "default";
    log::info("sound: " + deviceName_);
}

OpenAlOutput::OpenAlOutput(Loopback lb) {
    if (!alcIsExtensionPresent(nullptr, "ALC_SOFT_loopback")) {
        log::info("OpenAL has no loopback device: the game runs silent");
        return;
    }
    // Extension functions are looked up at run time, and a null result is handled like a device
    // that did not open.
    auto open = reinterpret_cast<LPALCLOOPBACKOPENDEVICESOFT>(alcGetProcAddress(nullptr, "alcLoopbackOpenDeviceSOFT"));
    ALCdevice* dev = open ? open(nullptr) : nullptr;
    if (!dev) {
        log::info("OpenAL loopback device does not open: the game runs silent");
        return;
    }
    const ALCint attributes[] = {ALC_FORMAT_CHANNELS_SOFT,
                                 ALC_STEREO_SOFT,
                                 ALC_FORMAT_TYPE_SOFT,
                                 ALC_FLOAT_SOFT,
                                 ALC_FREQUENCY,
                                 lb.sampleRate,
                                 0};
    if (!makeContext(dev, attributes)) return;
    loopback_ = true;
    deviceName_ = "loopback";
}

std::vector<float> OpenAlOutput::renderLoopback(int frames) {
    std::vector<float> out;
    if (!loopback_ || frames <= 0) return out;
    auto render = reinterpret_cast<LPALCRENDERSAMPLESSOFT>(
        alcGetProcAddress(static_cast<ALCdevice*>(device_), "alcRenderSamplesSOFT"));
    if (!render) return out;
    // Two floats per sample frame, left and right: 441 frames give 882 values.
    out.resize(static_cast<size_t>(frames) * 2);
    render(static_cast<ALCdevice*>(device_), out.data(), frames);
    return out;
}

OpenAlOutput::~OpenAlOutput() {
    if (!context_) return;
    // Sources go before buffers because OpenAL refuses to delete a buffer still attached to a
    // source. The context is then made non-current before it is destroyed, and the device closes
    // last.
    for (auto& [id, s] : sources_) {
        alSourceStop(s.id);
        alDeleteSources(1, &s.id);
    }
    for (auto& [clip, b] : buffers_) alDeleteBuffers(1, &b.second);
    alcMakeContextCurrent(nullptr);
    alcDestroyContext(static_cast<ALCcontext*>(context_));
    alcCloseDevice(static_cast<ALCdevice*>(device_));
}

// Converts a clip on its first use and returns the stored buffer afterwards. Samples are clamped
// before scaling so that loud ones cannot overflow 16 bits: 0.5 becomes 16384 and 1.7 becomes
// 32767.
unsigned OpenAlOutput::bufferFor(const AudioClipPtr& clip) {
    auto it = buffers_.find(clip.get());
    if (it != buffers_.end()) return it->second.second;
    std::vector<int16_t> pcm(clip->sampleCount());
    const auto& s = clip->samples();
    for (size_t i = 0; i < pcm.size(); ++i)
        pcm[i] = static_cast<int16_t>(std::lround(std::clamp(s[i], -1.0f, 1.0f) * 32767.0f));
    if (pcm.empty()) pcm.push_back(0);  // OpenAL refuses empty buffers
    ALuint b = 0;
    alGenBuffers(1, &b);
    alBufferData(b, AL_FORMAT_MONO16, pcm.data(), static_cast<ALsizei>(pcm.size() * sizeof(int16_t)),
                 clip->sampleRate());
    // The clip pointer is kept alive with its buffer so its address cannot be reused.
    buffers_[clip.get()] = {clip, b};
    return b;
}

// Buffers whose clip nobody else holds any more (an unloaded scene's sounds).
void OpenAlOutput::dropUnusedBuffers() {
    for (auto it = buffers_.begin(); it != buffers_.end();) {
        // A count of 1 is the map's own reference. The sweep runs at the end of submit, after the
        // sources of ended voices are deleted, so those no longer hold their buffers.
        if (it->second.first.use_count() == 1) {
            alDeleteBuffers(1, &it->second.second);
            it = buffers_.erase(it);
        } else {
            ++it;
        }
    }
}

void OpenAlOutput::setHeld(bool held) {
    if (!context_ || held == held_) return;
    held_ = held;
    alListenerf(AL_GAIN, held ? 0.0f : 1.0f);
    for (auto& [id, s] : sources_) {
        if (held)
            alSourcePause(s.id);
        else if (!s.paused)
            alSourcePlay(s.id);
    }
}

void OpenAlOutput::submit(const ListenerState& listener, const std::vector<Voice>& voices) {
    if (!context_) return;
    Vec3 p = listener.position;
    Vec3 f = listener.rotation * Vec3::forward();
    Vec3 u = listener.rotation * Vec3::up();
    alListener3f(AL_POSITION, p.x, p.y, -p.z);
    ALfloat orientation[6] = {f.x, f.y, -f.z, u.x, u.y, -u.z};
    alListenerfv(AL_ORIENTATION, orientation);

    // Sources whose voice is not in this submit are stopped below: each live one is
    // stamped with the submit's number rather than collected in a set every frame.
    const int stamp = ++submits_;
    for (const Voice& v : voices) {
        // A voice without a clip is not stamped, so a source it had before is removed below.
        if (!v.clip) continue;
        auto it = sources_.find(v.id);
        if (it == sources_.end()) {
            // Nothing is recorded for a voice that finds no room, so it tries again on each submit
            // and can join later at its current playhead. Slots of ended voices are freed after
            // this loop, so they help from the next submit on.
            if (sources_.size() >= kMaxSources) continue;
            Source s;
            alGenSources(1, &s.id);
            if (alGetError() != AL_NO_ERROR) continue;
            alSourcei(s.id, AL_BUFFER, static_cast<ALint>(bufferFor(v.clip)));
            it = sources_.emplace(v.id, s).first;
            // Starting as paused makes the comparison below see a change and call play; a voice
            // that arrives paused sees none and stays unstarted.
            it->second.paused = true;  // started below
            // The playhead is applied just once, at creation; from then on the device advances its
            // own position.
            float offset = std::clamp(v.playhead, 0.0f, std::max(0.0f, v.clip->length()));
            alSourcef(s.id, AL_SEC_OFFSET, offset);
        }
        Source& s = it->second;
        s.seen = stamp;
        alSourcef(s.id, AL_GAIN, std::max(0.0f, v.gain));
        alSourcef(s.id, AL_PITCH, std::clamp(v.pitch, 0.01f, 3.0f));
        alSourcei(s.id, AL_LOOPING, v.loop ? AL_TRUE : AL_FALSE);
        if (v.spatial) {
            alSourcei(s.id, AL_SOURCE_RELATIVE, AL_FALSE);
            alSource3f(s.id, AL_POSITION, v.position.x, v.position.y, -v.position.z);
            alSourcef(s.id, AL_REFERENCE_DISTANCE, std::max(0.01f, v.minDistance));
            alSourcef(s.id, AL_MAX_DISTANCE, std::max(v.minDistance, v.maxDistance));
        } else {
            // Position zero relative to the listener keeps the voice free of panning and distance
            // loss wherever the listener moves.
            alSourcei(s.id, AL_SOURCE_RELATIVE, AL_TRUE);
            alSource3f(s.id, AL_POSITION, 0, 0, 0);
        }
        // Pitch 0 holds the playhead: OpenAL cannot play at rate 0, so it pauses.
        bool pause = v.paused || listener.paused || v.pitch <= 0.0f;
        // Acts on changes only: playing a source that already plays would restart it from the
        // beginning, and a finished one-shot would sound again while its voice is still submitted.
        if (pause != s.paused) {
            s.paused = pause;
            // During a hold just the wanted state is updated; setHeld(false) then starts every
            // source not marked paused, including those created meanwhile.
            if (held_) continue;
            if (pause)
                alSourcePause(s.id);
            else
                alSourcePlay(s.id);
        }
    }
    for (auto it = sources_.begin(); it != sources_.end();) {
        // Erasing returns the next iterator, so the loop advances by itself only when the source
        // is kept.
        if (it->second.seen != stamp) {
            alSourceStop(it->second.id);
            alDeleteSources(1, &it->second.id);
            it = sources_.erase(it);
        } else {
            ++it;
        }
    }
    if (stamp % 600 == 0) dropUnusedBuffers();
}

}  // namespace kr::backend
