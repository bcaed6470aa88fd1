/*
 * Checks what an enemy shows and loses when it is hit or killed: its cries, animator state,
 * components, materials, and the kill count on screen. Most tests build an object, step the world
 * once so its components can start, call the reaction method directly and then run simulated time
 * up to just before and just after a deadline. Because those reactions destroy components and
 * whole objects, tests hold engine::Ref handles, which turn false when their object is gone, where
 * a raw pointer would dangle. Sounds are read through sounds(), which hands over what was heard
 * since its previous call, so each read also resets the record.
 */
#include "EnemyActorsFixture.h"
#include "actors/DissolveOnDeath.h"
#include "actors/EnemyDeathManager.h"
#include "actors/EnemyTally.h"
#include "actors/OutlineOnHit.h"
#include "flow/LevelManager.h"
#include "platform/nav/NavMeshAgent.h"
#include "platform/packages/character/ThirdPersonCamera.h"
#include "platform/packages/fpkit/CharacterDamage.h"
#include "platform/packages/fpkit/NpcAI.h"
#include "platform/packages/fpkit/NpcAttack.h"
#include "platform/physics/CapsuleCollider.h"
#include "platform/physics/Rigidbody.h"
#include "platform/render/MeshRenderer.h"
#include "platform/ui/Text.h"

namespace {

class EnemyFeedback : public EnemyActorsTest {
protected:
    // An outlaw on foot with everything the death reaction touches.
    EnemyDeathManager& enemy(bool gorilla, bool removeAfterDie) {
        auto& g = at("Outlaw", {0, 0, 0});
        capsule = &g.addComponent<physics::CapsuleCollider>();
        body = &g.addComponent<physics::Rigidbody>();
        body->isKinematic = true;
        agent = &g.addComponent<nav::NavMeshAgent>();
        ai = &g.addComponent<fpkit::NpcAI>();
        gun = &g.addComponent<fpkit::NpcAttack>();
        animatorOf = &animator(g);
        auto& death = g.addComponent<EnemyDeathManager>();
        // The flags and the animator are set before the first step, so the component already has
        // them when it starts.
        death.isGorilla = gorilla;
        death.removeComponentsAfterDie = removeAfterDie;
        death.enemyAnimator = animatorOf;
        world.step(0.02f);
        // Discards anything heard during start-up, so the next sounds() call lists only what the
        // test causes.
        sounds();
        return death;
    }
    // A body of `parts` boxes wearing one shared material.
    engine::GameObject& bodyOf(int parts, std::shared_ptr<render::Material> look) {
        auto& g = at("Body", {0, 0, 0});
        for (int i = 0; i < parts; ++i) {
            // Parts are children of the body, where the getComponentsInChildren calls in the tests
            // below find their renderers.
            auto& part = world.create("Part" + std::to_string(i), &g);
            part.addComponent<render::MeshRenderer>().setSharedMaterial(look);
        }
        return g;
    }

