// Cost of the device callback's mixing, per 1,024-frame buffer at 44.1 kHz (23 ms of sound).
// Baseline: the floor every callback pays anyway, clearing the buffer and copying one clip's worth of
// samples into it. The mixer figures are read against it in the same run.

#include "platform/audio/AudioClip.h"
#include "platform/audio/VoiceMixer.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <cmath>
#include <vector>

namespace {

constexpr int bufferFrames = 1024;

audio::ClipPtr sine() {
    std::vector<float> samples(22050);
    for (std::size_t i = 0; i < samples.size(); ++i)
        samples[i] = 0.5f * std::sin(0.05f * static_cast<float>(i));
    return audio::AudioClip::fromFloats("Sine", 22050, 1, samples);
}

void BM_Baseline_ClearAndCopy(benchmark::State& state) {
    auto clip = sine();
    std::vector<float> out(2 * bufferFrames);
    for (auto _ : state) {
        std::fill(out.begin(), out.end(), 0.0f);
        for (int i = 0; i < bufferFrames; ++i)
            out[2 * i] = out[2 * i + 1] = clip->sample(i, 0);
        benchmark::DoNotOptimize(out.data());
    }
    state.SetItemsProcessed(state.iterations() * bufferFrames);
}
BENCHMARK(BM_Baseline_ClearAndCopy);

// Mixing N looping voices with resampling (22,050 Hz clips to 44,100 Hz), gain and pan.
void BM_MixVoices(benchmark::State& state) {
    auto clip = sine();
    audio::VoiceMixer mixer(44100);
    for (int v = 0; v < state.range(0); ++v)
        mixer.start(static_cast<audio::VoiceId>(v + 1), clip,
                    audio::VoiceMix{0.1f, (v % 3) - 1.0f, 1.0f + 0.01f * static_cast<float>(v), true});
    std::vector<float> out(2 * bufferFrames);
    for (auto _ : state) {
        mixer.mix(out.data(), bufferFrames);
        benchmark::DoNotOptimize(out.data());
    }
    state.SetItemsProcessed(state.iterations() * bufferFrames * state.range(0));
}
BENCHMARK(BM_MixVoices)->Arg(1)->Arg(8)->Arg(32);

} // namespace

BENCHMARK_MAIN();
