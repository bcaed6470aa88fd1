/*
 * Plays clips through audio sources and checks the outcome on the source itself and in a null
 * backend that records each play with its clip, volume, gain and whether it was stopped. The
 * fixture installs the audio system into a test world, and the tests start sounds, step the world
 * by fixed frames and then compare times and records. Changes to a playing source, such as mute or
 * master volume, are read back after a frame has run, because the recorded mix is compared only
 * then. One test leaves the fixture out to see what sources do with no audio system installed.
 */
#include "AudioTestClips.h"

#include "platform/audio/AudioListener.h"
#include "platform/audio/AudioSource.h"
#include "platform/audio/AudioSystem.h"
#include "platform/audio/AudioTypes.h"
#include "platform/audio/NullAudioBackend.h"
#include "platform/engine/testing/World.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

using audio::AudioSource;
using audio::AudioSystem;
using audio::NullAudioBackend;
using audio::testing::constantClip;
using engine::LogLevel;

namespace {

// A world with the null backend installed. Frames of 1/8 s keep the clock exact in binary.
class AudioWorld : public ::testing::Test {
protected:
    static constexpr float frame = 0.125f;

    // Types are registered before any world content is made, so scenes can name an AudioSource by
    // its type string.
    AudioWorld() {
        audio::registerAudioTypes();
        // Ownership of the backend passes to the system here. The recorder is a borrowed pointer
        // fetched back from the system and must not be deleted by a test.
        system = &audio::install(world.engine(), std::make_unique<NullAudioBackend>());
        recorder = system->backendAs<NullAudioBackend>();
        // Half a second is four frames of 0.125 s, which is why so many tests check after three
        // frames and again after a fourth.
        half = constantClip("Half", 0.5f);
        system->clips().add(half);
    }

    // The clip is set after the component exists, so creating the source starts nothing even
    // though playOnAwake is on by default. Tests that count plays depend on this.
    AudioSource& source(const char* name = "Speaker") {
        auto& s = world.createWith<AudioSource>(name);
        s.clip = half;
        return s;
    }
    void frames(int count) { world.steps(count, frame); }

    engine::testing::World world;
    AudioSystem* system = nullptr;
    NullAudioBackend* recorder = nullptr;
    audio::ClipPtr half;
};

} // namespace

TEST_F(AudioWorld, OneShotsOnOneSourceOverlapAndEachRunsToItsEnd) {
    auto& s = source();
    s.playOneShot(half, 0.5f);
    s.playOneShot(half, 1.0f);
    ASSERT_EQ(recorder->plays().size(), 2u);
    for (const auto& play : recorder->plays()) {
        EXPECT_TRUE(play.oneShot);
        EXPECT_EQ(play.clip, "Half");
        EXPECT_EQ(play.source, "Speaker");
        EXPECT_FALSE(play.spatial);
        EXPECT_TRUE(recorder->isActive(play.id));
    }
    EXPECT_FLOAT_EQ(recorder->plays()[0].volume, 0.5f);
    EXPECT_FLOAT_EQ(recorder->plays()[1].volume, 1.0f);
    // Three frames reach 0.375 s of the 0.5 s clips, so both still sound. The fourth reaches 0.5 s
    // exactly and ends them.
    frames(3);
    EXPECT_TRUE(s.isPlaying());
    EXPECT_EQ(recorder->activeCount(), 2u);
    frames(1);
    EXPECT_FALSE(s.isPlaying());
    for (const auto& play : recorder->plays()) {
        // A voice that ran out is not marked stopped. That flag tells a natural end from a cut-off
        // one, and its end time is a full clip length after its start.
        EXPECT_FALSE(play.stopped);
        EXPECT_DOUBLE_EQ(play.endTime - play.startTime, 0.5);
    }
}

TEST_F(AudioWorld, AMainClipEndsUnlessItLoops) {
    auto& once = source("Once");
    auto& looping = source("Loop");
    looping.loop = true;
    once.play();
    looping.play();
    frames(3);
    EXPECT_TRUE(once.isPlaying());
    EXPECT_FLOAT_EQ(once.time(), 0.375f);
    frames(1);
    EXPECT_FALSE(once.isPlaying());
    // The position goes back to zero once a clip has ended, rather than staying at its length.
    EXPECT_FLOAT_EQ(once.time(), 0.0f);
    frames(7); // 1.375 s in: the loop has wrapped twice
    EXPECT_TRUE(looping.isPlaying());
    // Eleven frames are 1.375 s, and taking off two whole passes of 0.5 s leaves 0.375 s.
    EXPECT_FLOAT_EQ(looping.time(), 0.375f);
    // One play per source: wrapping round continues the same voice and does not record a new play.
    EXPECT_EQ(recorder->playsOf("Half").size(), 2u);
}

