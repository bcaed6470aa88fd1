/*
 * Puts CutsceneActivity and PositonCutSceneCam through their paces in a small test world. The
 * fixture fills the animation library with three looping clips and a two-layer controller, actor()
 * builds an object on it, and state() reads back where each layer is or is heading. Time moves
 * only through world.step() and world.steps(), so whether a cross-fade is still running depends on
 * the sum of the steps taken so far. The last test leaves the helper actor aside and loads a scene
 * with the Townsman template instead.
 */
#include "cinematics/CutsceneActivity.h"
#include "cinematics/PositonCutSceneCam.h"
#include "cinematics/RegisterCinematicsTypes.h"
#include "platform/anim/AnimationLibrary.h"
#include "platform/anim/AnimationSystem.h"
#include "platform/anim/RegisterAnimTypes.h"
#include "platform/engine/testing/World.h"
#include "platform/render/RegisterRenderTypes.h"

#include <gtest/gtest.h>

namespace {

// An actor whose controller has two layers: Base (Idle, Wave) and Top (None, Point).
class CutsceneHelpers : public ::testing::Test {
protected:
    // Googletest builds a new fixture for each test, so the same clip and controller names can be
    // added again: they go into the library of that test's own world. This has to happen before
    // actor(), which asks for the controller by name.
    CutsceneHelpers() {
        registerCinematicsTypes();
        anim::AnimationLibrary& library = anim::install(world.engine()).library();
        for (const char* name : {"HelperIdle", "HelperWave", "HelperPoint"}) {
            auto clip = std::make_shared<anim::AnimationClip>(name);
            // The keys at 0 and 1 make each clip one second long, so a cross-fade of 0.1 of the
            // state's length lasts 0.1 s, or two steps of 0.05.
            clip->position("Arm", {{0, {0, 0, 0}}, {1, {1, 0, 0}}}).setLoop(true);
            clip->finish();
            library.addClip(clip);
        }
        std::string error;
        // ASSERT_TRUE returns from the function and cannot be used in a constructor, so a rejected
        // controller is reported with its error text and the test still runs on.
        EXPECT_TRUE(library.addController("HelperActor", R"({ "format": 1,
          "parameters": [ { "name": "Talking", "type": "bool" } ],
          "layers": [
            { "name": "Base", "states": [ { "name": "Idle", "clip": "HelperIdle" }, { "name": "Wave", "clip": "HelperWave" } ] },
            { "name": "Top", "states": [ { "name": "None" }, { "name": "Point", "clip": "HelperPoint" } ] } ] })",
                                          error))
            << error;
    }

    // The actor, switched on after its components and fields are in place.
    CutsceneActivity& actor(std::vector<std::string> names, bool atStart = true) {
        engine::GameObject& g = world.create("Actor");
        // Kept off while it is put together, because the creation cross-fade reads Animation_Name
        // and atStart when the activity first wakes.
        g.setActive(false);
        // The clips move a part called "Arm", so the actor needs a child of that name.
        world.create("Arm", &g);
        controller = &g.addComponent<anim::AnimationController>();
        controller->setController("HelperActor");
        auto& activity = g.addComponent<CutsceneActivity>();
        // Entries are matched to layers by position: entry 0 names a state of Base, entry 1 a
        // state of Top.
        activity.Animation_Name = std::move(names);
        activity.atStart = atStart;
        g.setActive(true);
        return activity;
    }

    // Prefers the state being faded to, since during a cross-fade the current state is still the
    // old one. Half way from Idle to Wave this gives "Wave"; with no fade running there is no
    // valid next state and the current one is returned.
    std::string state(int layer) {
        anim::StateInfo next = controller->nextStateInfo(layer);
        return std::string(next.valid() ? next.name : controller->currentStateInfo(layer).name);
    }

    engine::testing::World world;
    // Not owned: the component belongs to the world. Each call of actor() overwrites it, so
    // state() speaks of the actor built last.
    anim::AnimationController* controller = nullptr;
};

} // namespace

TEST_F(CutsceneHelpers, CreationCrossFadesEachLayerIntoItsNamedState) {
    actor({"Wave", "Point"});
    // One step is 0.05 s, half of the 0.1 s fade, so the transition must still be running.
    world.step(0.05f);
    EXPECT_TRUE(controller->isInTransition(0));
    EXPECT_EQ(state(0), "Wave");
    EXPECT_EQ(state(1), "Point");
    // Four steps in all come to 0.2 s, well past the end of the fade.
    world.steps(3, 0.05f); // 0.1 of a one-second state
    EXPECT_TRUE(controller->currentStateInfo(0).isName("Wave"));
    EXPECT_FALSE(controller->isInTransition(0));
}

