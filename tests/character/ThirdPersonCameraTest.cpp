/*
 * Steps a world holding a third-person camera and a walking character, and checks where the camera
 * settles, how its orbit turns and which way the character moves. The fixture creates the camera
 * first and the rider after it, and the camera finds the rider without being told. Tests then set
 * axes or call the camera, advance time and read the result.
 */
#include "platform/packages/character/ThirdPersonCamera.h"
#include "platform/engine/testing/World.h"
#include "platform/packages/character/RegisterCharacterTypes.h"
#include "platform/packages/character/ThirdPersonAnimator.h"
#include "platform/packages/character/ThirdPersonInput.h"

#include <gtest/gtest.h>

namespace {

using character::ThirdPersonCamera;
using character::ThirdPersonInput;

class Camera : public ::testing::Test {
protected:
    void SetUp() override {
        character::registerCharacterTypes();
        camera = &world.createWith<ThirdPersonCamera>("Camera");
        // The default state is expected to keep a distance of 4, and Aim sets 2 while its other
        // fields keep their defaults.
        camera->states = {character::CameraState{}, character::CameraState{.Name = "Aim", .distance = 2}};
        rider = &world.create("Rider");
        rider->transform().setPosition({5, 0, 5});
        motor = &rider->addComponent<character::ThirdPersonAnimator>();
        input = &rider->addComponent<ThirdPersonInput>();
    }
    // Measures from the point the camera orbits, not from the rider's origin: with the rider at
    // (5, 0, 5) and a state height of h, that point is (5, h, 5).
    float distanceFromPivot() {
        return engine::math::distance(camera->transform().position(),
                                      rider->transform().position() +
                                          engine::Vector3(0, camera->currentState().height, 0));
    }
    engine::testing::World world;
    ThirdPersonCamera* camera = nullptr;
    engine::GameObject* rider = nullptr;
    ThirdPersonInput* input = nullptr;
    character::ThirdPersonAnimator* motor = nullptr;
};

TEST_F(Camera, FollowsTheEnabledCharacterAtTheStatesDistance) {
    EXPECT_EQ(ThirdPersonCamera::instance().get(), camera);
    EXPECT_EQ(camera->mainTarget.get(), &rider->transform());
    world.step();
    EXPECT_NEAR(distanceFromPivot(), 4.0f, 1e-3);
    EXPECT_TRUE(camera->ChangeState("Aim"));
    EXPECT_FALSE(camera->ChangeState("Nope"));
    // The refused name has left the earlier change to Aim in place.
    EXPECT_EQ(camera->currentStateName, "Aim");
    rider->transform().setPosition({20, 0, 5});
    world.runFor(2.0f);
    EXPECT_NEAR(distanceFromPivot(), 2.0f, 0.05f);
}

TEST_F(Camera, TheLockFlagHoldsTheOrbitAgainstPointerInput) {
    input->lockInput = true;
    world.input().setAxis("Mouse X", 2.0f);
    world.steps(10);
    EXPECT_EQ(camera->yaw(), 0.0f);
    camera->setLocked(false);
    world.steps(10);
    // The axis still holds 2 from before the release, and each step adds axis times sensitivity
    // with no time factor: a sensitivity of 3 would give 60 degrees.
    EXPECT_NEAR(camera->yaw(), 10 * 2.0f * camera->xMouseSensitivity, 1e-3);
    EXPECT_TRUE(world.log().contains("ThirdPersonCamera: released"));
}

TEST_F(Camera, ALockTargetTurnsTheOrbitTowardsIt) {
    engine::GameObject& enemy = world.create("Enemy");
    enemy.transform().setPosition({15, 0, 5}); // due east of the rider
    camera->SetLockTarget(&enemy.transform());
    world.step();
    // From (5, 0, 5) to (15, 0, 5) the direction is +x, which is 90 degrees when yaw is measured
    // from +z.
    EXPECT_NEAR(camera->yaw(), 90.0f, 1e-2);
    const engine::Vector3 look = camera->transform().forward();
    EXPECT_GT(look.x, 0.9f);
}

TEST_F(Camera, ASecondCameraStandsAside) {
    auto& second = world.createWith<ThirdPersonCamera>("Second");
    EXPECT_FALSE(second.enabled());
    EXPECT_EQ(ThirdPersonCamera::instance().get(), camera);
    EXPECT_TRUE(world.log().contains("already exists"));
}

TEST_F(Camera, TheCharacterWalksRelativeToTheCameraAndHandsTriggersToTheGame) {
    camera->setOrbit(90, 10); // looking east
    world.input().setAxis("Vertical", 1);
    const engine::Vector3 from = rider->transform().position();
    world.runFor(1.0f);
    const engine::Vector3 moved = rider->transform().position() - from;
    // Forward input follows the camera's yaw, so at 90 degrees one second of it covers about
    // runningSpeed units along x.
    EXPECT_NEAR(moved.x, motor->runningSpeed, 0.2f);
    EXPECT_NEAR(moved.z, 0, 0.2f);

    std::vector<std::string> entered;
    ThirdPersonInput::setTriggerHandler([&](ThirdPersonInput& who, engine::GameObject& trigger) {
        entered.push_back(who.name() + ">" + trigger.name());
    });
    input->enterTrigger(world.create("Gate"));
    // The handler is static and captures a local vector by reference, so it must be emptied before
    // the test ends. With no handler set, entering a trigger does nothing.
    ThirdPersonInput::setTriggerHandler({});
    input->enterTrigger(world.create("Ignored"));
    EXPECT_EQ(entered, std::vector<std::string>{"Rider>Gate"});
}

} // namespace
