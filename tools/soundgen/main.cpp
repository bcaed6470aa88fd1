// soundgen: synthesises every sound clip the game plays and writes them as mono 16-bit WAV files at
// 22,050 Hz. Usage: soundgen [output folder]   (default: content/sounds)
//
// Effects are built from noise bursts and tones; the music beds are short loops of simple tones
// whose notes all end before the loop point, so they repeat without a seam.

#include "platform/audio/AudioClip.h"
#include "platform/audio/WavFile.h"
#include "tools/soundgen/Synth.h"

#include <cstdio>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

using soundgen::Synth;
using soundgen::Wave;

namespace {

// Used both to synthesise and to label the clip. The two must agree, or pitch and length would
// change on playback.
constexpr int rate = 22050;

struct Recipe {
    // Serves as the clip name and the file name, and its first character goes into the noise seed,
    // so renaming a clip can also change its noise.
    const char* name;
    float seconds;
    // Chooses the lower peak and leaves out the edge fades; the recipe itself must still end its
    // sounds before the loop point.
    bool loops;
    std::function<void(Synth&)> build;
};

// Note frequencies used by the music beds.
constexpr float A2 = 110.0f, C3 = 130.81f, D3 = 146.83f, E3 = 164.81f, F3 = 174.61f, G3 = 196.0f, A3 = 220.0f,
                B3 = 246.94f, C4 = 261.63f, D4 = 293.66f, E4 = 329.63f, G4 = 392.0f, A4 = 440.0f,
                C5 = 523.25f, E5 = 659.25f, G5 = 783.99f;

// Layers a 20 ms burst of unfiltered noise for the crack, a longer filtered burst for the body and
// a tone falling from 120 to 45 Hz for the thump. A lower brightness gives a duller shot, a longer
// decay a heavier tail.
void gunshot(Synth& s, float body, float brightness, float decay) {
    s.noise(0, 0.02f, 1.0f, 1.0f, 0.0005f, 0.01f);
    s.noise(0, body, 0.9f, brightness, 0.001f, decay);
    s.tone(0, 0.12f, 120, 45, 0.6f, Wave::Sine, 0.001f, 0.04f);
}

// A bar of melody over a bass line: each note is (beat, beats, frequency).
struct Note {
    // Start and length are counted in beats from 0, not in seconds, so a tune keeps its shape when
    // the beat length changes.
    float beat, beats, hz;
};
// Each note sounds for 95% of its length, which leaves a gap before the next one and before the
// loop point. With a beat of 0.375 s, a two-beat note at beat 6 starts at 2.25 s and ends at
// 2.9625 s, inside a 3 s clip.
void play(Synth& s, float beatSeconds, const std::vector<Note>& notes, float gain, Wave wave, float decay) {
    for (const Note& n : notes)
        s.tone(n.beat * beatSeconds, n.beats * beatSeconds * 0.95f, n.hz, n.hz, gain, wave, 0.01f, decay);
}

const std::vector<Recipe>& recipes() {
    // Built on the first call and kept until the program ends, so the returned reference stays
    // valid.
    static const std::vector<Recipe> list = {
        // Names the game's sound manager plays.
        {"Button", 0.08f, false,
         [](Synth& s) {
             s.tone(0, 0.06f, 1400, 1100, 0.8f, Wave::Sine, 0.001f, 0.015f);
             s.click(0, 0.01f, 0.5f);
         }},
        {"Typing", 0.03f, false, [](Synth& s) { s.click(0, 0.025f, 1.0f); }},
        {"Hurt", 0.32f, false,
         [](Synth& s) {
             s.tone(0, 0.3f, 320, 170, 0.7f, Wave::Square, 0.01f, 0.12f, 28, 0.04f);
             s.noise(0, 0.12f, 0.4f, 0.3f, 0.002f, 0.05f);
         }},
        {"Death", 0.9f, false,
         [](Synth& s) {
             s.tone(0, 0.85f, 240, 70, 0.7f, Wave::Saw, 0.01f, 0.35f, 6, 0.03f);
             s.noise(0, 0.25f, 0.35f, 0.15f, 0.002f, 0.1f);
         }},
        {"Explode", 1.4f, false,
         [](Synth& s) {
             s.noise(0, 1.4f, 1.0f, 0.08f, 0.002f, 0.35f);
             s.noise(0, 0.05f, 0.6f, 0.8f, 0.0005f, 0.02f);
             s.tone(0, 0.6f, 80, 30, 0.8f, Wave::Sine, 0.002f, 0.2f);
         }},
        {"GorillaDeath", 1.2f, false,
         [](Synth& s) {
             s.tone(0, 1.15f, 150, 55, 0.7f, Wave::Saw, 0.05f, 0.5f, 9, 0.06f);
             s.noise(0, 1.0f, 0.3f, 0.06f, 0.05f, 0.4f);
         }},
        {"GorillaHurt", 0.45f, false,
         [](Synth& s) {
             s.tone(0, 0.42f, 125, 100, 0.7f, Wave::Saw, 0.02f, 0.2f, 14, 0.08f);
             s.noise(0, 0.3f, 0.3f, 0.08f, 0.01f, 0.12f);
         }},
        // Result music, swapped in as looping background music.
        {"LevelComplete", 3.0f, true,
         [](Synth& s) {
             // Beat length times beat count must equal the clip's seconds, here 8 * 0.375 = 3.0,
             // or the loop would gain a pause or lose its end.
             const float beat = 0.375f; // 160 beats a minute, 8 beats
             play(s, beat,
                  {{0, 1, C4},
                   {1, 1, E4},
                   {2, 1, G4},
                   {3, 1, C5},
                   {4, 1.5f, E5},
                   {5.5f, 0.5f, C5},
                   {6, 2, G5}},
                  0.35f, Wave::Triangle, 0.4f);
             play(s, beat, {{0, 2, C3}, {2, 2, G3}, {4, 2, F3}, {6, 2, G3}}, 0.3f, Wave::Sine, 0.6f);
         }},
        {"LevelFail", 3.2f, true,
         [](Synth& s) {
             const float beat = 0.4f; // 150 beats a minute, 8 beats
             play(s, beat, {{0, 2, E4}, {2, 2, D4}, {4, 2, C4}, {6, 2, B3}}, 0.35f, Wave::Triangle, 0.5f);
             play(s, beat, {{0, 4, A2}, {4, 4, E3}}, 0.3f, Wave::Sine, 1.0f);
         }},
        // Scene music beds.
        {"MenuMusic", 4.0f, true,
         [](Synth& s) {
             const float beat = 0.5f; // 120 beats a minute, 8 beats
             play(s, beat,
                  {{0, 1, A3},
                   {1, 1, C4},
                   {2, 1, D4},
                   {3, 1, E4},
                   {4, 1.5f, G4},
                   {5.5f, 0.5f, E4},
                   {6, 2, D4}},
                  0.3f, Wave::Triangle, 0.5f);
             play(s, beat, {{0, 2, A2}, {2, 2, E3}, {4, 2, D3}, {6, 2, E3}}, 0.3f, Wave::Sine, 0.8f);
         }},
        {"GameplayMusic", 4.0f, true,
         [](Synth& s) {
             // A beat is one step here: 16 * 0.25 = 4 s, the full clip.
             const float beat = 0.25f; // a galloping sixteen-step pattern
             for (int i = 0; i < 16; ++i) {
                 // Steps 0, 4, 8 and 12 are louder and mark the pulse.
                 s.noise(i * beat, 0.06f, i % 4 == 0 ? 0.5f : 0.3f, 0.25f, 0.001f, 0.02f);
                 // Odd steps get a click half a step later. The last one starts at 3.875 s and
                 // ends at 3.895 s, before the loop point.
                 if (i % 2 == 1) s.click(i * beat + beat / 2, 0.02f, 0.3f);
             }
             // Halving a frequency drops it an octave, so G3 / 2 is 98 Hz.
             play(s, beat, {{0, 4, A2}, {4, 4, A2}, {8, 4, G3 / 2}, {12, 4, E3 / 2 * 2}}, 0.35f, Wave::Square,
                  0.5f);
             play(s, beat, {{0, 2, E4}, {2, 2, D4}, {4, 4, C4}, {8, 2, D4}, {10, 2, E4}, {12, 4, A3}}, 0.2f,
                  Wave::Triangle, 0.6f);
         }},
        {"TrainRunning", 2.0f, true,
         [](Synth& s) {
             // Eight thuds a quarter second apart, alternating strong and weak. The last starts at
             // 1.75 s and ends at 1.95 s, clear of the 2 s seam.
             for (int i = 0; i < 8; ++i)
                 s.noise(i * 0.25f, 0.2f, i % 2 ? 0.5f : 0.8f, 0.12f, 0.01f, 0.06f);
             for (int i = 0; i < 4; ++i)
                 s.click(i * 0.5f + 0.1f, 0.02f, 0.4f);
         }},
        // Scene and weapon effects.
        {"Whistle", 1.0f, false,
         [](Synth& s) {
             // A decay of 1e9 s is practically none, so this note holds its level until it stops
             // at 0.35 s. The second follows after a gap of 0.05 s and does fade.
             s.tone(0, 0.35f, 1700, 2300, 0.5f, Wave::Sine, 0.03f, 1e9f, 7, 0.01f);
             s.tone(0.4f, 0.55f, 2300, 1900, 0.5f, Wave::Sine, 0.03f, 0.5f, 7, 0.01f);
             s.noise(0, 0.95f, 0.05f, 0.9f, 0.03f, 0.5f);
         }},
        {"Hit", 0.2f, false,
         [](Synth& s) {
             s.tone(0, 0.18f, 160, 60, 0.8f, Wave::Sine, 0.001f, 0.05f);
             s.noise(0, 0.08f, 0.5f, 0.4f, 0.0005f, 0.02f);
         }},
        {"Gunshot", 0.6f, false, [](Synth& s) { gunshot(s, 0.6f, 0.35f, 0.12f); }},
        {"RevolverShot", 0.55f, false, [](Synth& s) { gunshot(s, 0.55f, 0.45f, 0.1f); }},
        {"RifleShot", 0.8f, false, [](Synth& s) { gunshot(s, 0.8f, 0.3f, 0.18f); }},
        {"ShotgunShot", 0.9f, false, [](Synth& s) { gunshot(s, 0.9f, 0.18f, 0.22f); }},
        {"EmptyClick", 0.06f, false, [](Synth& s) { s.click(0, 0.04f, 0.9f); }},
        {"WeaponReady", 0.3f, false,
         [](Synth& s) {
             s.click(0, 0.03f, 0.8f);
             // The louder click and the short high tone start together at 0.12 s, so they are
             // heard as one metallic sound.
             s.click(0.12f, 0.04f, 1.0f);
             s.tone(0.12f, 0.08f, 2600, 2400, 0.15f, Wave::Sine, 0.001f, 0.02f);
         }},
        {"Reload", 0.7f, false,
         [](Synth& s) {
             s.noise(0, 0.25f, 0.25f, 0.5f, 0.05f, 0.1f);
             s.click(0.3f, 0.04f, 0.8f);
             s.click(0.5f, 0.05f, 1.0f);
             s.tone(0.5f, 0.1f, 3000, 2800, 0.15f, Wave::Sine, 0.001f, 0.03f);
         }},
        {"Pump", 0.45f, false,
         [](Synth& s) {
             s.noise(0, 0.15f, 0.4f, 0.4f, 0.02f, 0.06f);
             s.click(0.15f, 0.04f, 1.0f);
             s.noise(0.22f, 0.12f, 0.35f, 0.4f, 0.01f, 0.05f);
             s.click(0.35f, 0.05f, 1.0f);
         }},
        {"BowDraw", 0.7f, false,
         [](Synth& s) {
             // The 0.4 s attack with practically no decay makes the sound swell and then hold,
             // where the other effects mostly start sharply and die away.
             s.noise(0, 0.65f, 0.35f, 0.05f, 0.4f, 1e9f);
             s.tone(0, 0.65f, 90, 140, 0.2f, Wave::Saw, 0.4f, 1e9f, 30, 0.05f);
         }},
        {"BowRelease", 0.35f, false,
         [](Synth& s) {
             s.tone(0, 0.3f, 260, 180, 0.5f, Wave::Triangle, 0.001f, 0.08f);
             s.noise(0, 0.12f, 0.5f, 0.6f, 0.001f, 0.04f);
         }},
        {"HatchetSwing", 0.35f, false, [](Synth& s) { s.noise(0, 0.33f, 0.8f, 0.2f, 0.15f, 0.08f); }},
        // First-person footsteps (loops of two steps) and the player's jump and landing.
        {"WalkSteps", 1.0f, true,
         [](Synth& s) {
             // The steps lie half a clip apart, so the gap across the loop point equals the gap
             // inside it: 0.55 to 1.05 s is again 0.5 s. The other step loops keep the same rule.
             for (float at : {0.05f, 0.55f})
                 s.noise(at, 0.12f, 0.6f, 0.15f, 0.004f, 0.04f);
         }},
        {"RunSteps", 0.6f, true,
         [](Synth& s) {
             for (float at : {0.03f, 0.33f})
                 s.noise(at, 0.1f, 0.8f, 0.2f, 0.002f, 0.03f);
         }},
        {"CrouchSteps", 1.4f, true,
         [](Synth& s) {
             for (float at : {0.05f, 0.75f})
                 s.noise(at, 0.18f, 0.35f, 0.08f, 0.02f, 0.06f);
         }},
        {"ClimbSteps", 0.9f, true,
         [](Synth& s) {
             for (float at : {0.05f, 0.5f}) {
                 s.tone(at, 0.12f, 220, 180, 0.4f, Wave::Triangle, 0.001f, 0.04f);
                 s.noise(at, 0.06f, 0.3f, 0.3f, 0.001f, 0.02f);
             }
         }},
        {"JumpOff", 0.25f, false, [](Synth& s) { s.noise(0, 0.22f, 0.6f, 0.12f, 0.002f, 0.06f); }},
        {"Landing", 0.3f, false,
         [](Synth& s) {
             s.tone(0, 0.25f, 120, 50, 0.8f, Wave::Sine, 0.001f, 0.07f);
             s.noise(0, 0.15f, 0.6f, 0.15f, 0.001f, 0.05f);
         }},
    };
    return list;
}

} // namespace

