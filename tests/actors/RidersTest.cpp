// The player's single-instance controller beside the enemies' copies, the enemy shooter's
// physics-step parameters, and mounting and dismounting with the camera states that go with them.

#include "ActorsFixture.h"
#include "platform/packages/character/ShooterManager.h"
#include "platform/packages/character/ShooterMeleeInput.h"
#include "platform/packages/character/ShooterWeapon.h"
#include "platform/packages/character/ThirdPersonCamera.h"
#include "platform/packages/character/ThirdPersonController.h"
#include "platform/packages/horse/Animal.h"
#include "platform/packages/horse/Rider.h"
#include "platform/packages/horse/RiderLink.h"
#include "shooter/vEnemyShooterMeleeInput.h"
#include "shooter/vThirdPersonEnemyHorseController.h"
#include "shooter/vThirdPersonHorseController.h"

namespace {

using Riders = ActorsTest;

// Ten enemies each keep their object, named with " Instance"; the player keeps the one registry
// place, and a second player controller is refused with a warning and left standing.
TEST_F(Riders, EnemiesNeverTakeThePlayersPlaceAndASecondPlayerIsRefused) {
    std::vector<engine::GameObject*> enemies;
    for (int i = 0; i < 10; ++i) {
        auto& enemy = at("Outlaw" + std::to_string(i), {float(i), 0, 5});
        enemy.addComponent<vThirdPersonEnemyHorseController>();
        enemies.push_back(&enemy);
    }
    auto& player = at("Cowboy", {0, 0, 0});
    auto& controller = player.addComponent<vThirdPersonHorseController>();
    auto& second = at("Ranger", {2, 0, 0});
    auto& refused = second.addComponent<vThirdPersonHorseController>();
    world.steps(2);

    for (int i = 0; i < 10; ++i)
        EXPECT_EQ(enemies[static_cast<std::size_t>(i)]->name(), "Outlaw" + std::to_string(i) + " Instance");
    EXPECT_EQ(character::ThirdPersonController::instance().get(), &controller);
    EXPECT_EQ(player.name(), "Cowboy Instance");
    EXPECT_EQ(second.name(), "Ranger");
    EXPECT_FALSE(refused.enabled());
    EXPECT_EQ(world.log().count(engine::LogLevel::Warning), 1);
    EXPECT_FALSE(vThirdPersonEnemyHorseController::instance);
}

// The enemy shooter writes its animation parameters in physics steps only: holding a firearm
// without aiming, the "OnlyArms" layer rises toward 1 and "IsAiming" stays false; with the game
// paused (no physics steps) nothing moves.
TEST_F(Riders, EnemyShooterParametersChangeOnlyAtPhysicsSteps) {
    auto& enemy = at("Outlaw", {0, 0, 0});
    enemy.setActive(false);
    auto& controller = enemy.addComponent<vThirdPersonEnemyHorseController>();
    auto& gun = at("Gun", {0, 1, 0}, &enemy).addComponent<character::ShooterWeapon>();
    enemy.addComponent<character::ShooterManager>().weapon = &gun;
    enemy.addComponent<vEnemyShooterMeleeInput>();
    enemy.setActive(true);

    world.runFor(1.5f, 0.02f);
    const float weight = controller.animator().layerWeight("OnlyArms");
    EXPECT_GT(weight, 0.9f);
    EXPECT_FALSE(controller.animator().getBool("IsAiming"));

    world.time().setTimeScale(0);
    const float paused = controller.animator().layerWeight("OnlyArms");
    world.steps(20, 0.02f);
    EXPECT_EQ(controller.animator().layerWeight("OnlyArms"), paused);
    world.time().setTimeScale(1);
}

// Mounting puts the rider under the horse's mount point with the "ride" camera state, dismounting
// sets him on the ground beside the horse with "Default".
TEST_F(Riders, MountingAndDismountingPutTheRiderOnAndOffWithTheCameraState) {
    auto& cameraObject = at("Main Camera", {0, 2, -5});
    auto& camera = cameraObject.addComponent<character::ThirdPersonCamera>();
    camera.states = {{"Default"}, {"ride"}};

    auto& horseObject = at("Horse", {2, 0, 0});
    horseObject.setActive(false);
    auto& animal = horseObject.addComponent<horse::Animal>();
    auto& seat = at("MountPoint", {2, 0.8f, 0}, &horseObject);
    animal.mountPoint = &seat.transform();
    horseObject.setActive(true);

    auto& player = at("Cowboy", {0, 0, 0});
    player.setActive(false);
    auto& controller = player.addComponent<vThirdPersonHorseController>();
    auto& rider = player.addComponent<horse::Rider>();
    rider.mountDuration = 0.5f;
    auto& link = player.addComponent<horse::RiderLink>();
    link.mountCameraState = "ride";
    player.setActive(true);
    world.steps(2);
    ASSERT_EQ(rider.mountInReach(), &animal);

    rider.Mount();
    EXPECT_EQ(camera.currentStateName, "ride");
    EXPECT_TRUE(controller.isRiding);
    world.runFor(0.7f);
    EXPECT_TRUE(rider.isRiding());
    EXPECT_EQ(player.transform().parent(), &seat.transform());
    EXPECT_NEAR(glm::length(player.transform().position() - seat.transform().position()), 0, 1e-3);

    rider.Dismount();
    EXPECT_FALSE(rider.isRiding());
    EXPECT_FALSE(controller.isRiding);
    EXPECT_EQ(player.transform().parent(), nullptr);
    EXPECT_EQ(camera.currentStateName, "Default");
    EXPECT_NEAR(glm::length(player.transform().position() - horseObject.transform().position()), 1.3f, 1e-3);
}

} // namespace

namespace {

// The shot that empties the revolver starts the reload, and a press on the empty gun does not
// restart it: the clip refills from the reserve after the reload time.
TEST_F(Riders, AnEmptiedGunReloadsByItself) {
    auto& player = at("Cowboy", {0, 0, 0});
    player.setActive(false);
    player.addComponent<vThirdPersonHorseController>();
    auto& gun = at("Gun", {0, 1.4f, 0.3f}, &player).addComponent<character::ShooterWeapon>();
    gun.clipSize = 6;
    gun.ammo = 1;
    gun.reserveAmmo = 12;
    gun.fireRate = 3;
    gun.reloadTime = 1.0f;
    player.addComponent<character::ShooterManager>().weapon = &gun;
    player.addComponent<character::ShooterMeleeInput>();
    player.setActive(true);
    world.steps(2);

    auto press = [&] {
        world.input().setButton("Fire1", true);
        world.steps(2);
        world.input().setButton("Fire1", false);
        world.steps(2);
    };
    press();
    EXPECT_EQ(gun.ammo, 0);
    EXPECT_TRUE(gun.isReloading());
    world.runFor(0.5f);
    press();
    EXPECT_TRUE(gun.isReloading());
    world.runFor(0.5f);
    EXPECT_EQ(gun.ammo, 6);
    EXPECT_EQ(gun.reserveAmmo, 6);
}

} // namespace
