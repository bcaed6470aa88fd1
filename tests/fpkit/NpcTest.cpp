/*
 * Follows the outlaw from a single shot to its whole behaviour. The first tests fire the gun by
 * hand and compare the shot record with the health that was lost. The next ones let the AI run and
 * check how sight, distance and elapsed time move it between attacking, chasing, searching and
 * idling. The last ones kill it, which ends the shooting and can turn the model into a ragdoll.
 * Wherever time runs, the limits are chosen with room around the configured times.
 */
#include "NpcFixture.h"

#include "platform/physics/HingeJoint.h"
#include "platform/physics/Rigidbody.h"

#include <string>
#include <vector>

namespace {

using fpkit::NpcState;

TEST_F(NpcTest, AShotDealsTheTaggedDamageToTheTargetToDamageWhateverItHit) {
    struct Case {
        const char* tag;
        int expected;
    };
    for (const Case& c : {Case{"Player", 10}, Case{"Action", 10}, Case{"Enemy", 30}, Case{"Untagged", 0}}) {
        playerHealth->ResetHealth();
        // The wall stands halfway between the two, so the shot strikes it and not the player. Its
        // tag alone picks the damage, yet the player pays: "Enemy" leaves 100 - 30 = 70.
        auto& struck = wall({0, 1, -6}, {3, 3, 0.5f});
        struck.setTag(c.tag);
        gun->setAimPoint({0, 1.1f, 0});
        gun->Shoot();
        EXPECT_EQ(gun->lastShot().collider, struck.getComponent<physics::Collider>()) << c.tag;
        EXPECT_EQ(playerHealth->currentHealth, 100 - c.expected) << c.tag;
        EXPECT_EQ(gun->lastShot().recordDamage, c.expected) << c.tag;
        if (c.expected > 0) {
            EXPECT_EQ(playerHealth->lastDamage().sender.get(), &outlaw->transform())
                << "the NPC is the sender";
            EXPECT_TRUE(world.log().contains("Player")) << "the target's name goes to the log";
        }
        // The wall has to be gone, and the physics told so, before the next round. Otherwise the
        // next shot could strike this one with its old tag.
        engine::destroyImmediate(&struck);
        world.step(0.02f);
    }
}

TEST_F(NpcTest, TheRayTakesTheFirstColliderThatIsNotPartOfTheNpc) {
    // A hat on the outlaw's own head, right in front of the muzzle.
    auto& hat = world.create("Hat", outlaw);
    // The hat has its own collider and lies in the line of fire. It is skipped because it belongs
    // to the shooter's hierarchy, so the shot reaches the player and costs 10.
    hat.transform().setLocalPosition({0, 1.4f, 0.8f});
    hat.addComponent<physics::BoxCollider>().size = {0.6f, 0.6f, 0.6f};
    world.step(0.02f);
    gun->setAimPoint({0, 1.1f, 0});
    gun->Shoot();
    EXPECT_EQ(gun->lastShot().collider, player->getComponent<physics::Collider>());
    EXPECT_EQ(playerHealth->currentHealth, 90);
}

TEST_F(NpcTest, TheKitsOwnReceiversTakeTheDrawnDamageAndBodiesArePushed) {
    auto& other = world.create("Other");
    other.transform().setPosition({0, 0, -6});
    other.addComponent<physics::CapsuleCollider>().center = {0, 0.9f, 0};
    auto& otherHp = other.addComponent<fpkit::CharacterDamage>();
    world.step(0.02f);
    // The drawn damage lies between one and two times the base, here 10 to 20. Being random, it is
    // compared with the recorded value, and 200 further draws test the limits.
    gun->baseDamage = 10;
    gun->setAimPoint({0, 1.1f, 0});
    gun->Shoot();
    EXPECT_GE(gun->lastShot().drawnDamage, 10.0f);
    EXPECT_LE(gun->lastShot().drawnDamage, 20.0f);
    EXPECT_FLOAT_EQ(otherHp.hitPoints, 100 - gun->lastShot().drawnDamage);
    for (int i = 0; i < 200; ++i) {
        const float d = gun->drawDamage();
        ASSERT_GE(d, 10.0f);
        ASSERT_LE(d, 20.0f);
    }

    auto& crate = world.create("Crate");
    crate.transform().setPosition({0, 1.1f, -6});
    crate.addComponent<physics::BoxCollider>();
    auto& body = crate.addComponent<physics::Rigidbody>();
    body.useGravity = false;
    // The crate is placed in the same spot as this receiver, which would otherwise take the shot.
    otherHp.gameObject().setActive(false);
    world.step(0.02f);
    gun->impactForce = 5;
    gun->Shoot();
    world.step(0.02f);
    // The outlaw shoots from z = -12 towards the origin, so a push along the shot gives a positive
    // z velocity.
    EXPECT_GT(body.velocity().z, 1.0f) << "pushed along the shot";
}

TEST_F(NpcTest, AWallBlocksSightUnlessTheNpcIsAnEnemyShooter) {
    EXPECT_TRUE(ai->canSeeTarget());
    wall({0, 1, -6}, {6, 4, 0.5f});
    EXPECT_TRUE(ai->sightBlocked());
    EXPECT_FALSE(ai->canSeeTarget());
    // The flag lifts only the cover check. With a sight range of 5 the target at 12 m is out of
    // reach again.
    ai->isEnemyShooter = true;
    EXPECT_TRUE(ai->canSeeTarget()) << "an enemy shooter keeps its target through cover";
    // The kit's range check still holds.
    ai->sightRange = 5;
    EXPECT_FALSE(ai->canSeeTarget());
}

TEST_F(NpcTest, ATargetBehindTheNpcIsSeenOnlyUpClose) {
    // Turned half round, the outlaw has the player at its back. At 12 m that hides the player, at
    // 3 m it no longer does.
    outlaw->transform().setRotation(engine::math::euler(0, 180, 0));
    EXPECT_FALSE(ai->canSeeTarget());
    outlaw->transform().setPosition({0, 0, -3});
    world.step(0.02f);
    EXPECT_TRUE(ai->canSeeTarget()) << "within the close range it senses the target";
}

TEST_F(NpcTest, InRangeAndInSightItStopsAndShootsInBursts) {
    gun->burstSize = 3;
    gun->fireRate = 10;
    gun->burstPause = 1;
    // Extra shots would lengthen bursts at random and make the count below unpredictable.
    gun->extraShotChance = 0;
    world.runFor(0.5f);
    EXPECT_EQ(ai->state(), NpcState::Attacking);
    EXPECT_TRUE(gun->firing());
    EXPECT_TRUE(agent->isStopped());
    world.runFor(2.6f);
    // After the first look and the raise of the gun: bursts of 3 shots, 0.1 s apart, a second between.
    EXPECT_GE(gun->shotsFired(), 6);
    EXPECT_LE(gun->shotsFired(), 9);
    EXPECT_LT(playerHealth->currentHealth, 100);
}

TEST_F(NpcTest, OutOfRangeItChasesOverTheNavigationMesh) {
    // The player is 12 m away, so the outlaw has to cover about 8 m before it may attack. After 2
    // s it must be on its way, after 6 s in range.
    ai->attackRange = 4;
    const float before =
        engine::math::distance(outlaw->transform().position(), player->transform().position());
    world.runFor(2);
    EXPECT_EQ(ai->state(), NpcState::Chasing);
    const float after =
        engine::math::distance(outlaw->transform().position(), player->transform().position());
    EXPECT_LT(after, before - 3);
    world.runFor(4);
    EXPECT_EQ(ai->state(), NpcState::Attacking);
}

TEST_F(NpcTest, ALostTargetIsSearchedForAndThenGivenUp) {
    ai->loseTargetTime = 1;
    ai->searchTime = 2;
    world.runFor(0.5f);
    ASSERT_EQ(ai->state(), NpcState::Attacking);
    wall({0, 1, -8}, {8, 6, 0.5f});
    // 0.5 s without sight is less than loseTargetTime, so the outlaw still chases but has stopped
    // firing.
    world.runFor(0.5f);
    EXPECT_EQ(ai->state(), NpcState::Chasing) << "it goes after the target where it was last seen";
    EXPECT_FALSE(gun->firing());
    // Where it was last seen it does not turn up again.
    player->setActive(false);
    // Now about 1.5 s without sight, past the 1 s limit, so the search begins. The 2.5 s after it
    // outlast the 2 s search time.
    world.runFor(1);
    EXPECT_EQ(ai->state(), NpcState::Searching);
    world.runFor(2.5f);
    EXPECT_EQ(ai->state(), NpcState::Idle);
}

TEST_F(NpcTest, AssignAITargetMakesThePlacementsObjectTheTarget) {
    auto& decoy = world.create("Decoy");
    ai->AssignAITarget(&decoy.transform());
    EXPECT_EQ(ai->target.get(), &decoy);
    // Null is a valid argument and clears the target, after which the outlaw has nothing to attack
    // and goes idle.
    ai->AssignAITarget(nullptr);
    EXPECT_FALSE(ai->target);
    world.runFor(0.5f);
    EXPECT_EQ(ai->state(), NpcState::Idle);
}

TEST_F(NpcTest, WithNoTargetATaggedNpcTakesTheActivePlayerAsTargetAndTargetToDamage) {
    // Both references are cleared, because the lookup by tag has to fill in both.
    ai->target.reset();
    ai->targetToDamage.reset();
    ai->targetTag = "Player";
    auto& benched = world.create("BenchedPlayer");
    benched.setTag("Player");
    benched.setActive(false);
    world.runFor(0.1f);
    EXPECT_EQ(ai->target.get(), player) << "the inactive one is passed over";
    EXPECT_EQ(ai->targetToDamage.get(), player);
    // The outlaw goes on to attack, so the target it found serves like one assigned by hand.
    world.runFor(1.5f);
    EXPECT_EQ(ai->state(), NpcState::Attacking);
}

TEST_F(NpcTest, OnDieIsRaisedOnceBeforeTheDeathHandling) {
    std::vector<std::string> seen;
    // The listener writes down the AI's state at the moment of the call, which is how the test
    // sees that the event comes before the death handling.
    hitPoints->onDie.addListener([&] {
        seen.push_back(std::string("onDie, ai ") + (ai->state() == NpcState::Dead ? "dead" : "alive"));
    });
    hitPoints->hitPoints = 30;
    world.runFor(0.5f);
    // 30 - 20 leaves 10 hit points and no event. The record of 15 below is the fatal one, and the
    // two hits after it must not raise the event again, whichever way they arrive.
    hitPoints->Damage(20);
    EXPECT_TRUE(seen.empty());
    EXPECT_EQ(ai->state(), NpcState::Attacking);
    character::Damage record;
    record.damageValue = 15;
    character::applyDamage(outlaw, record); // the player's shots arrive as damage records
    hitPoints->Damage(50);
    hitPoints->TakeDamage(record);
    EXPECT_EQ(seen, (std::vector<std::string>{"onDie, ai alive"}));
    EXPECT_TRUE(hitPoints->isDead());
    EXPECT_EQ(ai->state(), NpcState::Dead);
    EXPECT_FALSE(gun->firing());
    const int shots = gun->shotsFired();
    world.runFor(2);
    EXPECT_EQ(gun->shotsFired(), shots) << "the dead do not shoot";
}

TEST_F(NpcTest, ARagdollDeathTurnsTheModelsPartsIntoJointedBodies) {
    auto& model = world.create("Model", outlaw);
    // Parts are plain scaled objects without colliders or bodies. Whatever physics they have at
    // the end was added by the death.
    auto part = [&](const char* name, engine::Vector3 at, engine::Vector3 scale) {
        auto& p = world.create(name, &model);
        p.transform().setLocalPosition(at);
        p.transform().setLocalScale(scale);
        return &p;
    };
    auto* torso = part("Torso", {0, 1.2f, 0}, {0.5f, 0.7f, 0.3f});
    auto* leg = part("Leg", {0.12f, 0.45f, 0}, {0.18f, 0.8f, 0.18f});
    hitPoints->useRagdoll = true;
    hitPoints->ragdollRoot = &model.transform();
    // Far more than the hit points, so a single call is fatal.
    hitPoints->Damage(500);
    world.runFor(1, 0.02f);
    EXPECT_NE(torso->getComponent<physics::Rigidbody>(), nullptr);
    EXPECT_NE(leg->getComponent<physics::HingeJoint>(), nullptr);
    // The living character's capsule and agent are switched off, so that they neither collide with
    // the falling parts nor go on steering the outlaw.
    EXPECT_FALSE(outlaw->getComponent<physics::CapsuleCollider>()->enabled());
    EXPECT_FALSE(agent->enabled());
    // The torso starts at 1.2 m, so a height below 1.0 m after one second shows that it really
    // fell.
    EXPECT_LT(torso->transform().position().y, 1.0f) << "the body falls";
}

} // namespace
