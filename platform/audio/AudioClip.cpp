/*
 * Builds 16-bit clips from ready samples or from floats, and decides which names can stand for a
 * clip file.
 */
#include "platform/audio/AudioClip.h"

#include <algorithm>
#include <cmath>

namespace audio {

AudioClip::AudioClip(std::string name, int sampleRate, int channels, std::vector<std::int16_t> samples)
    : name_(std::move(name)), sampleRate_(sampleRate), channels_(channels), samples_(std::move(samples)) {
    // Integer division rounds down to whole frames: 7 stereo samples give 7 / 2 * 2 = 6.
    if (channels_ > 0) samples_.resize(samples_.size() / channels_ * channels_);
}

std::shared_ptr<AudioClip> AudioClip::fromFloats(std::string name, int sampleRate, int channels,
                                                 const std::vector<float>& samples) {
    std::vector<std::int16_t> pcm(samples.size());
    for (std::size_t i = 0; i < samples.size(); ++i) {
        // NaN and infinities become silence before the clamp. Scaling by 32767 keeps both ends in
        // range: 1.0 gives 32767, -1.0 gives -32767, and 0.5 rounds to 16384.
        float v = std::isfinite(samples[i]) ? std::clamp(samples[i], -1.0f, 1.0f) : 0.0f;
        pcm[i] = static_cast<std::int16_t>(std::lround(v * 32767.0f));
    }
    return std::make_shared<AudioClip>(std::move(name), sampleRate, channels, std::move(pcm));
}

bool isValidClipName(std::string_view name) {
    if (name.empty() || name.size() > 128 || name.front() == '.') return false;
    return std::all_of(name.begin(), name.end(), [](char ch) {
        return (ch >= 'a' && ch <= 'z') || (ch >= 'A' && ch <= 'Z') || (ch >= '0' && ch <= '9') ||
               ch == '_' || ch == '-' || ch == '.' || ch == ' ';
    });
}

} // namespace audio
