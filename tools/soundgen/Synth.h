#pragma once

#include <cstdint>
#include <vector>

namespace soundgen {

enum class Wave { Sine, Square, Saw, Triangle };

// A mono float buffer with the few building blocks our effects and music beds are made of. Noise
// comes from a fixed-seed generator, so every run writes the same files.
class Synth {
public:
    Synth(int sampleRate, float seconds, std::uint32_t seed = 1);

    int sampleRate() const { return sampleRate_; }
    std::vector<float>& samples() { return samples_; }

    // A tone gliding from `fromHz` to `toHz`, starting at `at` seconds, with a linear attack and an
    // exponential decay (`decay` is the time to fall to about a third), plus optional vibrato.
    void tone(float at, float duration, float fromHz, float toHz, float gain, Wave wave = Wave::Sine,
              float attack = 0.005f, float decay = 1e9f, float vibratoHz = 0, float vibratoDepth = 0);
    // Noise through a one-pole low-pass (`brightness` 0..1, 1 = unfiltered), same envelope as tone.
    void noise(float at, float duration, float gain, float brightness, float attack = 0.001f,
               float decay = 1e9f);
    // Noise with high frequencies only: crisp clicks and ticks.
    void click(float at, float duration, float gain);

    // Scales the buffer so its loudest sample reaches `peak`.
    void normalize(float peak);
    // Short fades at both ends so a clip starts and stops without a pop.
    void fadeEdges(float seconds);

private:
    float envelope(float t, float duration, float attack, float decay) const;
    float random(); // -1..1

    int sampleRate_;
    std::vector<float> samples_;
    std::uint32_t state_;
};

} // namespace soundgen
