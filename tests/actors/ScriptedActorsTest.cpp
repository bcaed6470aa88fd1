/*
 * Drives the story-bound characters through their timers and triggers: bank robbers, townspeople,
 * gorillas and the horse that answers a whistle. A test builds its actors with the fixture's
 * helpers, advances the simulated world, and reads the outcome from animator parameters, agent
 * destinations and active states. Several trigger entries are made by calling onTriggerEnter
 * directly with a tagged zone, which tests the tag rule apart from physics; one robber test goes
 * through real movement and colliders instead. The whistle test works through static references in
 * GameConstants, which it clears itself.
 */
#include "EnemyActorsFixture.h"
#include "actors/BankEnemyHandler.h"
#include "actors/Dummhy.h"
#include "actors/GorillaController.h"
#include "actors/civillian.h"
#include "framework/GameConstants.h"
#include "platform/nav/NavMeshAgent.h"
#include "platform/packages/horse/HorseAIFollower.h"
#include "platform/physics/CapsuleCollider.h"
#include "platform/physics/Rigidbody.h"

namespace {

class ScriptedActors : public EnemyActorsTest {
protected:
    // Makes a new trigger object on every call, so a loop can ask for one per tag. They all stand
    // at the origin; the tests hand the collider to the handler themselves, so the place plays no
    // part.
    engine::GameObject& zone(const std::string& tag) {
        auto& g = at("Zone", {0, 0, 0});
        g.setTag(tag);
        g.addComponent<physics::BoxCollider>().isTrigger = true;
        return g;
    }
    nav::NavMeshAgent& walker(engine::GameObject& g) { return g.addComponent<nav::NavMeshAgent>(); }
};

TEST_F(ScriptedActors, ARobberRunsAfterOneSecondAndOnlyTheMeetingPointTakesHisPlace) {
    auto& robber = at("Robber", {-10, 0, 0});
    auto& a = animator(robber);
    auto& agent = walker(robber);
    auto& handler = robber.addComponent<BankEnemyHandler>();
    auto& meeting = at("MeetingPoint", {12, 0, 5});
    handler.destinationPoint = &meeting.transform();
    auto& fighter = at("Fighter", {12, 0, 5});
    fighter.setActive(false);
    handler.enemyToActive = &fighter;

    // The delay is bracketed from both sides: still standing at 0.9 s, running by 1.1 s, which
    // leaves room for frame rounding around the one second.
    world.runFor(0.9f);
    EXPECT_FALSE(a.getBool("Run"));
    world.runFor(0.2f);
    EXPECT_TRUE(a.getBool("Run"));
    EXPECT_EQ(agent.destination(), engine::Vector3(12, 0, 5));
    world.runFor(1);
    // He began at x = -10, so passing -9 proves that the agent moves him and not merely that the
    // animation bool was set.
    EXPECT_GT(robber.transform().position().x, -9.0f) << "he is on his way";

    // "robberdestination" differs from the right tag in its capitals alone, so the tag match has
    // to be case-sensitive.
    for (const char* wrong : {"DialogueTrigger", "robberdestination", "Untagged"}) {
        handler.onTriggerEnter(*zone(wrong).getComponent<physics::BoxCollider>());
        EXPECT_TRUE(robber.activeSelf()) << wrong;
        EXPECT_TRUE(a.getBool("Run")) << wrong;
        EXPECT_FALSE(fighter.activeSelf()) << wrong;
    }
    // The whole handover happens inside this call: no step follows before the checks.
    handler.onTriggerEnter(*zone("RobberDestination").getComponent<physics::BoxCollider>());
    EXPECT_FALSE(a.getBool("Run"));
    EXPECT_TRUE(fighter.activeSelf());
    EXPECT_FALSE(robber.activeSelf());
}

// The straight line from (-12, -8) to (10, 6) is about 26 units, or 4.4 s at speed 6. With the
// one-second start delay that is under half of the 12 s allowed, which leaves time for a detour
// over the mesh.
TEST_F(ScriptedActors, ARobberRunningOverTheMeshIntoTheMeetingPointHandsOverToHisFighter) {
    auto& robber = at("Robber", {-12, 0, -8});
    auto& capsule = robber.addComponent<physics::CapsuleCollider>();
    capsule.center = {0, 0.9f, 0};
    robber.addComponent<physics::Rigidbody>().isKinematic = true;
    animator(robber);
    walker(robber).speed = 6;
    auto& handler = robber.addComponent<BankEnemyHandler>();
    auto& meeting = at("MeetingPoint", {10, 0, 6});
    meeting.setTag("RobberDestination");
    auto& trigger = meeting.addComponent<physics::BoxCollider>();
    trigger.isTrigger = true;
    // With its centre at 1.5 the box reaches from the ground to a height of 3, so the capsule,
    // centred at 0.9, meets it. On the ground it covers x from 7 to 13 and z from 4 to 8.
    trigger.size = {6, 3, 4};
    trigger.center = {0, 1.5f, 0};
    handler.destinationPoint = &meeting.transform();
    auto& fighter = at("Fighter", {10, 0, 6});
    fighter.setActive(false);
    handler.enemyToActive = &fighter;
    world.runFor(12, 1 / 30.0f);
    EXPECT_TRUE(fighter.activeSelf());
    EXPECT_FALSE(robber.activeSelf());
}

TEST_F(ScriptedActors, ATownspersonSetsExactlyTheBoolOfTheirPose) {
    const std::vector<std::pair<civillian::CivillianType, const char*>> poses = {
        {civillian::CivillianType::sweep, "sweep"},
        {civillian::CivillianType::guard, "guard"},
        {civillian::CivillianType::sitTalk, "sitTalk"},
        {civillian::CivillianType::talk, "talk"},
        {civillian::CivillianType::blackSmith, "blackSmith"}};
    // Five townspeople are each checked against all five bools, 25 checks in all, so a pose that
    // also sets a neighbour's bool fails as surely as one that sets none.
    for (const auto& [type, name] : poses) {
        auto& g = at(name, {0, 0, 0});
        auto& a = animator(g);
        g.addComponent<civillian>()._civillainType = type;
        world.step(0.02f);
        for (const auto& pose : poses)
            EXPECT_EQ(a.getBool(pose.second), pose.second == std::string(name)) << name;
    }
}

TEST_F(ScriptedActors, ATownspersonHitTwiceFlinchesTwiceLosesTheirBodyOnceAndStaysAlive) {
    auto& g = at("Blacksmith", {0, 0, 0});
    g.addComponent<physics::CapsuleCollider>();
    g.addComponent<physics::Rigidbody>().isKinematic = true;
    auto& a = animator(g);
    auto& townsperson = g.addComponent<civillian>();
    townsperson._civillainType = civillian::CivillianType::blackSmith;
    world.step(0.02f);
    character::Damage shot;
    shot.damageValue = 500;
    shot.hitReaction = true;
    for (int hit = 0; hit < 2; ++hit) {
        // Clears the trigger left by the first hit; otherwise the second check would pass without
        // a second flinch.
        a.resetTrigger("hit");
        character::applyDamage(&g, shot);
        EXPECT_TRUE(a.getTrigger("hit")) << "hit " << hit;
        world.step(0.02f);
        // The body is looked for after a step, when its removal has taken effect. The second hit
        // therefore lands on someone without capsule or rigidbody, and the error count below shows
        // that this logs nothing.
        EXPECT_EQ(g.getComponent<physics::CapsuleCollider>(), nullptr);
        EXPECT_EQ(g.getComponent<physics::Rigidbody>(), nullptr);
    }
    EXPECT_FALSE(townsperson.isDead);
    // Two hits of 500 leave the health full: damage is a cue for the flinch and takes nothing
    // away.
    EXPECT_EQ(townsperson.currentHealth, townsperson.maxHealth);
    EXPECT_EQ(world.log().count(engine::LogLevel::Error), 0);
}

TEST_F(ScriptedActors, AGorillaWalksAfterItsDelayAndFightsInADialogueZone) {
    struct Case {
        float delay;
        float walkingBy;
    };
    // The second number is the time by which the walk must have begun, a little after the delay
    // itself.
    for (const Case& c : {Case{0, 0.02f}, Case{3, 3.05f}}) {
        auto& g = at("Gorilla", {0, 0, 0});
        auto& a = animator(g);
        auto& agent = walker(g);
        auto& gorilla = g.addComponent<GorillaController>();
        gorilla.walkingStartTime = c.delay;
        auto& spot = at("Spot", {8, 0, -6});
        gorilla.walkingDestination = &spot.transform();
        world.step(0.01f);
        if (c.delay > 0) {
            world.runFor(c.delay - 0.1f);
            EXPECT_FALSE(a.getBool("Walk")) << c.delay;
        }
        // Runs on to just past walkingBy. For a delay of 3 the clock stands near 2.91, and 3.05 -
        // 2.9 + 0.01 adds 0.16, giving about 3.07; for a delay of 0 it goes from 0.01 to about
        // 0.03.
        world.runFor(c.walkingBy - (c.delay > 0 ? c.delay - 0.1f : 0.01f) + 0.01f);
        EXPECT_TRUE(a.getBool("Walk")) << c.delay;
        EXPECT_EQ(agent.destination(), engine::Vector3(8, 0, -6));

        gorilla.onTriggerEnter(*zone("BattleTrigger").getComponent<physics::BoxCollider>());
        EXPECT_TRUE(a.getBool("Walk"));
        gorilla.onTriggerEnter(*zone("DialogueTrigger").getComponent<physics::BoxCollider>());
        EXPECT_FALSE(a.getBool("Walk"));
        EXPECT_TRUE(a.getBool("Fight"));
        EXPECT_EQ(agent.destination(), engine::Vector3(8, 0, -6)) << "the destination stands";
    }
}

TEST_F(ScriptedActors, TheWhistleCallsTheHorseEvenWhenItAlreadyFollowsAndTheAimToggleFlips) {
    auto& rider = at("Cowboy", {0, 0, 0});
    auto& a = animator(rider);
    auto& shooter = rider.addComponent<character::ShooterManager>();
    auto& horse = at("Horse", {5, 0, 0});
    auto& follower = horse.addComponent<horse::HorseAIFollower>();
    // These references are static and would outlive the test's world, so they are reset at the
    // end.
    GameConstants::CURRENT_PLAYER = &rider;
    GameConstants::CURRENT_PLAYER_HORSE = &horse;
    auto& controls = at("Controls", {0, 0, 0}).addComponent<Dummhy>();
    controls.shooterManager = &shooter;
    controls.audioSource = &controls.gameObject().addComponent<audio::AudioSource>();
    controls.audioSource->playOnAwake = false;
    controls.call = audio::AudioClip::fromFloats("Whistle", 8000, 1, std::vector<float>(800, 0.1f));
    world.step(0.02f);
    // Reading the sounds also empties the list, so this call discards whatever the set-up produced
    // and the loop sees one whistle per round.
    sounds();
    for (bool followingAlready : {false, true}) {
        follower.setEnabled(followingAlready);
        a.resetTrigger("Whistle");
        controls.CallHorse();
        EXPECT_EQ(sounds(), std::vector<std::string>{"Whistle"}) << followingAlready;
        EXPECT_TRUE(a.getTrigger("Whistle"));
        EXPECT_TRUE(follower.enabled());
    }
    const bool before = shooter.alwaysAiming;
    controls.AimWeapon();
    EXPECT_NE(shooter.alwaysAiming, before);
    controls.AimWeapon();
    EXPECT_EQ(shooter.alwaysAiming, before);
    GameConstants::CURRENT_PLAYER.reset();
    GameConstants::CURRENT_PLAYER_HORSE.reset();
}

} // namespace
