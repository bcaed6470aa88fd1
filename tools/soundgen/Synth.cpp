/*
 * Mixes tones, noise bursts and clicks into one float buffer. Each generator turns its start and
 * duration into sample positions, shapes its signal with the shared envelope and adds it to what
 * is already there, so sounds layer and may pass 1. Call normalize() after the last of them to
 * bring the level back, and fadeEdges() after that if the ends must reach zero. Noise and clicks
 * draw on the same random state, so their order changes the result.
 */
#include "tools/soundgen/Synth.h"

#include <algorithm>
#include <cmath>

namespace soundgen {
namespace {
constexpr float twoPi = 6.283185307179586f;
}

// A zero seed is replaced by 1, because xorshift never leaves the state 0 and the noise would be
// constant.
Synth::Synth(int sampleRate, float seconds, std::uint32_t seed)
    : sampleRate_(sampleRate), samples_(static_cast<std::size_t>(std::lround(seconds * sampleRate)), 0.0f),
      state_(seed ? seed : 1) {}

float Synth::random() {
    // xorshift32: tiny, and identical on every machine.
    state_ ^= state_ << 13;
    state_ ^= state_ >> 17;
    state_ ^= state_ << 5;
    // Dividing by 2^31 maps the 32-bit state to 0..2, and subtracting 1 centres it on zero.
    return static_cast<float>(state_) / 2147483648.0f - 1.0f;
}

float Synth::envelope(float t, float duration, float attack, float decay) const {
    float level = attack > 0 && t < attack ? t / attack : 1.0f;
    // At t = decay the level is down to about 0.37. The default of 1e9 leaves it practically flat.
    level *= std::exp(-t / decay);
    // A 5 ms release at the end keeps note tails from clicking.
    float release = duration - t;
    if (release < 0.005f) level *= std::max(0.0f, release / 0.005f);
    return level;
}

void Synth::tone(float at, float duration, float fromHz, float toHz, float gain, Wave wave, float attack,
                 float decay, float vibratoHz, float vibratoDepth) {
    auto first = static_cast<std::size_t>(at * sampleRate_);
    auto count = static_cast<std::size_t>(duration * sampleRate_);
    double phase = 0;
    // Whatever runs past the end of the buffer is cut off.
    for (std::size_t i = 0; i < count && first + i < samples_.size(); ++i) {
        float t = static_cast<float>(i) / sampleRate_;
        float hz = fromHz + (toHz - fromHz) * (t / duration);
        if (vibratoHz > 0) hz *= 1.0f + vibratoDepth * std::sin(twoPi * vibratoHz * t);
        // Phase is summed sample by sample, so a glide or vibrato changes pitch without a jump in
        // the wave. Wrapping it to 0..1 keeps it precise and gives the wave shapes their position
        // in the cycle.
        phase += hz / sampleRate_;
        phase -= std::floor(phase);
        float p = static_cast<float>(phase);
        float v = 0;
        switch (wave) {
        case Wave::Sine:
            v = std::sin(twoPi * p);
            break;
        case Wave::Square:
            v = p < 0.5f ? 0.6f : -0.6f;
            break;
        case Wave::Saw:
            v = 0.7f * (2.0f * p - 1.0f);
            break;
        case Wave::Triangle:
            v = 4.0f * std::abs(p - 0.5f) - 1.0f;
            break;
        }
        samples_[first + i] += gain * v * envelope(t, duration, attack, decay);
    }
}

void Synth::noise(float at, float duration, float gain, float brightness, float attack, float decay) {
    auto first = static_cast<std::size_t>(at * sampleRate_);
    auto count = static_cast<std::size_t>(duration * sampleRate_);
    float filtered = 0;
    float k = std::clamp(brightness, 0.001f, 1.0f);
    for (std::size_t i = 0; i < count && first + i < samples_.size(); ++i) {
        float t = static_cast<float>(i) / sampleRate_;
        // Each step moves a fraction k towards new noise. With k = 1 the noise passes unchanged;
        // small values leave a low rumble.
        filtered += k * (random() - filtered);
        samples_[first + i] += gain * filtered * envelope(t, duration, attack, decay);
    }
}

void Synth::click(float at, float duration, float gain) {
    auto first = static_cast<std::size_t>(at * sampleRate_);
    auto count = static_cast<std::size_t>(duration * sampleRate_);
    float previous = 0;
    for (std::size_t i = 0; i < count && first + i < samples_.size(); ++i) {
        float t = static_cast<float>(i) / sampleRate_;
        float r = random();
        // Subtracting the previous sample removes the slow movement. The half keeps the difference
        // within -1..1.
        samples_[first + i] += gain * (r - previous) * 0.5f * envelope(t, duration, 0.0005f, duration / 4);
        previous = r;
    }
}

void Synth::normalize(float peak) {
    float loudest = 0;
    for (float s : samples_)
        loudest = std::max(loudest, std::abs(s));
    // A silent buffer has no peak to scale and would divide by zero.
    if (loudest <= 0) return;
    for (float& s : samples_)
        s *= peak / loudest;
}

void Synth::fadeEdges(float seconds) {
    // Capped at half the buffer so that the two fades never overlap.
    auto n = std::min(samples_.size() / 2, static_cast<std::size_t>(seconds * sampleRate_));
    for (std::size_t i = 0; i < n; ++i) {
        float g = static_cast<float>(i) / static_cast<float>(n);
        samples_[i] *= g;
        samples_[samples_.size() - 1 - i] *= g;
    }
}

} // namespace soundgen
