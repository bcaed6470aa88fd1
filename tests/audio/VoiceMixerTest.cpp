/*
 * Runs the mixer on constant clips and checks the samples it writes, so that gain, pan,
 * resampling, looping and clipping show up as plain numbers. Voices are started under ids chosen
 * by the caller, changed with update, and dropped either by stop or by release followed by
 * collect. Output is interleaved stereo, so frame i has its left sample at 2i and its right one at
 * 2i + 1.
 */
#include "AudioTestClips.h"

#include "platform/audio/VoiceMixer.h"

#include <gtest/gtest.h>

using audio::VoiceMix;
using audio::VoiceMixer;
using audio::testing::constantClip;

namespace {

// The buffer starts out filled with 99, far outside the range of real output, so a sample that the
// mixer failed to write would fail the checks.
std::vector<float> render(VoiceMixer& mixer, int frames) {
    std::vector<float> out(2 * static_cast<std::size_t>(frames), 99.0f);
    mixer.mix(out.data(), frames);
    return out;
}

} // namespace

TEST(VoiceMixer, AppliesGainAndPanToEachChannel) {
    struct Case {
        float gain, pan, left, right;
    };
    // Pan lowers the side it moves away from and leaves the other alone: with level 0.5 and pan
    // 0.5, the left is 0.5 * (1 - 0.5) = 0.25 and the right stays 0.5.
    for (Case c : {Case{0.5f, 0, 0.25f, 0.25f}, Case{1, 1, 0, 0.5f}, Case{1, -1, 0.5f, 0},
                   Case{1, 0.5f, 0.25f, 0.5f}}) {
        VoiceMixer mixer(1000);
        mixer.start(1, constantClip("C", 1), VoiceMix{c.gain, c.pan});
        auto out = render(mixer, 4);
        EXPECT_NEAR(out[6], c.left, 1e-3f) << c.pan;
        EXPECT_NEAR(out[7], c.right, 1e-3f) << c.pan;
    }
}

TEST(VoiceMixer, ResamplesForTheClipRateAndPitch) {
    // A 100-frame clip at 1,000 Hz lasts 200 frames at 2,000 Hz, and 100 at pitch 2.
    struct Case {
        float pitch;
        int soundingFrames;
    };
    // Sounding frames are 100 * (2000 / 1000) / pitch, so pitch 0.5 gives 400, which still fits in
    // the 500 rendered.
    for (Case c : {Case{1, 200}, Case{2, 100}, Case{0.5f, 400}}) {
        VoiceMixer mixer(2000);
        mixer.start(1, constantClip("C", 0.1f), VoiceMix{1, 0, c.pitch});
        auto out = render(mixer, 500);
        int sounding = 0;
        // Counts left samples above half the clip's level of 0.5.
        for (int i = 0; i < 500; ++i)
            sounding += out[2 * i] > 0.25f ? 1 : 0;
        EXPECT_NEAR(sounding, c.soundingFrames, 1) << c.pitch;
        EXPECT_FALSE(mixer.isSounding(1));
    }
}

TEST(VoiceMixer, LoopsPausesAndSumsVoicesWithClipping) {
    VoiceMixer mixer(1000);
    VoiceMix looping{1, 0, 1, true};
    mixer.start(1, constantClip("A", 0.01f, 0.75f), looping);
    auto out = render(mixer, 100);
    // The clip has 10 frames and 100 were rendered, so sound in the last frame means that it
    // looped.
    EXPECT_NEAR(out[198], 0.75f, 1e-3f);
    mixer.start(2, constantClip("B", 1, 0.75f), VoiceMix{});
    out = render(mixer, 10);
    EXPECT_FLOAT_EQ(out[0], 1.0f); // 1.5 clipped
    looping.paused = true;
    mixer.update(1, looping);
    out = render(mixer, 10);
    // With voice 1 paused only voice 2 is left in the sum, so the output falls from the clipped
    // 1.0 to 0.75.
    EXPECT_NEAR(out[0], 0.75f, 1e-3f);
}

TEST(VoiceMixer, FreesOnlyVoicesThatArePlayedOutAndReleased) {
    VoiceMixer mixer(1000);
    mixer.start(1, constantClip("Short", 0.01f), VoiceMix{});
    mixer.start(2, constantClip("Long", 1), VoiceMix{});
    mixer.release(2);
    // Twenty frames outlast the 10-frame clip but not the 1,000-frame one.
    render(mixer, 20);
    EXPECT_EQ(mixer.collect(), 0u); // 1 is done but still owned by the engine; 2 still sounds
    mixer.release(1);
    EXPECT_EQ(mixer.collect(), 1u);
    // Stopping removes a voice at once, even one that still sounds, with no collect needed.
    mixer.stop(2);
    EXPECT_EQ(mixer.voiceCount(), 0u);
}