int main(int argc, char** argv) {
    // The default folder is relative to the working directory, so without an argument the result
    // depends on where the program is started.
    std::filesystem::path folder = argc > 1 ? argv[1] : "content/sounds";
    std::error_code ec;
    std::filesystem::create_directories(folder, ec);
    // The error code is tested rather than the return value, because create_directories also
    // returns false when the folder already exists.
    if (ec) {
        std::fprintf(stderr, "soundgen: cannot create %s: %s\n", folder.string().c_str(),
                     ec.message().c_str());
        return 1;
    }
    int failures = 0;
    for (const Recipe& recipe : recipes()) {
        // The seed depends only on the name's first letter, so a clip gets the same noise on every
        // run wherever it stands in the list. Names with the same initial, such as Gunshot and
        // GameplayMusic, share a seed.
        Synth synth(rate, recipe.seconds, 0x5eed0000u + static_cast<std::uint32_t>(recipe.name[0]));
        recipe.build(synth);
        // Layers may add up to more than 1, as in a gunshot with gains of 1.0, 0.9 and 0.6, so the
        // level is set after building and before the conversion to a clip. Loops are kept quieter
        // than single effects.
        synth.normalize(recipe.loops ? 0.7f : 0.9f);
        // A fade on a loop would be heard as a short dip at every repeat. For the others, 2 ms is
        // about 44 samples at each end.
        if (!recipe.loops) synth.fadeEdges(0.002f);
        auto clip = audio::AudioClip::fromFloats(recipe.name, rate, 1, synth.samples());
        std::string error;
        std::filesystem::path path = folder / (std::string(recipe.name) + ".wav");
        if (!audio::WavFile::write(path, *clip, error)) {
            std::fprintf(stderr, "soundgen: %s\n", error.c_str());
            // One failed write does not stop the run: the remaining clips are still written, and
            // the count decides the exit status.
            ++failures;
            continue;
        }
        std::printf("%-14s %5.2f s%s\n", recipe.name, clip->length(), recipe.loops ? "  (loop)" : "");
    }
    // Returns 1 for one or more failures instead of the count, so a script can rely on 0 meaning
    // that every clip was written.
    return failures == 0 ? 0 : 1;
}
