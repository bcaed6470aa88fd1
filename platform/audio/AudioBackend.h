#pragma once

#include "platform/audio/AudioClip.h"

#include <cstdint>
#include <string>

namespace audio {

using VoiceId = std::uint64_t;

// What a voice is when it starts: for the record and for the device.
struct VoiceStart {
    VoiceId id = 0;
    ClipPtr clip;
    // Name of the source's game object.
    std::string sourceName;
    // The volume asked for: the source's volume times a one-shot's volume scale.
    float volume = 1;
    // Spatial blend above 0: positioned against the listener.
    bool spatial = false;
    bool oneShot = false;
    // Real seconds since the engine started, and the frame number.
    double startTime = 0;
    long long frame = 0;
};

// How a voice sounds right now; recomputed every frame from its source, the listener and the master
// volume.
struct VoiceMix {
    // Final amplitude: volume × distance attenuation × master volume (0 when muted).
    float gain = 1;
    // -1 left … +1 right.
    float pan = 0;
    float pitch = 1;
    bool loop = false;
    bool paused = false;
};

// Where voices go: a device that mixes them, or a recorder. Called on the main thread only; a device
// backend does its own locking against its mixing thread.
class AudioBackend {
public:
    virtual ~AudioBackend() = default;
    virtual const char* name() const = 0;

    // Called at the start of the audio system's per-frame work with the engine's real clock.
    virtual void beginFrame(double /*realTime*/) {}

    virtual void start(const VoiceStart& voice, const VoiceMix& mix) = 0;
    virtual void update(VoiceId id, const VoiceMix& mix) = 0;
    // Moves the play position of a voice to `seconds` into its clip.
    virtual void seek(VoiceId id, double seconds) = 0;
    // Cuts a voice off.
    virtual void stop(VoiceId id) = 0;
    // The voice has reached the end of its clip by the engine's clock; a device lets it finish the
    // samples it still has and then frees it.
    virtual void ended(VoiceId id) = 0;
};

} // namespace audio
