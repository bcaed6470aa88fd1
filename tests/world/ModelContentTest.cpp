// The riders' and horses' models from content: every part their controllers' clips key is there,
// and the controllers' parameters move the parts the way a player would see it.

#include "platform/anim/AnimationController.h"
#include "platform/anim/RegisterAnimTypes.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/testing/World.h"
#include "platform/physics/RegisterPhysicsTypes.h"
#include "platform/render/RegisterRenderTypes.h"
#include "platform/terrain/RegisterTerrainTypes.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>

namespace {

// Each test loads one model at a time into the world and reads the pose of its parts by path,
// relative to the root object.
class ModelContent : public ::testing::Test {
protected:
    ModelContent() {
        render::registerRenderTypes();
        anim::registerAnimTypes();
        physics::registerPhysicsTypes();
        terrain::registerTerrainTypes();
    }

    engine::GameObject& load(const std::string& model) {
        std::string errors;
        // The object is named Model whichever template it comes from, so the same part paths work
        // for every model of a kind.
        const std::string scene =
            R"({ "format": 1, "objects": [ { "template": ")" + model + R"(", "name": "Model" } ] })";
        EXPECT_TRUE(world.loadScene(scene, &errors)) << errors;
        engine::GameObject* root = world.scene().find("Model");
        EXPECT_NE(root, nullptr);
        return *root;
    }

    float pitchOf(const std::string& path) {
        engine::GameObject* part = world.scene().find("Model/" + path);
        EXPECT_NE(part, nullptr) << path;
        // A missing part has already failed the test; returning 0 lets the remaining checks run.
        // The fatal ASSERT macros cannot be used in a function that returns a value.
        if (!part) return 0;
        // Between -180 and 180 degrees.
        const float x = part->transform().localEulerAngles().x;
        // An angle of 350 becomes -10, so small swings either side of straight compare as small
        // numbers and a difference between two legs does not jump by 360.
        return x > 180 ? x - 360 : x;
    }

    engine::testing::World world;
};

TEST_F(ModelContent, RidersWalkOnTheirInputAndSitAstrideWhenRiding) {
    for (const char* model : {"CowboyModel", "RangerModel", "BanditModel"}) {
        SCOPED_TRACE(model);
        // Each model starts in a fresh world, so the path lookup cannot find the model of the
        // previous round.
        world.restart();
        auto& root = load(model);
        auto* controller = root.getComponent<anim::AnimationController>();
        ASSERT_NE(controller, nullptr);
        world.steps(30, 1.0f / 60.0f);
        EXPECT_EQ(world.log().count(engine::LogLevel::Warning), 0);
        // Standing: the legs hang straight.
        EXPECT_NEAR(pitchOf("Hips/LegL"), 0, 1);
        // Running: the legs swing, one forward while the other goes back.
        controller->setFloat("InputMagnitude", 1);
        float widest = 0;
        for (int i = 0; i < 60; ++i) {
            world.step(1.0f / 60.0f);
            // The legs pass each other during a stride, when the difference is near 0, so the peak
            // over one second is kept. The absolute value lets either leg lead.
            widest = std::max(widest, std::abs(pitchOf("Hips/LegL") - pitchOf("Hips/LegR")));
        }
        EXPECT_GT(widest, 40);
        // In the saddle: both thighs forward.
        controller->setBool("IsRiding", true);
        world.steps(40, 1.0f / 60.0f);
        EXPECT_LT(pitchOf("Hips/LegL"), -50);
        EXPECT_LT(pitchOf("Hips/LegR"), -50);
    }
}

TEST_F(ModelContent, HorsesStandStillAndGallopOnTheirSpeed) {
    for (const char* model : {"BayHorseModel", "GreyHorseModel", "BlackHorseModel", "PalominoHorseModel"}) {
        SCOPED_TRACE(model);
        world.restart();
        auto& root = load(model);
        auto* controller = root.getComponent<anim::AnimationController>();
        ASSERT_NE(controller, nullptr);
        world.steps(30, 1.0f / 60.0f);
        EXPECT_EQ(world.log().count(engine::LogLevel::Warning), 0);
        EXPECT_NEAR(pitchOf("Body/FrontL"), 0, 1);
        controller->setFloat("Speed", 9);
        float widest = 0;
        for (int i = 0; i < 60; ++i) {
            world.step(1.0f / 60.0f);
            // Compares a front leg with a back leg on the same side, where the riders' test
            // compares left with right.
            widest = std::max(widest, std::abs(pitchOf("Body/FrontL") - pitchOf("Body/BackL")));
        }
        EXPECT_GT(widest, 40);
    }
}

} // namespace
