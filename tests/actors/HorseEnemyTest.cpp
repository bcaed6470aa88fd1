// Mounted outlaws: the rider's shooting cadence and what a shot does, its death, and the horse that
// waits for the march or rides off by itself.

#include "ActorsFixture.h"
#include "actors/HorseEnemyController.h"
#include "actors/HorseEnemyHealthHandler.h"
#include "actors/HorseEnemyShooting.h"
#include "actors/LockOnTarget.h"
#include "platform/packages/horse/Animal.h"
#include "platform/packages/horse/Gun.h"
#include "platform/packages/horse/HorseAIFollower.h"
#include "platform/packages/horse/RiderCombat.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/CapsuleCollider.h"
#include "platform/physics/Rigidbody.h"
#include "shooter/vThirdPersonHorseController.h"

namespace {

class MountedOutlaw : public ActorsTest {
protected:
    MountedOutlaw() {
        player = &at("Player", {0, 0, 10});
        player->setTag("Player");
        auto& capsule = player->addComponent<physics::CapsuleCollider>();
        capsule.center = {0, 0.9f, 0};
        capsule.height = 1.8f;
        player->addComponent<physics::Rigidbody>().isKinematic = true;
        health = &player->addComponent<vThirdPersonHorseController>();
        health->maxHealth = health->currentHealth = 20;

        rider = &at("Rider", {0, 0, 0});
        lock = &rider->addComponent<LockOnTarget>();
        gun = &rider->addComponent<horse::Gun>();
        combat = &rider->addComponent<horse::EnemyRiderCombat>();
        auto& muzzle = at("Muzzle", {0, 1.2f, 0.6f}, rider);
        shooting = &rider->addComponent<HorseEnemyShooting>();
        shooting->activeWeapon = gun;
        shooting->riderCombat = combat;
        shooting->shootingPoint = &muzzle;
        handler = &rider->addComponent<HorseEnemyHealthHandler>();
        handler->riderCombat = combat;
    }

    engine::GameObject* player = nullptr;
    vThirdPersonHorseController* health = nullptr;
    engine::GameObject* rider = nullptr;
    LockOnTarget* lock = nullptr;
    horse::Gun* gun = nullptr;
    horse::EnemyRiderCombat* combat = nullptr;
    HorseEnemyShooting* shooting = nullptr;
    HorseEnemyHealthHandler* handler = nullptr;
};

TEST_F(MountedOutlaw, ARiderThatNeverSensedThePlayerNeverFires) {
    world.runFor(12, 0.02f);
    EXPECT_EQ(gun->projectilesFired(), 0);
    EXPECT_EQ(health->currentHealth, 20);
}

// The first shot comes 5 s after the start, then every `shootingRate` as it was read at the start;
// each shot that reaches the player costs exactly 1 health, sent by the rider.
TEST_F(MountedOutlaw, FirstShotAtFiveSecondsThenAtTheRateReadOnce) {
    lock->ChangeTarget(&player->transform());
    world.step(0.02f);
    shooting->shootingRate = 0.5f;
    world.runFor(4.9f, 0.02f);
    EXPECT_EQ(gun->projectilesFired(), 0);
    world.runFor(0.2f, 0.02f);
    EXPECT_EQ(gun->projectilesFired(), 1);
    EXPECT_EQ(combat->weaponAction(), horse::RiderCombat::fireProjectile);
    world.runFor(1.8f, 0.02f);
    EXPECT_EQ(gun->projectilesFired(), 1) << "the rate changed after the start is not read";
    world.runFor(0.2f, 0.02f);
    EXPECT_EQ(gun->projectilesFired(), 2);
    EXPECT_EQ(health->currentHealth, 18);
    EXPECT_EQ(health->lastDamage().damageValue, 1);
    EXPECT_EQ(health->lastDamage().sender.get(), &rider->transform());
}

TEST_F(MountedOutlaw, AWallInFrontOfThePlayerTakesTheShotButNoDamage) {
    auto& wall = at("Wall", {0, 1, 5});
    wall.addComponent<physics::BoxCollider>().size = {6, 4, 0.3f};
    lock->ChangeTarget(&player->transform());
    world.runFor(5.1f, 0.02f);
    EXPECT_EQ(gun->projectilesFired(), 1) << "the gun's effect still plays at the wall";
    EXPECT_EQ(health->currentHealth, 20);
}

// Death: shooting cancelled, the dead flag, the death parameters; no "Shoot" runs afterwards.
TEST_F(MountedOutlaw, NoShotAfterDeath) {
    lock->ChangeTarget(&player->transform());
    world.runFor(5.1f, 0.02f);
    ASSERT_EQ(gun->projectilesFired(), 1);
    handler->OnEnemyDead(rider);
    EXPECT_TRUE(combat->isDead);
    EXPECT_FALSE(combat->enabled());
    world.runFor(8, 0.02f);
    EXPECT_EQ(gun->projectilesFired(), 1);
    EXPECT_EQ(world.log().count("Enemy Dead"), 1);
}

// A lock whose target is destroyed between the lock and the shot reads as none: no shot, no crash.
TEST_F(MountedOutlaw, ATargetDestroyedBeforeTheShotIsNoTarget) {
    auto& decoy = at("Decoy", {0, 0, 8});
    lock->ChangeTarget(&decoy.transform());
    world.runFor(4, 0.02f);
    engine::destroy(&decoy);
    world.runFor(1.5f, 0.02f);
    EXPECT_EQ(gun->projectilesFired(), 0);
    EXPECT_EQ(combat->aimTarget(), nullptr);
}

// A horse that may run starts after its own delay and ignores the march; a waiting one starts on it.
TEST_F(MountedOutlaw, HorsesThatMayRunIgnoreTheMarch) {
    auto makeHorse = [&](const char* name, bool canRun) -> horse::HorseAIFollower& {
        // Built switched off, as a scene builds it: the fields are set before it enables.
        auto& horse = at(name, {20, 0, 0});
        horse.setActive(false);
        auto& follower = horse.addComponent<horse::HorseAIFollower>();
        follower.setEnabled(false);
        horse.addComponent<horse::Animal>().setEnabled(false);
        auto& controller = horse.addComponent<HorseEnemyController>();
        controller.canRun = canRun;
        controller.timeToRun = 3;
        horse.setActive(true);
        return follower;
    };
    auto& independent = makeHorse("Independent", true);
    auto& waiting = makeHorse("Waiting", false);
    world.step(0.02f);
    EventManager::OnMarchToBattle.raise();
    EXPECT_FALSE(independent.enabled());
    EXPECT_TRUE(waiting.enabled());
    world.runFor(3.1f, 0.02f);
    EXPECT_TRUE(independent.enabled()) << "started by its own delay";
}

} // namespace
