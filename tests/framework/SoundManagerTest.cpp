/*
 * Runs the sound manager, its clip list and a ship's collision against an audio system whose
 * backend records plays. The fixture installs that system first, then builds a manager on an
 * object that already has an audio source. Tests ask for sounds, step the world and read names,
 * flags and counts from the backend. The clip list is cached between calls, so tests that load it
 * from content clear the cache first.
 */
#include "framework/SoundManager.h"
#include "framework/RegisterFrameworkTypes.h"
#include "framework/SpaceshipController.h"
#include "platform/audio/AudioSource.h"
#include "platform/audio/AudioSystem.h"
#include "platform/audio/NullAudioBackend.h"
#include "platform/engine/testing/World.h"

#include <gtest/gtest.h>

#include <fstream>

namespace {

using engine::testing::World;

audio::ClipPtr tone(const std::string& name, float seconds = 0.5f) {
    // The length sets the sample count: 0.5 seconds at 8000 samples a second gives 4000 samples.
    return audio::AudioClip::fromFloats(name, 8000, 1,
                                        std::vector<float>(static_cast<std::size_t>(8000 * seconds), 0.1f));
}

SoundHandlerPtr soundList(std::vector<audio::ClipPtr> clips) {
    auto list = std::make_shared<SoundHandler>();
    list->gameSoundsList = std::move(clips);
    return list;
}

class Sounds : public ::testing::Test {
protected:
    void SetUp() override {
        registerFrameworkTypes();
        system = &audio::install(world.engine(), std::make_unique<audio::NullAudioBackend>());
        // Ownership of the backend moved into the system, so this borrowed pointer is how the
        // tests reach its records.
        backend = system->backendAs<audio::NullAudioBackend>();
    }
    SoundManager& makeManager(SoundHandlerPtr list, audio::ClipPtr music = nullptr) {
        engine::GameObject& object = world.create("Sound Manager");
        // Keeps the source from starting by itself, so the recorded plays come from what a test
        // asks for.
        object.addComponent<audio::AudioSource>().playOnAwake = false;
        auto& manager = object.addComponent<SoundManager>();
        // List and music are set after the component was added, so the manager can only use them
        // from here on; the music object is looked for after a first step.
        manager.soundHandlerInstance = std::move(list);
        manager.backgroundMusicClip = std::move(music);
        return manager;
    }

