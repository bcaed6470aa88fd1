/*
 * Opens the real device backend with the SDL driver chosen through an environment variable, so the
 * tests need no sound hardware. One test plays a clip to its end through the dummy driver, and the
 * other asks for a driver that does not exist and expects the null backend instead. The variable
 * has to be set before the backend is opened.
 */
#include "AudioTestClips.h"

#include "platform/audio/AudioSource.h"
#include "platform/audio/AudioSystem.h"
#include "platform/audio/AudioTypes.h"
#include "platform/audio/NullAudioBackend.h"
#include "platform/audio/SdlAudioBackend.h"
#include "platform/engine/testing/World.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <optional>
#include <string>

namespace {

// Sets SDL_AUDIODRIVER for the life of the object and puts the old value back afterwards.
class AudioDriver {
public:
    explicit AudioDriver(const char* driver) {
        // The value is copied into a string because setenv may invalidate the pointer that getenv
        // returned.
        if (const char* old = std::getenv("SDL_AUDIODRIVER")) old_ = old;
        setenv("SDL_AUDIODRIVER", driver, 1);
    }
    ~AudioDriver() {
        if (old_)
            setenv("SDL_AUDIODRIVER", old_->c_str(), 1);
        else
            unsetenv("SDL_AUDIODRIVER");
    }

private:
    // Empty when the variable was not set at all, which differs from being set to an empty string:
    // the first is undone by unsetting it.
    std::optional<std::string> old_;
};

} // namespace

TEST(SdlAudioBackend, PlaysThroughTheDummyDriverWithoutASoundCard) {
    // Declared first so that it is destroyed last, after the world that uses the driver.
    AudioDriver driver("dummy");
    engine::testing::World world;
    audio::registerAudioTypes();
    auto device = audio::openDeviceBackend();
    // A fatal check, since the cast to the SDL backend at the end would not fit the null one.
    ASSERT_STREQ(device->name(), "sdl");
    auto& system = audio::install(world.engine(), std::move(device));
    auto& source = world.createWith<audio::AudioSource>("Speaker");
    source.clip = audio::testing::constantClip("C", 0.25f);
    source.play();
    source.playOneShot(source.clip);
    // Four frames make 0.5 s, twice the clip's length, so the main clip and the one-shot have both
    // ended and their voices are freed.
    world.steps(4, 0.125f);
    EXPECT_FALSE(source.isPlaying());
    EXPECT_EQ(system.voiceCount(), 0u);
    EXPECT_GT(system.backendAs<audio::SdlAudioBackend>()->outputRate(), 0);
}

TEST(SdlAudioBackend, NoDeviceFallsBackToTheNullBackendWithAWarning) {
    AudioDriver driver("no-such-driver");
    engine::LogCapture log;
    auto backend = audio::openDeviceBackend();
    EXPECT_STREQ(backend->name(), "null");
    EXPECT_EQ(log.count(engine::LogLevel::Warning), 1);
    EXPECT_TRUE(log.contains("sound is off"));
}