TEST_F(AudioWorld, PlayRestartsTheMainClipButLeavesOneShotsAlone) {
    auto& s = source();
    s.loop = true;
    s.play();
    s.playOneShot(half);
    // At 0.25 s the one-shot is still inside its half second, so finding it active later shows
    // that the restart did not touch it.
    frames(2);
    s.play();
    EXPECT_FLOAT_EQ(s.time(), 0.0f);
    const auto& plays = recorder->plays();
    // In order, these are the first main play, the one-shot and the restarted main play. Only the
    // first was replaced.
    ASSERT_EQ(plays.size(), 3u);
    EXPECT_TRUE(plays[0].stopped);
    EXPECT_TRUE(recorder->isActive(plays[1].id));
    EXPECT_TRUE(recorder->isActive(plays[2].id));
}

TEST_F(AudioWorld, StopCutsOffTheMainClipAndOneShots) {
    auto& s = source();
    s.play();
    s.playOneShot(half);
    // One frame is well short of the clip's end, so the silence that follows comes from stop and
    // not from the clips running out.
    frames(1);
    s.stop();
    EXPECT_FALSE(s.isPlaying());
    EXPECT_EQ(recorder->activeCount(), 0u);
    for (const auto& play : recorder->plays())
        EXPECT_TRUE(play.stopped);
}

TEST_F(AudioWorld, PauseHoldsThePlacePlaybackRunsInRealTime) {
    auto& s = source();
    s.play();
    world.time().setTimeScale(0); // the game's pause does not pause sound by itself
    frames(2);
    EXPECT_FLOAT_EQ(s.time(), 0.25f);
    s.pause();
    EXPECT_FALSE(s.isPlaying());
    // Pausing keeps the voice in the backend with its paused flag set, which lets it carry on
    // under the same id.
    EXPECT_TRUE(recorder->mixOf(recorder->plays()[0].id)->paused);
    // Ten frames are 1.25 s, longer than the whole clip, so a position that still moved during the
    // pause would show.
    frames(10);
    EXPECT_FLOAT_EQ(s.time(), 0.25f);
    s.unPause();
    EXPECT_TRUE(s.isPlaying());
    // Playback resumes from 0.25 s: one frame brings it to 0.375 s and the next to the end at 0.5
    // s.
    frames(1);
    EXPECT_FLOAT_EQ(s.time(), 0.375f);
    frames(1);
    EXPECT_FALSE(s.isPlaying());
}

TEST_F(AudioWorld, PitchChangesHowFastTheClipRuns) {
    auto& s = source();
    // At pitch 2 a frame of 0.125 s covers 0.25 s of the clip, so the half-second clip is over
    // after two frames.
    s.pitch = 2;
    s.play();
    frames(1);
    EXPECT_FLOAT_EQ(s.time(), 0.25f);
    frames(1);
    EXPECT_FALSE(s.isPlaying());
}

TEST_F(AudioWorld, PlayOnAwakeStartsTheClipWhenEnabledAndDisablingStopsIt) {
    auto& object = world.create("Radio");
    // The object is inactive during set-up so that the clip and loop flag are in place before
    // enabling it triggers playback.
    object.setActive(false);
    auto& s = object.addComponent<AudioSource>();
    s.clip = half;
    s.loop = true;
    EXPECT_TRUE(recorder->plays().empty());
    object.setActive(true);
    ASSERT_EQ(recorder->plays().size(), 1u);
    EXPECT_TRUE(s.isPlaying());
    object.setActive(false);
    EXPECT_FALSE(s.isPlaying());
    EXPECT_TRUE(recorder->plays()[0].stopped);
}

