#pragma once

// Component first: the codec templates need it complete.
#include "platform/engine/Component.h"

#include "platform/engine/Codec.h"

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace audio {

// A sound held in memory: 16-bit samples, interleaved when stereo. Clips are immutable once made and
// shared between every source that plays them (and the device thread that mixes them).
class AudioClip {
public:
    // A clip of `channels` (1 or 2) interleaved samples at `sampleRate` frames per second. A trailing
    // partial frame is dropped.
    AudioClip(std::string name, int sampleRate, int channels, std::vector<std::int16_t> samples);
    // The same from floats in -1..1 (values outside are clipped).
    static std::shared_ptr<AudioClip> fromFloats(std::string name, int sampleRate, int channels,
                                                 const std::vector<float>& samples);

    const std::string& name() const { return name_; }
    int sampleRate() const { return sampleRate_; }
    int channels() const { return channels_; }
    // Number of frames (one sample per channel).
    std::size_t frames() const { return channels_ > 0 ? samples_.size() / channels_ : 0; }
    // Length in seconds at normal pitch.
    float length() const { return sampleRate_ > 0 ? static_cast<float>(frames()) / sampleRate_ : 0.0f; }

    const std::vector<std::int16_t>& samples() const { return samples_; }
    // One sample as a float in -1..1; channel 1 of a mono clip reads channel 0.
    float sample(std::size_t frame, int channel) const {
        int c = channel < channels_ ? channel : 0;
        return samples_[frame * channels_ + c] * (1.0f / 32768.0f);
    }

private:
    std::string name_;
    int sampleRate_;
    int channels_;
    std::vector<std::int16_t> samples_;
};

using ClipPtr = std::shared_ptr<const AudioClip>;

// Whether `name` can name a clip file: not empty, at most 128 characters of letters, digits, space,
// '_', '-' and '.', and not starting with '.'. Names never carry a folder.
bool isValidClipName(std::string_view name);

// The clip of that name from the current engine's clip library (content/sounds/<name>.wav), loaded on
// first use. A missing or unreadable clip logs an error once and reads as null.
ClipPtr findClip(std::string_view name);

} // namespace audio

namespace engine {

// Clip fields are written in scene data by clip name ("Button"), or null for none.
template <> struct Codec<audio::ClipPtr> {
    static std::string typeName() { return "AudioClip"; }
    static void check(const Json& j, CheckContext& c) {
        if (j.is_null()) return;
        if (!j.is_string()) {
            c.error("expected a clip name, got " + detail::jsonKind(j));
            return;
        }
        if (!audio::isValidClipName(j.get<std::string>()))
            c.error("\"" + j.get<std::string>() + "\" is not a valid clip name");
    }
    static void read(const Json& j, audio::ClipPtr& v, ReadContext&) {
        v = j.is_string() ? audio::findClip(j.get<std::string>()) : nullptr;
    }
    static Json write(const audio::ClipPtr& v, WriteContext&) { return v ? Json(v->name()) : Json(nullptr); }
};

} // namespace engine
