#pragma once

#include "platform/anim/AnimationController.h"
#include "platform/anim/AnimationLibrary.h"
#include "platform/anim/AnimationSystem.h"
#include "platform/anim/ClipPlayer.h"
#include "platform/anim/RegisterAnimTypes.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/testing/World.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

// A test world with the animation system and a small model: Model / Body / ArmL, and Model / Leg.
class AnimTest : public ::testing::Test {
protected:
    AnimTest() : system(anim::install(w.engine())) {
        anim::registerAnimTypes();
        model = &w.create("Model");
        body = &w.create("Body", model);
        arm = &w.create("ArmL", body);
        leg = &w.create("Leg", model);
        arm->transform().setLocalPosition({0.5f, 0, 0});
    }

    anim::AnimationLibrary& library() { return system.library(); }

    // A clip that holds `part`'s local position at `value` (two equal keys), `length` seconds long.
    std::shared_ptr<anim::AnimationClip> holdClip(const std::string& name, const std::string& part,
                                                  engine::Vector3 value, float length = 1, bool loop = true) {
        auto clip = std::make_shared<anim::AnimationClip>(name);
        clip->position(part, {{0, value}, {length, value}}).setLoop(loop);
        clip->finish();
        library().addClip(clip);
        return clip;
    }

    // A controller from JSON text; fails the test with the errors when it does not load.
    std::shared_ptr<const anim::ControllerAsset> controller(const std::string& name,
                                                            const std::string& json) {
        std::string error;
        auto asset = library().addController(name, json, error);
        EXPECT_TRUE(asset) << error;
        return asset;
    }

    // The problems of a controller that should not load.
    std::string controllerErrors(const std::string& json) {
        std::string error;
        auto asset = library().addController("Broken", json, error);
        EXPECT_FALSE(asset);
        return error;
    }

    anim::AnimationController& animate(const std::string& asset) {
        auto& a = model->addComponent<anim::AnimationController>();
        EXPECT_TRUE(a.setController(asset));
        return a;
    }

    float bodyX() const { return body->transform().localPosition().x; }

    engine::testing::World w;
    anim::AnimationSystem& system;
    engine::GameObject* model = nullptr;
    engine::GameObject* body = nullptr;
    engine::GameObject* arm = nullptr;
    engine::GameObject* leg = nullptr;
};