TEST_F(AudioWorld, PlayingADisabledSourceIsRefusedWithAWarning) {
    auto& s = source();
    s.setEnabled(false);
    s.play();
    s.playOneShot(half);
    EXPECT_TRUE(recorder->plays().empty());
    // The warning names the object, which is how a reader of the log finds the source.
    EXPECT_TRUE(world.log().contains("cannot play the disabled audio source on \"Speaker\""));
}

TEST_F(AudioWorld, NullClipsPlayNothing) {
    auto& s = source();
    s.clip = nullptr;
    s.play();
    s.playOneShot(nullptr);
    EXPECT_TRUE(recorder->plays().empty());
    EXPECT_FALSE(s.isPlaying());
    // With no clip there is no temporary object either, and the returned handle tests false.
    EXPECT_FALSE(audio::playClipAtPoint(nullptr, {0, 0, 0}));
}

TEST_F(AudioWorld, DestroyingTheSourceStopsItsVoices) {
    auto& s = source();
    // A looping voice does not end by itself, so a count of zero can only come from destroying its
    // object.
    s.loop = true;
    s.play();
    engine::destroy(&s.gameObject());
    frames(1);
    EXPECT_EQ(recorder->activeCount(), 0u);
    EXPECT_EQ(system->voiceCount(), 0u);
}

TEST_F(AudioWorld, PlayClipAtPointUsesATemporaryObjectThatGoesWhenTheClipEnds) {
    world.time().setTimeScale(0); // real-time playback: it goes even while the game is paused
    // The handle follows the object's life: it tests true while the object exists and false after
    // it is destroyed, so the test can keep asking it.
    auto temporary = audio::playClipAtPoint(half, {3, 0, 4}, 0.8f);
    ASSERT_TRUE(temporary);
    EXPECT_EQ(temporary->gameObject().name(), "One shot audio");
    EXPECT_EQ(temporary->transform().position(), engine::Vector3(3, 0, 4));
    ASSERT_EQ(recorder->plays().size(), 1u);
    EXPECT_TRUE(recorder->plays()[0].spatial);
    EXPECT_FLOAT_EQ(recorder->plays()[0].volume, 0.8f);
    frames(3);
    EXPECT_TRUE(temporary);
    // The fourth frame completes the 0.5 s clip. The object is gone in that same frame and can no
    // longer be found by name.
    frames(1);
    EXPECT_FALSE(temporary);
    EXPECT_EQ(engine::GameObject::find("One shot audio"), nullptr);
}

TEST_F(AudioWorld, MasterVolumeScalesEveryVoice) {
    auto& s = source();
    s.volume = 0.5f;
    s.loop = true;
    s.play();
    AudioSystem::setMasterVolume(0.25f);
    EXPECT_FLOAT_EQ(AudioSystem::masterVolume(), 0.25f);
    frames(1);
    // The source's volume times the master volume: 0.5 * 0.25 = 0.125.
    EXPECT_FLOAT_EQ(recorder->mixOf(recorder->plays()[0].id)->gain, 0.125f);
    s.playOneShot(half, 0.5f);
    // A one-shot multiplies in its own volume as well: 0.5 * 0.5 * 0.25 = 0.0625. This gain is set
    // as the play starts, so no frame is needed first.
    EXPECT_FLOAT_EQ(recorder->plays()[1].gain, 0.0625f);

    s.mute = true;
    frames(1);
    EXPECT_FLOAT_EQ(recorder->mixOf(recorder->plays()[0].id)->gain, 0.0f);

    // Values above one are held at one.
    AudioSystem::setMasterVolume(7);
    EXPECT_FLOAT_EQ(AudioSystem::masterVolume(), 1.0f);
    // NaN compares false against both ends of a range, so a plain clamp would let it through. The
    // volume must stay at one, and the two odd values together log a single warning.
    AudioSystem::setMasterVolume(std::numeric_limits<float>::quiet_NaN());
    EXPECT_FLOAT_EQ(AudioSystem::masterVolume(), 1.0f);
    EXPECT_EQ(world.log().count(LogLevel::Warning), 1);
}

