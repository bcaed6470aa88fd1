// Lock-on: the enemy's lock holder and its sensor, the player's mirror of the camera's lock with the
// shoot button, and the horse that turns to the lock.

#include "ActorsFixture.h"
#include "actors/HorseLockOnTarget.h"
#include "actors/LockOnTarget.h"
#include "actors/PlayerLockOnTarget.h"
#include "actors/vEnemyLockSensor.h"
#include "platform/packages/character/ShooterManager.h"
#include "platform/packages/character/ThirdPersonCamera.h"
#include "platform/physics/CapsuleCollider.h"
#include "platform/physics/Rigidbody.h"
#include "platform/physics/SphereCollider.h"
#include "shooter/vThirdPersonHorseController.h"

namespace {

class LockOn : public ActorsTest {
protected:
    character::ThirdPersonCamera& camera() {
        if (!camera_) camera_ = &world.createWith<character::ThirdPersonCamera>("Main Camera");
        return *camera_;
    }
    void physicsStep() { world.step(0.02f); }

    character::ThirdPersonCamera* camera_ = nullptr;
};

// Strictly nearer than the distance locks (or turns the horse); exactly at it does not, and the
// player's lock is dropped only when strictly farther.
TEST_F(LockOn, DistanceExactlyEqualNeitherLocksNorTurnsNorDrops) {
    struct Case {
        float distance;
        bool enemyLocks;
        bool horseTurns;
        bool playerKeeps;
    };
    for (const Case c :
         {Case{9.5f, true, true, true}, Case{10, false, false, true}, Case{10.5f, false, false, false}}) {
        auto& enemy = at("Enemy", {0, 0, 0});
        auto& holder = enemy.addComponent<LockOnTarget>();
        auto& target = at("Target", {c.distance, 0, 0});
        holder.targetToLock = &target.transform();
        holder.LockOnDistance = 10;

        auto& horse = at("Horse", {0, 0, 0});
        auto& turn = horse.addComponent<HorseLockOnTarget>();
        turn.LockOnDistance = 10;

        auto& player = at("Player", {0, 0, 0});
        auto& shooter = player.addComponent<character::ShooterManager>();
        shooter.alwaysAiming = true;
        auto& mirror = player.addComponent<PlayerLockOnTarget>();
        mirror.LockOnDistance = 10;

        camera().lockTarget = &target.transform();
        physicsStep();
        physicsStep();
        EXPECT_EQ(holder.currentTarget.get() != nullptr, c.enemyLocks) << c.distance;
        const bool turned = glm::dot(horse.transform().forward(), engine::Vector3(1, 0, 0)) > 0.99f;
        EXPECT_EQ(turned, c.horseTurns) << c.distance;
        EXPECT_EQ(camera().lockTarget.get() != nullptr, c.playerKeeps) << c.distance;

        for (auto* o : {&enemy, &target, &horse, &player})
            engine::destroyImmediate(o);
    }
}

TEST_F(LockOn, AZeroDistanceNeverLocksTheFixedTarget) {
    auto& holder = at("Enemy", {0, 0, 0}).addComponent<LockOnTarget>();
    holder.targetToLock = &at("Target", {0.1f, 0, 0}).transform();
    for (int i = 0; i < 3; ++i) {
        physicsStep();
        EXPECT_FALSE(holder.currentTarget);
    }
}

// The sensor hands over the player when it enters (and only a collider tagged "Player"); leaving
// changes nothing; a fixed target overrides the sensed one at the next physics step.
TEST_F(LockOn, TheSensorLocksThePlayerAndAFixedTargetOverridesIt) {
    auto& enemy = at("Enemy", {0, 0, 0});
    auto& holder = enemy.addComponent<LockOnTarget>();
    auto& sensorObject = at("Sensor", {0, 0, 0});
    sensorObject.addComponent<physics::SphereCollider>().radius = 5;
    sensorObject.addComponent<physics::Rigidbody>();
    sensorObject.addComponent<vEnemyLockSensor>().lockOnTarget = &holder;

    auto& stranger = at("Stranger", {0, 0, 20});
    stranger.setTag("Enemy");
    stranger.addComponent<physics::CapsuleCollider>();
    stranger.addComponent<physics::Rigidbody>().isKinematic = true;
    auto& player = at("Player", {0, 0, 20});
    player.setTag("Player");
    player.addComponent<physics::CapsuleCollider>();
    player.addComponent<physics::Rigidbody>().isKinematic = true;
    physicsStep();

    stranger.transform().setPosition({1, 0, 0});
    physicsStep();
    physicsStep();
    EXPECT_FALSE(holder.currentTarget) << "only the player is sensed";

    player.transform().setPosition({0, 0, 1});
    physicsStep();
    physicsStep();
    ASSERT_EQ(holder.currentTarget.get(), &player.transform());

    player.transform().setPosition({0, 0, 40});
    physicsStep();
    physicsStep();
    EXPECT_EQ(holder.currentTarget.get(), &player.transform()) << "leaving the sphere keeps the lock";

    auto& post = at("Post", {3, 0, 0});
    holder.targetToLock = &post.transform();
    holder.LockOnDistance = 2;
    physicsStep();
    EXPECT_FALSE(holder.currentTarget) << "the fixed target decides, here: out of range";
    holder.LockOnDistance = 5;
    physicsStep();
    EXPECT_EQ(holder.currentTarget.get(), &post.transform());
}

// Each pass removes at most one failing entry and leaves the order alone on that call; a pass with
// nothing to remove sorts by distance.
TEST_F(LockOn, SortTargetsPrunesOneEntryPerCall) {
    auto& holder = at("Enemy", {0, 0, 0}).addComponent<LockOnTarget>();
    auto& far = at("Far", {30, 0, 0});
    auto& goneA = at("GoneA", {1, 0, 0});
    auto& hidden = at("Hidden", {2, 0, 0});
    auto& near = at("Near", {5, 0, 0});
    holder.targetsList = {&far.transform(), &goneA.transform(), &hidden.transform(), &near.transform()};
    engine::destroyImmediate(&goneA);
    hidden.setActive(false);

    EXPECT_EQ(holder.GetTargetTransform(), &far.transform()) << "pruned the missing one, not sorted";
    EXPECT_EQ(holder.targetsList.size(), 3u);
    EXPECT_EQ(holder.GetTargetTransform(), &far.transform()) << "pruned the inactive one, not sorted";
    EXPECT_EQ(holder.targetsList.size(), 2u);
    EXPECT_EQ(holder.GetTargetTransform(), &near.transform()) << "nothing fails: sorted";
    EXPECT_EQ(holder.targetsList.size(), 2u);

    auto& empty = at("Lonely", {0, 0, 0}).addComponent<LockOnTarget>();
    EXPECT_EQ(empty.GetTargetTransform(), nullptr);
}

// With a current target, every entry is judged by that target: a target that is not the player's
// controller fails each entry, one per call. Without one, only missing and inactive entries fail.
TEST_F(LockOn, SortTargetsJudgesEntriesByTheCurrentTarget) {
    auto& holder = at("Enemy", {0, 0, 0}).addComponent<LockOnTarget>();
    auto& a = at("A", {8, 0, 0});
    auto& b = at("B", {4, 0, 0});
    holder.targetsList = {&a.transform(), &b.transform()};
    holder.SortTargets();
    EXPECT_EQ(holder.targetsList.front().get(), &b.transform()) << "no current target: sorted";

    auto& post = at("Post", {1, 0, 0});
    holder.ChangeTarget(&post.transform());
    holder.SortTargets();
    EXPECT_EQ(holder.targetsList.size(), 1u) << "a current target that is not the player fails an entry";

    auto& player = at("Player", {1, 0, 0});
    player.addComponent<vThirdPersonHorseController>();
    holder.ChangeTarget(&player.transform());
    holder.SortTargets();
    EXPECT_EQ(holder.targetsList.size(), 1u);
}

TEST_F(LockOn, AddNewTargetListsDuplicatesAndTakesTheFirstAsCurrent) {
    auto& holder = at("Enemy", {0, 0, 0}).addComponent<LockOnTarget>();
    auto& t = at("T", {1, 0, 0});
    holder.AddNewTarget(&t.transform());
    holder.AddNewTarget(&t.transform());
    EXPECT_EQ(holder.targetsList.size(), 2u);
    EXPECT_EQ(holder.currentTarget.get(), &t.transform());

    holder.SetTarget();
    const bool before = holder.LockTarget;
    holder.ToggleTargetLock();
    EXPECT_EQ(holder.LockTarget, before) << "no current target: the toggle does nothing";
}

// The shoot button shows exactly while the camera holds a lock; a far lock stays while not always
// aiming and goes at the next physics step once always aiming is on.
TEST_F(LockOn, TheShootButtonShowsExactlyWhileLocked) {
    auto& player = at("Player", {0, 0, 0});
    auto& shooter = player.addComponent<character::ShooterManager>();
    auto& mirror = player.addComponent<PlayerLockOnTarget>();
    mirror.LockOnDistance = 10;
    auto& button = at("ShootButton", {0, 0, 0});
    mirror.shootingButton = &button;
    auto& far = at("Outlaw", {0, 0, 30});

    physicsStep();
    EXPECT_FALSE(button.activeSelf());
    camera().lockTarget = &far.transform();
    physicsStep();
    EXPECT_TRUE(button.activeSelf());
    EXPECT_EQ(mirror.targetToLock.get(), &far.transform());
    physicsStep();
    EXPECT_TRUE(camera().lockTarget) << "not always aiming: the far lock stays";

    shooter.alwaysAiming = true;
    physicsStep();
    EXPECT_FALSE(camera().lockTarget);
    physicsStep();
    EXPECT_FALSE(button.activeSelf());
    EXPECT_FALSE(mirror.targetToLock);
}

} // namespace
