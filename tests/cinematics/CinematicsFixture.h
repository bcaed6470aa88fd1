#pragma once

// A world for the cinematics: the canvas, audio (a null backend that records what plays), the camera
// core on the output camera, and small helpers to build caption fields and cameras.

#include "cinematics/RegisterCinematicsTypes.h"
#include "framework/RegisterFrameworkTypes.h"
#include "platform/audio/AudioSystem.h"
#include "platform/audio/NullAudioBackend.h"
#include "platform/engine/testing/World.h"
#include "platform/packages/vcam/CameraCore.h"
#include "platform/packages/vcam/VirtualCamera.h"
#include "platform/render/Camera.h"
#include "platform/ui/CanvasSystem.h"
#include "platform/ui/Text.h"

#include <gtest/gtest.h>

namespace cinetest {

class Cinematics : public ::testing::Test {
protected:
    explicit Cinematics(engine::testing::WorldOptions options = {}) : world(std::move(options)) {}
    void SetUp() override {
        registerFrameworkTypes();
        registerCinematicsTypes();
        sound = &audio::install(world.engine(), std::make_unique<audio::NullAudioBackend>());
        ui::install(world.engine());
        engine::GameObject& output = world.create("Main Camera");
        outputCamera = &output.addComponent<render::Camera>();
        core = &output.addComponent<vcam::CameraCore>();
    }
    audio::NullAudioBackend& backend() { return *sound->backendAs<audio::NullAudioBackend>(); }
    ui::Text& makeText(const std::string& name) { return world.createWith<ui::Text>(name); }
    engine::GameObject& makeObject(const std::string& name, bool active = true) {
        engine::GameObject& o = world.create(name);
        o.setActive(active);
        return o;
    }
    vcam::VirtualCamera& makeCamera(const std::string& name, engine::Vector3 at, bool active = true) {
        engine::GameObject& o = world.create(name);
        o.setActive(false);
        o.transform().setPosition(at);
        auto& camera = o.addComponent<vcam::VirtualCamera>();
        o.setActive(active);
        return camera;
    }
    engine::Vector3 view() const { return outputCamera->transform().position(); }
    // Steps until `done` holds or `seconds` of game time have passed; whether it held.
    template <class F> bool stepUntil(F done, float seconds) {
        for (float t = 0; t < seconds; t += 1.0f / 60.0f) {
            if (done()) return true;
            world.step();
        }
        return done();
    }

    engine::testing::World world;
    audio::AudioSystem* sound = nullptr;
    render::Camera* outputCamera = nullptr;
    vcam::CameraCore* core = nullptr;
};

} // namespace cinetest