    // Rewritten by each enemy() call, so they describe the latest outlaw only. They are not
    // cleared when a component is destroyed; a test that expects destruction must take a Ref
    // first.
    physics::CapsuleCollider* capsule = nullptr;
    physics::Rigidbody* body = nullptr;
    nav::NavMeshAgent* agent = nullptr;
    fpkit::NpcAI* ai = nullptr;
    fpkit::NpcAttack* gun = nullptr;
    anim::AnimationController* animatorOf = nullptr;
};

TEST_F(EnemyFeedback, AHitFlinchesEveryEnemyAndOnlyNonGorillasCryOut) {
    struct Case {
        bool gorilla;
        std::vector<std::string> heard;
    };
    for (const Case& c : {Case{true, {}}, Case{false, {"Hurt"}}}) {
        auto& death = enemy(c.gorilla, false);
        death.GetHitReaction();
        EXPECT_EQ(sounds(), c.heard) << "gorilla " << c.gorilla;
        EXPECT_TRUE(animatorOf->getTrigger("Hit"));
        // The outlaw must be gone before the next case builds another at the same spot; the step
        // lets the destruction finish.
        engine::destroy(&death.gameObject());
        world.step(0.02f);
    }
}

TEST_F(EnemyFeedback, DeathSoundsTheRightCryStopsTheAIAndGunAndPlaysTheDeath) {
    struct Case {
        bool gorilla;
        const char* cry;
    };
    for (const Case& c : {Case{true, "GorillaDeath"}, Case{false, "Death"}}) {
        auto& death = enemy(c.gorilla, false);
        // Switched on beforehand so that the later false proves Die() cleared it.
        animatorOf->setBool("Attacking", true);
        // Taken before Die(), which destroys both components. The refs are checked without a step
        // in between, so the AI and the gun must be gone by the time Die() returns.
        engine::Ref<fpkit::NpcAI> aiRef(ai);
        engine::Ref<fpkit::NpcAttack> gunRef(gun);
        death.Die();
        EXPECT_EQ(sounds(), std::vector<std::string>{c.cry});
        EXPECT_FALSE(aiRef);
        EXPECT_FALSE(gunRef);
        EXPECT_TRUE(animatorOf->getBool("Death1"));
        EXPECT_FALSE(animatorOf->getBool("Attacking"));
        EXPECT_TRUE(animatorOf->getTrigger("Death"));
        // Without removeComponentsAfterDie the body keeps everything and stays.
        world.runFor(6);
        // Six seconds outlast the five-second removal delay that applies when the flag is set, so
        // a wrongly scheduled removal would show here.
        EXPECT_NE(death.gameObject().getComponent<physics::CapsuleCollider>(), nullptr);
        EXPECT_NE(death.gameObject().getComponent<physics::Rigidbody>(), nullptr);
        EXPECT_NE(death.gameObject().getComponent<nav::NavMeshAgent>(), nullptr);
        engine::destroy(&death.gameObject());
        world.step(0.02f);
    }
}

TEST_F(EnemyFeedback, RemovingComponentsStripsTheBodyAtOnceAndRemovesItFiveSecondsLater) {
    auto& death = enemy(false, true);
    engine::Ref<engine::GameObject> object(&death.gameObject());
    engine::Ref<physics::CapsuleCollider> capsuleRef(capsule);
    engine::Ref<physics::Rigidbody> bodyRef(body);
    engine::Ref<nav::NavMeshAgent> agentRef(agent);
    death.Die();
    death.Die(); // a second death changes nothing and breaks nothing
    death.RemoveComponents();
    // Two Die() calls and a direct RemoveComponents() still give one cry, and the components are
    // gone before any time passes.
    EXPECT_EQ(sounds(), std::vector<std::string>{"Death"});
    EXPECT_FALSE(capsuleRef);
    EXPECT_FALSE(bodyRef);
    EXPECT_FALSE(agentRef);
    // Stops 0.1 s short of the deadline. The Die() that follows must not restart the countdown:
    // the body still has to vanish by 4.9 + 0.2 = 5.1 s after the first death.
    world.runFor(4.9f);
    ASSERT_TRUE(object);
    death.Die();
    world.runFor(0.2f);
    EXPECT_FALSE(object);
    EXPECT_EQ(world.log().count(engine::LogLevel::Error), 0);
}

// The flag is honoured inside RemoveComponents() itself, not just by Die(), so a direct call
// leaves the body whole.
TEST_F(EnemyFeedback, RemoveComponentsCalledAloneWithoutTheFlagDoesNothing) {
    auto& death = enemy(true, false);
    death.RemoveComponents();
    world.runFor(6);
    EXPECT_NE(death.gameObject().getComponent<physics::CapsuleCollider>(), nullptr);
    EXPECT_NE(death.gameObject().getComponent<physics::Rigidbody>(), nullptr);
    EXPECT_NE(death.gameObject().getComponent<nav::NavMeshAgent>(), nullptr);
}

TEST_F(EnemyFeedback, TheKillingHitRaisesOnDieOnceAndTheDeathReactionRuns) {
    auto& death = enemy(false, false);
    auto& hitPoints = death.gameObject().addComponent<fpkit::CharacterDamage>();
    hitPoints.hitPoints = 30;
    int dies = 0;
    // Wires the reactions to the damage events by hand; the listeners capture locals by reference,
    // so damage may be dealt only within this test.
    hitPoints.onDie.addListener([&] {
        ++dies;
        death.Die();
    });
    hitPoints.onHit.addListener([&] { death.GetHitReaction(); });
    hitPoints.Damage(20);
    EXPECT_EQ(sounds(), std::vector<std::string>{"Hurt"});
    // Health goes 30, 10, then below zero. This killing hit raises both events, hence "Hurt"
    // followed by "Death" in the last check; the third hit finds the character dead and adds
    // neither a cry nor a count.
    hitPoints.Damage(20);
    hitPoints.Damage(20);
    EXPECT_EQ(dies, 1);
    EXPECT_EQ(sounds(), (std::vector<std::string>{"Hurt", "Death"}));
}

TEST_F(EnemyFeedback, TheDissolveRunsFiftyOneStepsInSinglePrecisionAndRemovesTheBody) {
    auto look = std::make_shared<render::Material>("Duster");
    look->setMainColor({0.3f, 0.2f, 0.1f, 1});
    look->setMainTexture("Cloth");
    auto& g = bodyOf(3, look);
    auto& dissolve = g.addComponent<DissolveOnDeath>();
    auto cut = std::make_shared<render::Material>("Dissolve");
    dissolve.disolveMaterial = cut;
    engine::Ref<engine::GameObject> object(&g);
    world.step(0.02f);
    EXPECT_FLOAT_EQ(dissolve.SliceVal, 0.02f);
    EXPECT_FLOAT_EQ(dissolve.wait, 0.1f);
    // The test never fills bodyparts: the component has collected the three renderers itself by
    // the end of the first step.
    ASSERT_EQ(dissolve.bodyparts.size(), 3u);

    auto& camera = world.create("Camera").addComponent<character::ThirdPersonCamera>();
    world.step(0.02f);
    camera.SetLockTarget(&g.transform());
    dissolve.DisolveOnDeath();
    EXPECT_FALSE(camera.lockTarget) << "the camera lets go of the dying body";
    // The first slice falls between 2.9 and 3.1 s after the call, so the two runs bracket a delay
    // of about three seconds.
    world.runFor(2.9f, 0.01f);
    EXPECT_EQ(dissolve.steps(), 0);
    world.runFor(0.2f, 0.01f);
    ASSERT_EQ(dissolve.steps(), 1);
    // The part must switch to a material of its own that takes over the old texture and colour.
    // Writing the slice amount into the shared one would dissolve everybody wearing it.
    render::Renderer& part = *dissolve.bodyparts[1];
    EXPECT_TRUE(part.hasOwnMaterial());
    EXPECT_NEAR(part.sharedMaterial()->getFloat("_SliceAmount"), 0.02f, 1e-6f);
    EXPECT_EQ(part.sharedMaterial()->mainTexture(), "Cloth");
    EXPECT_EQ(part.sharedMaterial()->mainColor(), look->mainColor()) << "the part keeps its colour";
    EXPECT_EQ(look->getFloat("_SliceAmount"), 0) << "the shared look is untouched";

    // The dissolve removes itself at the end: watched through references, not the freed objects.
    const engine::Ref<DissolveOnDeath> running(&dissolve);
    int last = 0;
    float slice = 0;
    // Values are read before each step because the step may free the component or the body. With
    // slices 0.1 s apart, 51 of them need about 5 s, or 500 steps; 800 merely keeps a stuck
    // dissolve from looping forever.
    for (int i = 0; i < 800 && object && running && !running->isDestroying(); ++i) {
        last = running->steps();
        slice = part.sharedMaterial()->getFloat("_SliceAmount");
        world.step(0.01f);
    }
    // If the loop stopped while both were still alive, the last step may have written one more
    // slice, so the value is read again.
    if (object && running) slice = part.sharedMaterial()->getFloat("_SliceAmount");
    EXPECT_EQ(last, 51);
    // 51 steps of 0.02 give 1.02, one step beyond the 50 that exact arithmetic would need to reach
    // 1.
    EXPECT_NEAR(slice, 1.02f, 1e-4f);
    world.runFor(0.2f, 0.01f);
    EXPECT_FALSE(object);
}

TEST_F(EnemyFeedback, ADissolveWithNoTimeLeftRemovesTheBodyWithoutSlicing) {
    auto look = std::make_shared<render::Material>("Duster");
    auto& g = bodyOf(2, look);
    auto& dissolve = g.addComponent<DissolveOnDeath>();
    // With no time left the slicing phase is skipped, but the initial delay of about three seconds
    // still applies.
    dissolve.DesolveTime = 0;
    engine::Ref<engine::GameObject> object(&g);
    engine::Ref<DissolveOnDeath> self(&dissolve);
    world.step(0.02f);
    dissolve.DisolveOnDeath();
    // The checks fall at 2.95, 3.05 and 3.2 s: everything present, then the component gone with
    // the body still there, then the body gone too.
    world.runFor(2.95f, 0.01f);
    EXPECT_TRUE(self);
    world.runFor(0.1f, 0.01f);
    EXPECT_FALSE(self) << "the behaviours go at once";
    EXPECT_TRUE(object);
    for (auto* part : g.getComponentsInChildren<render::Renderer>())
        EXPECT_FALSE(part->hasOwnMaterial());
    world.runFor(0.15f, 0.01f);
    EXPECT_FALSE(object);
}

TEST_F(EnemyFeedback, AFlashLightsTheSharedRimIgnoresASecondHitAndEndsBlack) {
    auto look = std::make_shared<render::Material>("Skin");
    look->setColor("_RimColor", {1, 0, 0, 1});
    auto& g = bodyOf(2, look);
    auto& other = at("OtherOutlaw", {5, 0, 0}).addComponent<render::MeshRenderer>();
    other.setSharedMaterial(look);
    auto& flash = g.addComponent<OutlineOnHit>();
    // Unlike the dissolve above, the flash is given its renderers here by the test.
    for (auto* part : g.getComponentsInChildren<render::Renderer>())
        flash.bodyparts.emplace_back(part);
    world.step(1 / 60.0f);

    flash.ShowOutLine();
    EXPECT_TRUE(flash.ShowingOutline);
    world.runFor(0.12f, 1 / 60.0f);
    // After the initial wait, one sweep step has taken one frame's time off the red: 1 - 1/60 is
    // about 0.983. Alpha does not fade.
    EXPECT_NEAR(look->getColor("_RimColor").r, 1 - 1 / 60.0f, 1e-4f);
    EXPECT_FLOAT_EQ(look->getColor("_RimColor").a, 1);
    EXPECT_EQ(other.sharedMaterial()->getColor("_RimColor"), look->getColor("_RimColor"))
        << "a body wearing the same material flashes along";
    flash.ShowOutLine(); // a second hit during the flash
    // From the hit: 6 frames' wait, six sweeps of three frames (a frame a part and one more), the
    // 12 frames' tail: about 37 frames, 7 of which have run. A restart or an extension adds 18 or more.
    int frames = 0;
    // The cap of 200 frames ends the loop even if the flash never finishes, and the check below
    // then fails.
    while (flash.ShowingOutline && frames < 200) {
        world.step(1 / 60.0f);
        ++frames;
    }
    // The expected 37 frames leave a slack of three; a restart would give at least 37 + 18 = 55.
    EXPECT_LE(7 + frames, 40) << "the second hit neither restarted nor extended the flash";
    // The rim's starting red is not restored: black is the resting state after a flash.
    EXPECT_EQ(look->getColor("_RimColor"), engine::Color::black());
}

TEST_F(EnemyFeedback, TheTallyShowsTheLevelsKillsAgainstItsTarget) {
    auto& levelObject = world.create("Level_03");
    // Kept inactive so the level manager's own behaviour does not run; the tally needs just its
    // counters.
    levelObject.setActive(false);
    auto& level = levelObject.addComponent<VornGameArchitecture::LevelManager>();
    level._levelObjectiveToAchieve.enemiesToKill = 4;
    auto& text = world.create("MafiaCounterText").addComponent<ui::Text>();
    auto& tally = world.create("Tally").addComponent<EnemyTally>();
    tally.level = &level;
    tally.counterText = &text;
    world.step(0.02f);
    EXPECT_EQ(text.text, "0/4");
    // Changed directly, with no call to the tally: it must pick up the new count by itself on the
    // next step.
    level.deadEnemiesCounter = 3;
    world.step(0.02f);
    EXPECT_EQ(text.text, "3/4");
}

} // namespace