TEST_F(CutsceneHelpers, AShortListLeavesTheOtherLayersAndALongOneIsCutAtTheLayerCount) {
    actor({"Wave"});
    world.step(0.05f);
    EXPECT_EQ(state(0), "Wave");
    // The list has no entry 1, so Top keeps its default state.
    EXPECT_EQ(state(1), "None");
    // This second actor replaces the first in controller. "Extra" would be entry 2, but the layers
    // are only 0 and 1; its absence from the log shows that the name is not even tried.
    actor({"Wave", "Point", "Extra"});
    world.step(0.05f);
    EXPECT_EQ(state(1), "Point");
    EXPECT_FALSE(world.log().contains("Extra"));
}

TEST_F(CutsceneHelpers, PlayAnimationActsOnlyInTheNamedState) {
    // With atStart off there is no creation cross-fade, so the layers rest in Idle and None while
    // the list names Wave and Point.
    CutsceneActivity& a = actor({"Wave", "Point"}, false);
    world.step(0.5f);
    a.PlayAnimation("Wave"); // layer 0 is in Idle: nothing
    world.step(0.05f);
    EXPECT_FALSE(controller->isInTransition(0));
    EXPECT_EQ(state(0), "Idle");
    a.PlayAnimation(""); // layer 0 is not in entry 0 ("Wave"): nothing
    world.step(0.05f);
    EXPECT_FALSE(controller->isInTransition(0));

    a.PlayAnimation("Idle"); // in Idle: restarts it with a 0.1 cross-fade
    world.step(0.05f);
    // The fade goes from Idle to Idle, so the state name reads the same whether or not anything
    // happened. Only the running transition proves the restart.
    EXPECT_TRUE(controller->isInTransition(0));
    EXPECT_EQ(state(0), "Idle");
    // The list names Point for this layer, yet a call with a name does not start it.
    EXPECT_EQ(state(1), "None");
}

TEST_F(CutsceneHelpers, WithoutANameItCrossFadesAllLayersFromEntryZerosState) {
    CutsceneActivity& a = actor({"Wave", "Point"});
    // Lets the creation fade finish: the call without a name compares the current state of layer 0
    // with entry 0, and during the fade that would still be Idle.
    world.steps(4, 0.05f);
    ASSERT_TRUE(controller->currentStateInfo(0).isName("Wave"));
    // Puts layer 1 back to None, so that Point can only come from the PlayAnimation call below.
    controller->play("None", 1);
    world.step(0.05f);
    a.PlayAnimation("");
    world.step(0.05f);
    EXPECT_EQ(state(1), "Point");
}

TEST_F(CutsceneHelpers, BoolsAreSetAndClearedAndStopAnimationRebinds) {
    CutsceneActivity& a = actor({"Wave", "Point"});
    a.SetBool("Talking");
    EXPECT_TRUE(controller->getBool("Talking"));
    a.ResetBool("Talking");
    EXPECT_FALSE(controller->getBool("Talking"));
    // The layers must have arrived in Wave and Point first, or finding Idle and None afterwards
    // would prove nothing.
    world.steps(4, 0.05f);
    a.SetBool("Talking");
    a.StopAnimation();
    // No step lies between the call and these checks: the rebind itself puts the parameter back to
    // false and both layers back to their first states.
    EXPECT_FALSE(controller->getBool("Talking"));
    EXPECT_TRUE(controller->currentStateInfo(0).isName("Idle"));
    EXPECT_TRUE(controller->currentStateInfo(1).isName("None"));
}

TEST_F(CutsceneHelpers, WithoutAControllerEveryOperationIsHarmless) {
    auto& a = world.create("Nobody").addComponent<CutsceneActivity>();
    a.PlayAnimation("Wave");
    a.PlayAnimation("");
    a.SetBool("Talking");
    a.StopAnimation();
    world.step(0.05f);
    // The reference stays empty after the calls and a frame, so code using anim has to allow for
    // an object without a controller.
    EXPECT_FALSE(a.anim);
}