    World world;
    audio::AudioSystem* system = nullptr;
    audio::NullAudioBackend* backend = nullptr;
};

TEST_F(Sounds, PlaySoundPlaysEveryClipOfExactlyThatName) {
    struct Case {
        const char* name;
        std::size_t plays;
    };
    // Two clips share a name and one entry is null, which the search has to pass over.
    auto& manager = makeManager(soundList({tone("Button"), tone("Hurt"), tone("Button"), nullptr}));
    EXPECT_EQ(SoundManager::instance.get(), &manager);
    for (const Case& c :
         {Case{"Button", 2}, Case{"button", 0}, Case{"Butto", 0}, Case{"Hurt", 1}, Case{"", 0}}) {
        // Empties the record so that each case counts only its own plays.
        backend->clear();
        // The second argument asks for a flat sound; passing false makes the source fully spatial.
        manager.PlaySound(c.name, true);
        world.step();
        EXPECT_EQ(backend->plays().size(), c.plays) << c.name;
        // Duplicates sound together as overlapping one-shots.
        for (const auto& play : backend->plays()) {
            EXPECT_TRUE(play.oneShot);
            EXPECT_FALSE(play.spatial);
        }
    }
    // Two one-shots of the same name started together are both sounding.
    world.runFor(0.5f);
    backend->clear();
    manager.PlaySound("Button", true);
    world.step();
    EXPECT_EQ(backend->activeCount(), 2u);
}

TEST_F(Sounds, ThreeDimensionalSoundsUseTheManagersPosition) {
    auto& manager = makeManager(soundList({tone("Death")}));
    manager.PlaySound("Death", false);
    EXPECT_EQ(manager.gameObject().getComponent<audio::AudioSource>()->spatialBlend, 1.0f);
    manager.PlaySoundAtLocation("Death", {10, 0, 0});
    world.step();
    // One play comes from the manager's own source and one from the positioned call, which makes
    // an object of its own.
    ASSERT_EQ(backend->playsOf("Death").size(), 2u);
    EXPECT_NE(world.scene().find("One shot audio"), nullptr);
}

TEST_F(Sounds, TheMasterVolumeComesFromTheStoredSoundValue) {
    struct Case {
        bool stored;
        float value;
        float expected;
    };
    // With nothing stored the volume is full. A stored 0 means silence and must not be taken for a
    // missing value.
    for (const Case& c : {Case{false, 0, 1.0f}, Case{true, 0.25f, 0.25f}, Case{true, 0.0f, 0.0f}}) {
        if (c.stored)
            world.preferences().setFloat("Sound", c.value);
        else
            world.preferences().deleteKey("Sound");
        // A starting value that no case expects, so a match shows that the manager set the volume.
        audio::AudioSystem::setMasterVolume(0.5f);
        makeManager(soundList({}));
        // Read without a step, so the volume has to be applied while the manager is being added.
        EXPECT_FLOAT_EQ(audio::AudioSystem::masterVolume(), c.expected);
    }
}

TEST_F(Sounds, BackgroundMusicLoopsAndChangesByName) {
    auto& manager = makeManager(soundList({tone("LevelFail"), tone("LevelComplete")}), tone("Theme", 0.2f));
    world.step();
    ASSERT_TRUE(manager.backgroundMusic);
    EXPECT_EQ(manager.backgroundMusic->name(), "Background Music");
    // The same source is kept through the change of music; only its clip is swapped, so this
    // pointer stays usable below.
    auto* music = manager.backgroundMusic->getComponent<audio::AudioSource>();
    ASSERT_NE(music, nullptr);
    EXPECT_TRUE(music->loop);
    EXPECT_EQ(music->spatialBlend, 0.0f);
    ASSERT_EQ(backend->playsOf("Theme").size(), 1u);

    manager.ChangeBackGroundSound("LevelFail");
    // Twice the length of the half-second clip, so sound at this point means that it loops.
    world.runFor(1.0f);
    EXPECT_EQ(music->clip->name(), "LevelFail");
    EXPECT_TRUE(music->isPlaying()) << "the result music keeps looping past its length";

    manager.StopMusic();
    world.step();
    EXPECT_FALSE(music->isPlaying());
}

TEST_F(Sounds, WithoutMusicObjectChangingTheMusicDoesNothing) {
    // No music clip is given, so no music object is made, and both music calls have to cope with
    // its absence.
    auto& manager = makeManager(soundList({tone("LevelFail")}));
    world.step();
    EXPECT_FALSE(manager.backgroundMusic);
    manager.ChangeBackGroundSound("LevelFail");
    manager.StopMusic();
    world.step();
    EXPECT_TRUE(backend->plays().empty());
}

TEST_F(Sounds, PlayClipMakesATemporaryPositionedSourceThatGoesAway) {
    auto& manager = makeManager(soundList({}));
    manager.PlayClip(tone("Explode", 0.5f), {1, 2, 3}, 0.7f);
    // Found without a step: the temporary object exists as soon as PlayClip returns.
    engine::GameObject* shot = world.scene().find("One shot audio");
    ASSERT_NE(shot, nullptr);
    engine::Ref<engine::GameObject> ref(shot);
    EXPECT_EQ(shot->getComponent<audio::AudioSource>()->spatialBlend, 1.0f);
    EXPECT_EQ(shot->transform().position(), engine::Vector3(1, 2, 3));
    // Runs past the 0.5 second clip in steps of 0.1, after which the object is gone and the Ref
    // reads false.
    world.runFor(0.7f, 0.1f);
    EXPECT_FALSE(ref);
}

TEST_F(Sounds, TheGamesSoundListNamesAClipForEverySound) {
    // Forces a fresh load, so a list cached by an earlier test cannot answer for the real asset.
    SoundHandler::ClearCache();
    SoundHandlerPtr list = SoundHandler::Instance();
    ASSERT_TRUE(list);
    for (const char* name : {"Button", "LevelComplete", "LevelFail", "Hurt", "Typing", "Death", "Explode",
                             "GorillaDeath", "GorillaHurt"}) {
        bool found = false;
        for (const auto& clip : list->gameSoundsList)
            found = found || (clip && clip->name() == name);
        EXPECT_TRUE(found) << name;
    }
}

// Stands outside the fixture because its world needs a content folder that is filled before the
// world is made. A number where the list belongs must give no list and a logged error.
TEST(SoundList, AMalformedAssetIsRefusedWithTheReason) {
    engine::testing::TempDir content;
    std::filesystem::create_directories(content.path() / "resources");
    std::ofstream(content.path() / "resources" / "SoundHandler.json") << R"({ "gameSoundsList": 3 })";
    registerFrameworkTypes();
    World world(engine::testing::WorldOptions{.contentDir = content.path()});
    SoundHandler::ClearCache();
    EXPECT_FALSE(SoundHandler::Instance());
    EXPECT_TRUE(world.log().contains("SoundHandler"));
    EXPECT_GE(world.log().count(engine::LogLevel::Error), 1);
    // Drops the outcome of this load so that later tests do not meet it.
    SoundHandler::ClearCache();
}

} // namespace

namespace {

TEST_F(Sounds, ACollisionRaisesTheSceneEventThenPlaysTheExplosion) {
    makeManager(soundList({tone("Explode")}));
    auto& ship = world.createWith<SpaceshipController>("Ship");
    std::vector<std::size_t> playsSeenByListener;
    // Notes how many plays were recorded when the event fired: 0 shows that listeners run before
    // the explosion is heard.
    ship.onCollision.addListener([&] { playsSeenByListener.push_back(backend->plays().size()); });
    ship.Collided();
    world.step();
    EXPECT_EQ(playsSeenByListener, std::vector<std::size_t>{0});
    EXPECT_EQ(backend->playsOf("Explode").size(), 1u);

    // Without a sound manager the event still fires and nothing else happens.
    engine::destroy(&SoundManager::instance->gameObject());
    world.step();
    ship.Collided();
    EXPECT_EQ(playsSeenByListener.size(), 2u);
}

} // namespace
