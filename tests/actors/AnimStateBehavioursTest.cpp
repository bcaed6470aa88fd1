/*
 * Checks behaviours attached to an animator state as it is entered and left: one switches
 * colliders, the other root motion. The fixture builds a model with two states and takes the
 * behaviour under test as JSON. Each test steps once in Idle, fires "Go", looks at the model
 * during Special, then runs another second and looks again.
 */
#include "ActorsFixture.h"

#include "actors/NoCollidersBehavior.h"
#include "actors/RootMotionBehaviour.h"
#include "platform/anim/AnimationController.h"
#include "platform/anim/AnimationLibrary.h"
#include "platform/anim/AnimationSystem.h"
#include "platform/physics/BoxCollider.h"

namespace {

class AnimStateBehaviours : public ActorsTest {
protected:
    AnimStateBehaviours() {
        anim::AnimationLibrary& library = anim::install(world.engine()).library();
        auto clip = std::make_shared<anim::AnimationClip>("StateHold");
        // Both keys hold the same position, so the clip moves nothing; it serves for its length of
        // one second.
        clip->position("Part", {{0, {0, 0, 0}}, {1, {0, 0, 0}}}).setLoop(true);
        clip->finish();
        library.addClip(clip);
    }

    // A model whose "Special" state (entered by the trigger "Go", left after one length) carries the
    // behaviour given; colliders on the model, an active child and an inactive child.
    anim::AnimationController& model(const std::string& behaviour) {
        std::string error;
        // Every controller gets its own name, StateModel1, StateModel2 and so on, because one test
        // calls this several times against the same library.
        const std::string name = "StateModel" + std::to_string(++count_);
        EXPECT_TRUE(anim::AnimationLibrary::current().addController(name,
                                                                    R"({ "format": 1,
          "parameters": [ { "name": "Go", "type": "trigger" } ],
          "layers": [ { "name": "Base", "states": [
            { "name": "Idle", "clip": "StateHold", "transitions": [ { "to": "Special", "duration": 0, "conditions": [ { "parameter": "Go" } ] } ] },
            { "name": "Special", "clip": "StateHold", "behaviours": [ )" +
                                                                        behaviour + R"( ],
              "transitions": [ { "to": "Idle", "duration": 0, "exitTime": 1 } ] } ] } ] })",
                                                                    error))
            << error;
        engine::GameObject& g = world.create("Model");
        own = &g.addComponent<physics::BoxCollider>();
        engine::GameObject& part = world.create("Part", &g);
        child = &part.addComponent<physics::BoxCollider>();
        engine::GameObject& hidden = world.create("Hidden", &g);
        hiddenCollider = &hidden.addComponent<physics::BoxCollider>();
        // Switches off the object, not the collider, whose own enabled flag stays true; the first
        // test relies on that difference.
        hidden.setActive(false);
        auto& a = g.addComponent<anim::AnimationController>();
        EXPECT_TRUE(a.setController(name));
        return a;
    }

    // Point into the model built last, and are replaced by the next call to model().
    physics::BoxCollider* own = nullptr;
    physics::BoxCollider* child = nullptr;
    physics::BoxCollider* hiddenCollider = nullptr;
    int count_ = 0;
};

} // namespace

TEST_F(AnimStateBehaviours, CollidersAreOffForTheStateAndBackOnAfterIt) {
    auto& a = model(R"({ "type": "NoCollidersBehavior", "enter": true, "exit": true })");
    world.step(0.1f);
    a.setTrigger("Go");
    // The transition to Special has no duration, so this one step is enough to enter it.
    world.step(0.1f);
    EXPECT_FALSE(own->enabled());
    EXPECT_FALSE(child->enabled());
    EXPECT_TRUE(hiddenCollider->enabled()) << "colliders on inactive objects are not gathered";
    // The two are the model's own collider and the active child's.
    EXPECT_EQ(a.getBehaviour<NoCollidersBehavior>()->cap.size(), 2u);
    // Ten steps of 0.1 cover the one-second clip, after which the exit transition leads back to
    // Idle.
    world.steps(10, 0.1f);
    EXPECT_TRUE(a.currentStateInfo(0).isName("Idle"));
    EXPECT_TRUE(own->enabled());
    EXPECT_TRUE(child->enabled());
}

TEST_F(AnimStateBehaviours, ExitOnlyReenablesCollidersSwitchedOffByOthersDuringTheState) {
    // With "enter" off, entry leaves the colliders on. The test then switches one off by hand, so
    // finding it on again shows that the exit acts without a matching entry.
    auto& a = model(R"({ "type": "NoCollidersBehavior", "enter": false, "exit": true })");
    world.step(0.1f);
    a.setTrigger("Go");
    world.step(0.1f);
    EXPECT_TRUE(own->enabled());
    child->setEnabled(false);
    world.steps(10, 0.1f);
    EXPECT_TRUE(child->enabled());
}

TEST_F(AnimStateBehaviours, RootMotionIsSwitchedOnEntryAndExitAsAsked) {
    // The fields are pasted into the behaviour's JSON after its type, and the three flags are the
    // expected applyRootMotion in Idle, in Special and back in Idle. In the second case nothing is
    // asked for on exit, so the true set on entry remains; in the fourth OnEnter is false, so
    // RootMotionOnEnter has no effect.
    struct Case {
        const char* fields;
        bool before, during, after;
    } cases[] = {
        {R"("OnEnter": true, "RootMotionOnEnter": true, "OnExit": true, "RootMotionOnExit": false)", false,
         true, false},
        {R"("OnEnter": true, "RootMotionOnEnter": true)", false, true, true},
        {R"("OnExit": true, "RootMotionOnExit": true)", false, false, true},
        {R"("OnEnter": false, "RootMotionOnEnter": true)", false, false, false},
    };
    for (const Case& c : cases) {
        auto& a = model(std::string(R"({ "type": "RootMotionBehaviour", )") + c.fields + " }");
        world.step(0.1f);
        EXPECT_EQ(a.applyRootMotion, c.before) << c.fields;
        a.setTrigger("Go");
        world.step(0.1f);
        EXPECT_EQ(a.applyRootMotion, c.during) << c.fields;
        world.steps(10, 0.1f);
        EXPECT_EQ(a.applyRootMotion, c.after) << c.fields;
        // The model goes before the next case builds its own, and the short step lets the world
        // move on without it.
        engine::destroy(&a.gameObject());
        world.step(0.01f);
    }
}
