/*
 * Extends the actors' world with audio, navigation and animation for tests of enemies and
 * townsfolk. The constructor installs the three systems, builds the floor, sounds and gameplay
 * manager, then takes one step and clears the record so that a test starts with no sounds noted.
 * Tests use animator() to give an object the shared "Actor" controller, and sounds() to read and
 * reset what was played.
 */
#pragma once

#include "ActorsFixture.h"
#include "flow/GamePlayManager.h"
#include "framework/SoundManager.h"
#include "platform/anim/AnimationController.h"
#include "platform/anim/AnimationLibrary.h"
#include "platform/anim/AnimationSystem.h"
#include "platform/audio/AudioClip.h"
#include "platform/audio/AudioSource.h"
#include "platform/audio/AudioSystem.h"
#include "platform/audio/NullAudioBackend.h"
#include "platform/nav/NavMeshSurface.h"
#include "platform/nav/NavigationSystem.h"
#include "platform/physics/BoxCollider.h"

#include <string>
#include <vector>

// The actors' world with a walkable floor, the game's sounds (heard through a recording backend, via
// a gameplay manager that is registered but never started) and an "Actor" animator that knows every
// parameter the enemies and townsfolk set.
class EnemyActorsTest : public ActorsTest {
protected:
    EnemyActorsTest() {
        // The backend is handed over to the audio system; the pointer kept below only reads its
        // record and must not be deleted.
        audioSystem = &audio::install(world.engine(), std::make_unique<audio::NullAudioBackend>());
        backend = audioSystem->backendAs<audio::NullAudioBackend>();
        nav::install(world.engine());
        anim::AnimationLibrary& library = anim::install(world.engine()).library();
        auto clip = std::make_shared<anim::AnimationClip>("ActorHold");
        // A clip that holds still, so that the one Idle state has something to play without moving
        // the model.
        clip->position("Model", {{0, {0, 0, 0}}, {1, {0, 0, 0}}}).setLoop(true);
        clip->finish();
        library.addClip(clip);
        std::string params;
        for (const char* b : {"Death1", "Attacking", "Run", "Walk", "Fight", "sweep", "guard", "sitTalk",
                              "talk", "blackSmith"})
            params += std::string(R"({ "name": ")") + b + R"(", "type": "bool" },)";
        // "Hit" and "hit" are separate entries, so code under test can set either spelling.
        for (const char* tr : {"Death", "Hit", "hit", "Whistle"})
            params += std::string(R"({ "name": ")") + tr + R"(", "type": "trigger" },)";
        // Every entry above ends in a comma, and JSON allows none before the closing bracket, so
        // the last one is dropped.
        params.pop_back();
        std::string error;
        EXPECT_TRUE(library.addController("Actor",
                                          R"({ "format": 1, "parameters": [ )" + params +
                                              R"( ], "layers": [ { "name": "Base", "states": [
                                                       { "name": "Idle", "clip": "ActorHold" } ] } ] })",
                                          error))
            << error;

        auto& level = world.create("Level");
        level.addComponent<nav::NavMeshSurface>();
        auto& floor = world.create("Floor", &level);
        // A box 1 high centred at -0.5 has its top at y = 0, so actors placed at height 0 stand on
        // it; 60 across reaches 30 each way from the origin.
        floor.transform().setPosition({0, -0.5f, 0});
        floor.addComponent<physics::BoxCollider>().size = {60, 1, 60};

        auto& sounds = world.create("Sound Manager");
        sounds.addComponent<audio::AudioSource>().playOnAwake = false;
        // Each clip is 800 samples at 8000 a second, a tenth of a second long. The content is the
        // same throughout; tests tell the sounds apart by name.
        auto list = std::make_shared<SoundHandler>();
        for (const char* name : {"Hurt", "Death", "GorillaDeath", "GorillaHurt"})
            list->gameSoundsList.push_back(
                audio::AudioClip::fromFloats(name, 8000, 1, std::vector<float>(800, 0.1f)));
        sounds.addComponent<SoundManager>().soundHandlerInstance = list;

        auto& screen = world.create("GamePlay");
        // Switched off before the manager is added, so the step below does not start it; the
        // shared instance is therefore assigned by hand.
        screen.setActive(false);
        VornGameArchitecture::GamePlayManager::gamePlayManagerInstance =
            &screen.addComponent<VornGameArchitecture::GamePlayManager>();
        // Lets the new objects start; whatever is heard meanwhile is then cleared away.
        world.step(0.02f);
        backend->clear();
    }
    // The instance is static and outlives the test. This body runs before the base fixture
    // destroys the world, so the reference is dropped while its object still exists.
    ~EnemyActorsTest() override { VornGameArchitecture::GamePlayManager::gamePlayManagerInstance.reset(); }

    anim::AnimationController& animator(engine::GameObject& g) {
        auto& a = g.addComponent<anim::AnimationController>();
        EXPECT_TRUE(a.setController("Actor"));
        return a;
    }
    // The sounds started since the last clear, by clip name.
    std::vector<std::string> sounds() {
        // The step comes before the read so that sounds requested since the last step are
        // included. It also moves the whole world on by a millisecond.
        world.step(0.001f);
        std::vector<std::string> names;
        for (const auto& play : backend->plays())
            names.push_back(play.clip);
        // Reading empties the record, so a second call reports only what started after the first.
        backend->clear();
        return names;
    }

    audio::AudioSystem* audioSystem = nullptr;
    audio::NullAudioBackend* backend = nullptr;
};