TEST_F(CutsceneHelpers, TheCameraTakesTheFirstTargetsLocalValuesAsWorldValues) {
    engine::GameObject& loose = world.create("Loose");
    loose.transform().setPosition({1, 2, 3});
    loose.transform().setRotation(engine::math::euler(0, 45, 0));
    engine::GameObject& rig = world.create("Rig");
    rig.transform().setPosition({100, 0, 0});
    engine::GameObject& held = world.create("Held", &rig);
    // With its parent at x = 100, Held is at (0, 5, 0) locally and at (100, 5, 0) in the world, so
    // the two readings cannot be confused. Loose has no parent and gives (1, 2, 3) either way.
    held.transform().setLocalPosition({0, 5, 0});

    for (auto [target, expected] :
         {std::pair{&loose, engine::Vector3(1, 2, 3)}, std::pair{&held, engine::Vector3(0, 5, 0)}}) {
        engine::GameObject& cam = world.create("CutCam");
        cam.setActive(false);
        auto& p = cam.addComponent<PositonCutSceneCam>();
        p.TargetPoints = {engine::Ref<engine::Transform>(&target->transform())};
        // Activation is what places the camera, so TargetPoints has to be filled before it.
        cam.setActive(true);
        engine::Vector3 at = cam.transform().position();
        EXPECT_NEAR(glm::length(at - expected), 0, 1e-4f) << target->name();
    }
    engine::GameObject& cam = world.create("CutCam2");
    auto& p = cam.addComponent<PositonCutSceneCam>();
    p.SetPosition(&held.transform());
    // Unlike the placement from TargetPoints, SetPosition takes the target's world position,
    // including the parent's 100.
    EXPECT_NEAR(glm::length(cam.transform().position() - engine::Vector3(100, 5, 0)), 0, 1e-4f);
    EXPECT_NEAR(engine::math::angle(cam.transform().rotation(), held.transform().rotation()), 0, 1e-3f);
    // Nothing is checked afterwards; the point is that a null target is accepted.
    p.SetPosition(nullptr);
}

// The town's stock figure, as a cutscene uses it: bools set through its CutsceneActivity walk it
// forward on the walk clip's root motion and start the talking gestures.
TEST_F(CutsceneHelpers, TheTownsmanWalksOnItsRootMotionAndGesturesWhileTalking) {
    // The scene names its component types as text, so they must be registered before loadScene.
    // The fixture has registered the cinematics types only.
    render::registerRenderTypes();
    anim::registerAnimTypes();
    std::string errors;
    // The turn of 90 degrees about y makes the figure face along x, which is why the walk is
    // measured on x and z has to stay near 0.
    ASSERT_TRUE(world.loadScene(R"({ "format": 1, "objects": [ { "template": "Townsman", "name": "Townsman",
        "rotation": [0, 90, 0], "components": [ { "type": "CutsceneActivity", "Animation_Name": ["Idle"] } ] } ] })",
                                &errors))
        << errors;
    engine::GameObject* townsman = engine::GameObject::find("Townsman");
    ASSERT_TRUE(townsman);
    auto* activity = townsman->getComponent<CutsceneActivity>();
    auto* figure = townsman->getComponent<anim::AnimationController>();
    ASSERT_TRUE(activity && figure);
    EXPECT_EQ(figure->missingParts(), 0);
    world.steps(30, 1.0f / 60);
    EXPECT_NEAR(townsman->transform().position().x, 0, 1e-4f) << "standing still";

    activity->SetBool("Walking");
    activity->SetBool("Talk");
    world.steps(60, 1.0f / 60);
    EXPECT_TRUE(figure->currentStateInfo(0).isTag("Moving"));
    EXPECT_TRUE(figure->currentStateInfo(1).isName("Talk"));
    const engine::Vector3 walked = townsman->transform().position();
    EXPECT_GT(walked.x, 1.0f) << "along its facing";
    EXPECT_NEAR(walked.z, 0, 1e-3f);

    activity->ResetBool("Walking");
    // Half a second for the walk to fade out, since root motion may still carry the figure during
    // the fade. Only then is the resting place noted, and the next half second must not change it.
    world.steps(30, 1.0f / 60);
    const float stopped = townsman->transform().position().x;
    world.steps(30, 1.0f / 60);
    EXPECT_NEAR(townsman->transform().position().x, stopped, 1e-4f);
    EXPECT_TRUE(figure->currentStateInfo(0).isName("Idle"));
}
