/*
 * Checks how a clip library turns names into clips: from WAV files in its folder, loaded when
 * first asked for, or from clips added in code. Repeated lookups must give back the same clip, and
 * a name that fails must give null with one logged error however often it is asked for. The last
 * test runs the library on the game's real sound folder and checks the format and length of the
 * clips there.
 */
#include "platform/audio/ClipLibrary.h"
#include "platform/audio/WavFile.h"
#include "platform/engine/Assets.h"
#include "platform/engine/testing/World.h"

#include <gtest/gtest.h>

#include <fstream>

using audio::ClipLibrary;
using engine::LogCapture;
using engine::LogLevel;

namespace {

// A temporary folder with one readable clip of four samples, and one file that begins like a WAV
// file but is not one.
struct ClipFolder {
    engine::testing::TempDir dir;
    ClipFolder() {
        std::string error;
        audio::WavFile::write(dir.path() / "Click.wav", audio::AudioClip("Click", 8000, 1, {1, 2, 3, 4}),
                              error);
        std::ofstream(dir.path() / "Broken.wav") << "RIFF not really";
    }
};

} // namespace

TEST(ClipLibrary, LoadsByNameOnFirstUseAndSharesTheClip) {
    ClipFolder folder;
    ClipLibrary library(folder.dir.path());
    EXPECT_FALSE(library.isCached("Click"));
    auto clip = library.find("Click");
    ASSERT_TRUE(clip);
    EXPECT_EQ(clip->name(), "Click");
    EXPECT_EQ(clip->frames(), 4u);
    // The same pointer comes back, so the second lookup was served from the cache and not by
    // reading the file again.
    EXPECT_EQ(library.find("Click"), clip);
}

TEST(ClipLibrary, UnloadableNamesLogOneErrorEachAndReadAsNull) {
    ClipFolder folder;
    // A clip file outside the folder must not be reachable through a crafted name.
    std::string error;
    audio::WavFile::write(folder.dir.path().parent_path() / "Outside.wav",
                          audio::AudioClip("O", 8000, 1, {1}), error);
    struct Case {
        const char* name;
        const char* message;
    };
    // Names with a path part, and the empty name, are refused for their form before any file
    // matters: the file above the folder does exist, yet the message is about the name.
    for (const Case& c : {Case{"Missing", "cannot load clip \"Missing\""}, Case{"Broken", "not a WAV file"},
                          Case{"../Outside", "not a valid clip name"}, Case{"", "not a valid clip name"},
                          Case{"a/b", "not a valid clip name"}}) {
        // A new library and log for each case, so the count of one covers exactly the two lookups
        // below and shows that a failure is remembered.
        ClipLibrary library(folder.dir.path());
        LogCapture log;
        EXPECT_EQ(library.find(c.name), nullptr) << c.name;
        EXPECT_EQ(library.find(c.name), nullptr) << c.name;
        EXPECT_EQ(log.count(LogLevel::Error), 1) << c.name;
        EXPECT_TRUE(log.contains(c.message)) << c.name;
    }
    // This file sits beside the temporary folder, not in it, so it has to be removed by hand.
    std::filesystem::remove(folder.dir.path().parent_path() / "Outside.wav");
}

TEST(ClipLibrary, ClipsMadeInCodeAreFoundByName) {
    ClipFolder folder;
    ClipLibrary library(folder.dir.path());
    auto clip = std::make_shared<audio::AudioClip>("Click", 1000, 1, std::vector<std::int16_t>{9});
    library.add(clip);
    // The folder holds a Click.wav too, so getting this pointer back shows that an added clip wins
    // over the file of the same name.
    EXPECT_EQ(library.find("Click"), clip);
}

// Every sound name the game plays by name has a short mono clip in the content folder.
TEST(GameSounds, EverySoundNameHasAShortMonoClip) {
    ClipLibrary library(engine::Assets::defaultContentDir() / "sounds");
    const char* names[] = {"Button",        "LevelComplete", "LevelFail",    "Hurt",        "Typing",
                           "Death",         "Explode",       "GorillaDeath", "GorillaHurt", "MenuMusic",
                           "GameplayMusic", "Whistle",       "TrainRunning"};
    LogCapture log;
    for (const char* name : names) {
        auto clip = library.find(name);
        // Stops at the first name that fails to load, because the checks below dereference the
        // clip.
        ASSERT_TRUE(clip) << name;
        EXPECT_EQ(clip->channels(), 1) << name;
        EXPECT_EQ(clip->sampleRate(), 22050) << name;
        EXPECT_GT(clip->length(), 0.01f) << name;
        EXPECT_LE(clip->length(), 5.0f) << name;
    }
    EXPECT_EQ(log.count(LogLevel::Error), 0);
}
