#pragma once

#include "platform/audio/AudioBackend.h"

#include <vector>

namespace audio {

// Mixes voices into interleaved stereo float frames at a fixed output rate: linear resampling for the
// clip's rate and the voice's pitch, gain, and balance panning. Not thread-safe by itself; the device
// backend holds its device lock around every call.
class VoiceMixer {
public:
    explicit VoiceMixer(int outputRate) : outputRate_(outputRate) {}

    int outputRate() const { return outputRate_; }
    void setOutputRate(int rate) { outputRate_ = rate > 0 ? rate : outputRate_; }
    void start(VoiceId id, ClipPtr clip, const VoiceMix& mix);
    void update(VoiceId id, const VoiceMix& mix);
    void seek(VoiceId id, double seconds);
    void stop(VoiceId id);
    // The voice is freed once it has played out (at once if it already has).
    void release(VoiceId id);

    // Writes `frames` stereo frames (2 × frames floats) to `out`, replacing its contents, clipped to
    // -1..1. Voices that reach the end of their clip stop sounding; their memory is given back by
    // collect(), so the mixing thread never frees a clip.
    void mix(float* out, int frames);
    // Removes voices that have played out and been released. Returns how many went.
    std::size_t collect();

    std::size_t voiceCount() const { return voices_.size(); }
    bool isSounding(VoiceId id) const;

private:
    struct Voice {
        VoiceId id;
        ClipPtr clip;
        VoiceMix mix;
        double cursor = 0; // frames into the clip
        bool done = false;
        bool released = false;
    };
    Voice* find(VoiceId id);
    const Voice* find(VoiceId id) const;

    int outputRate_;
    std::vector<Voice> voices_;
};

} // namespace audio