TEST_F(AudioWorld, PositionedSoundsFallOffWithDistanceAndPanTowardTheirSide) {
    world.createWith<audio::AudioListener>("Ears");
    struct Case {
        float x, blend, gain, pan;
    };
    // Gain is one over the distance, held at 1 when nearer than one unit and at 1/500 when farther
    // than 500. The blend mixes that with the flat sound: at distance 10 and blend 0.5, gain is
    // 0.5 * 1 + 0.5 * 0.1 = 0.55 and pan is half of full right.
    for (Case c : {Case{10, 1, 0.1f, 1}, Case{-10, 1, 0.1f, -1}, Case{0.5f, 1, 1, 1}, Case{10, 0, 1, 0},
                   Case{10, 0.5f, 0.55f, 0.5f}, Case{1000, 1, 1.0f / 500, 1}}) {
        auto& s = source();
        s.loop = true;
        s.spatialBlend = c.blend;
        s.transform().setPosition({c.x, 0, 0});
        s.play();
        frames(1);
        // Every case adds a source and a play, so the newest play belongs to this case.
        const auto* mix = recorder->mixOf(recorder->plays().back().id);
        ASSERT_TRUE(mix);
        EXPECT_NEAR(mix->gain, c.gain, 1e-5f) << c.x << " blend " << c.blend;
        EXPECT_NEAR(mix->pan, c.pan, 1e-5f) << c.x << " blend " << c.blend;
        // The source loops, so it is removed before the next case to keep one speaker at a time.
        engine::destroy(&s.gameObject());
    }
}

TEST_F(AudioWorld, SourcesLoadFromSceneDataWithClipsByName) {
    std::string errors;
    ASSERT_TRUE(world.loadScene(R"({ "format": 1, "objects": [
        { "name": "Music", "components": [ { "type": "AudioSource", "clip": "MenuMusic", "loop": true,
                                             "volume": 0.4 } ] },
        { "name": "Quiet", "components": [ { "type": "AudioSource", "clip": "NoSuchClip" } ] } ] })",
                                &errors))
        << errors;
    // The scene sets no play flag, so this play comes from the default of starting when enabled.
    auto music = recorder->playsOf("MenuMusic");
    ASSERT_EQ(music.size(), 1u);
    EXPECT_EQ(music[0]->source, "Music");
    EXPECT_FLOAT_EQ(music[0]->volume, 0.4f);
    // An unknown clip is logged and leaves its source silent, but the rest of the scene still
    // loads and plays.
    EXPECT_TRUE(world.log().contains("cannot load clip \"NoSuchClip\""));
    EXPECT_EQ(recorder->plays().size(), 1u);
}

TEST_F(AudioWorld, SceneDataWithAClipNameThatIsAPathIsRefused) {
    std::string errors;
    // Unlike an unknown name, a malformed one fails the whole load and is reported through the
    // error string.
    EXPECT_FALSE(world.loadScene(R"({ "format": 1, "objects": [
        { "name": "Bad", "components": [ { "type": "AudioSource", "clip": "../scenes/Main" } ] } ] })",
                                 &errors));
    EXPECT_NE(errors.find("not a valid clip name"), std::string::npos) << errors;
}

TEST(AudioWithoutSystem, SourcesDoNothingAndMasterVolumeReadsOne) {
    engine::testing::World world;
    auto& s = world.createWith<AudioSource>("Lonely");
    s.clip = constantClip("C", 0.5f);
    s.play();
    EXPECT_FALSE(s.isPlaying());
    // With no system installed there is nothing to hold the value, so it is dropped and the volume
    // still reads one.
    AudioSystem::setMasterVolume(0.5f);
    EXPECT_FLOAT_EQ(AudioSystem::masterVolume(), 1.0f);
    world.step();
}

TEST_F(AudioWorld, ClonedSourcesKeepTheirClipAndSettings) {
    auto& s = source();
    s.volume = 0.3f;
    s.playOnAwake = false;
    auto& silent = world.createWith<AudioSource>("Silent");
    // A source without a clip must clone to one without a clip. The error count below shows that
    // the empty reference is not reported as a failed lookup.
    silent.clip = nullptr;
    auto& copy = engine::instantiate(s.gameObject());
    auto* cloned = copy.getComponent<AudioSource>();
    ASSERT_TRUE(cloned);
    EXPECT_EQ(cloned->clip, half);
    EXPECT_FLOAT_EQ(cloned->volume, 0.3f);
    EXPECT_FALSE(cloned->playOnAwake);
    EXPECT_EQ(engine::instantiate(silent.gameObject()).getComponent<AudioSource>()->clip, nullptr);
    EXPECT_EQ(world.log().count(LogLevel::Error), 0);
}
