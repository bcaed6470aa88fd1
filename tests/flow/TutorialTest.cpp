// The first-play tutorial: steps in order, frozen time against input, reporters counted once,
// trigger volumes that let a step go on, and the key that makes it play once.

#include "flow/RegisterFlowTypes.h"
#include "flow/TutorailTrigger.h"
#include "flow/TutorialManager.h"
#include "platform/engine/testing/World.h"

#include <gtest/gtest.h>

namespace {

using VornGameArchitecture::TutorailTrigger;
using VornGameArchitecture::TutorialManager;
using VornGameArchitecture::TutorialObjectives;

// Each test has its own world with its own preferences, so the key stored by one finished tutorial
// does not stop the tutorial of the next test.
class Tutorial : public ::testing::Test {
protected:
    void SetUp() override { registerFlowTypes(); }

    // A tutorial of `steps` (each with its own element), with its dialog and text, not yet started.
    TutorialManager& make(std::vector<TutorialObjectives> steps) {
        engine::GameObject& root = world.create("Tutorial");
        auto& t = root.addComponent<TutorialManager>();
        dialog = &world.create("Dialog", &root);
        // The dialog starts hidden, so finding it active later proves that the manager opened it.
        dialog->setActive(false);
        t.tutorialDailog = dialog;
        t.tutorailText = &world.create("Text", dialog).addComponent<ui::Text>();
        for (std::size_t i = 0; i < steps.size(); ++i)
            steps[i].objectiveUI = &world.create("Step" + std::to_string(i), &root);
        // The steps are moved in after their elements are assigned, and before the first frame, in
        // which the tutorial starts by itself.
        t.tutorailObjectives = std::move(steps);
        t.autoStart = true;
        return t;
    }
    static TutorialObjectives step(const char* message, bool pause = false, bool autoContinue = true) {
        TutorialObjectives s;
        s.messageText = message;
        // The instruction follows the step's element after 0.5 s. The tests run 0.6 s or a little
        // more to be past that point.
        s.waitForMSG = 0.5f;
        s.Pause = pause;
        s.AutoContinue = autoContinue;
        return s;
    }
    void hold(const char* a, float va, const char* b, float vb, float seconds) {
        world.input().setAxis(a, va);
        world.input().setAxis(b, vb);
        world.runFor(seconds, 0.05f);
        // Both axes go back to 0, or the input would go on counting towards the next step.
        world.input().setAxis(a, 0);
        world.input().setAxis(b, 0);
    }
    bool played() { return world.preferences().hasKey("TutorialLevelPlayed"); }

    engine::testing::World world;
    engine::GameObject* dialog = nullptr;
};

TEST_F(Tutorial, StepsShowTheirElementThenTheInstructionAndFinishWithTheKey) {
    TutorialManager& t = make({step("Look around"), step("Move")});
    // 0.15 s in, the element is up but the dialog is not. A further 0.55 s makes 0.7 s, which is
    // past the 0.5 s message delay.
    world.steps(3, 0.05f);
    EXPECT_TRUE(t.isTutorailActive);
    EXPECT_TRUE(t.tutorailObjectives[0].objectiveUI->activeSelf());
    EXPECT_FALSE(dialog->activeSelf());
    world.runFor(0.55f, 0.05f);
    EXPECT_TRUE(dialog->activeSelf());
    EXPECT_EQ(t.tutorailText->text, "Look around");
    // Mouse Y is negative here and the step still completes, so the direction of the input does
    // not matter.
    hold("Mouse X", 0.5f, "Mouse Y", -0.2f, 2.2f);
    EXPECT_FALSE(dialog->activeSelf()) << "the look step is done";
    EXPECT_EQ(t.currentObjective, 1);
    hold("Horizontal", 1, "Vertical", 1, 1.2f);
    world.steps(2, 0.05f);
    EXPECT_FALSE(t.isTutorailActive);
    EXPECT_TRUE(played());
    EXPECT_EQ(world.preferences().getInt("TutorialLevelPlayed"), 1);
}

TEST_F(Tutorial, WithTheKeyStoredItNeverStartsAndReportsDoNothing) {
    // The stored value is 0 on purpose: the presence of the key decides, not its value.
    world.preferences().setInt("TutorialLevelPlayed", 0);
    TutorialManager& t = make({step("Look around")});
    world.runFor(1, 0.05f);
    EXPECT_FALSE(t.isTutorailActive);
    t.CompleteObjective(&world.create("Reporter").transform());
    // A report to a tutorial that is not running is not even remembered.
    EXPECT_TRUE(t.objectiveAchievedList.empty());
}

TEST_F(Tutorial, FrozenTimeStopsInputFromCountingOnlyAReportUnfreezesIt) {
    TutorialManager& t = make({step("Look around", true)});
    world.runFor(0.6f, 0.05f);
    ASSERT_EQ(world.time().timeScale(), 0);
    // The hold time is counted in game time, which stands still at scale 0. Even 5 s of input on
    // both axes therefore adds nothing.
    hold("Mouse X", 1, "Mouse Y", 1, 5);
    EXPECT_TRUE(t.waiting);
    EXPECT_EQ(world.time().timeScale(), 0);
    t.CompleteObjective(&world.create("Reporter").transform());
    // The report restores the time scale within the call, before another frame runs. Finishing the
    // step takes the frames that follow.
    EXPECT_EQ(world.time().timeScale(), 1);
    world.steps(3, 0.05f);
    EXPECT_TRUE(played());
}

TEST_F(Tutorial, OnlyInputOnBothAxesOfAPairCounts) {
    TutorialManager& t = make({step("Move")});
    world.runFor(0.6f, 0.05f);
    // Each pair gets input on one axis only, for 3 s, longer than the holds that complete a step
    // when both axes move. The timer stays at exactly 0, so such input is not counted even in
    // part.
    hold("Horizontal", 0, "Vertical", 1, 3);
    hold("Mouse X", 1, "Mouse Y", 0, 3);
    EXPECT_TRUE(t.waiting);
    EXPECT_FALSE(t.joyStickDone);
    EXPECT_FLOAT_EQ(t.joyStickTime, 0);
}

TEST_F(Tutorial, EachReporterCompletesOneStepAndTheManagerItselfAny) {
    TutorialManager& t = make({step("One"), step("Two"), step("Three"), step("Four")});
    engine::Transform& reporter = world.create("Reporter").transform();
    world.runFor(0.2f, 0.05f);
    // The report comes at 0.2 s, before the 0.5 s message delay has passed, so a step can be
    // completed before its instruction is shown.
    t.CompleteObjective(&reporter);
    world.runFor(0.2f, 0.05f);
    EXPECT_EQ(t.currentObjective, 1);
    t.CompleteObjective(&reporter);
    world.runFor(0.2f, 0.05f);
    EXPECT_EQ(t.currentObjective, 1) << "the same reporter twice";
    t.CompleteCurrentObjective();
    world.runFor(0.2f, 0.05f);
    t.CompleteCurrentObjective();
    world.runFor(0.2f, 0.05f);
    EXPECT_EQ(t.currentObjective, 3);
    // Three steps are complete, but only the one reporter is listed. Completions by the manager
    // itself leave no entry, which is why it can make several in a row.
    EXPECT_EQ(t.objectiveAchievedList.size(), 1u);
}

TEST_F(Tutorial, AStepThatWaitsForItsTriggerGoesOnWhenThePlayerRidesIn) {
    TutorialManager& t = make({step("Ride to the marker", false, false), step("Done")});
    engine::GameObject& marker = world.create("Marker");
    // The component sits on a child of the marker, and it is the parent that gets switched off
    // when the player rides in.
    auto& trigger = world.create("Volume", &marker).addComponent<TutorailTrigger>();
    world.runFor(0.6f, 0.05f);
    // With AutoContinue off, completing the step closes the dialog but leaves the index at 0 until
    // the volume lets it go on.
    t.CompleteCurrentObjective();
    world.runFor(2, 0.05f);
    EXPECT_EQ(t.currentObjective, 0) << "done, but not allowed on";
    EXPECT_FALSE(dialog->activeSelf());
    trigger.PlayerInside();
    EXPECT_FALSE(marker.activeSelf());
    world.runFor(0.1f, 0.05f);
    EXPECT_EQ(t.currentObjective, 1);
    trigger.PlayerInside();
    EXPECT_TRUE(trigger.Done);
}

TEST_F(Tutorial, AnEmptyListFinishesAtOnceAndADetectionDuringAWaitCompletesNothing) {
    make({});
    world.steps(3, 0.05f);
    EXPECT_TRUE(played());

    // The empty tutorial has just stored the key. Without deleting it the second tutorial in this
    // world would not start.
    world.preferences().deleteAll();
    TutorialObjectives late = step("Later");
    late.waitAtStart = 5;
    TutorialManager& t = make({late});
    world.step(0.05f);
    // The hold ends about 2.55 s in, well inside the 5 s start wait. It sets touchDone while there
    // is no step to complete, and since the flag stays set, the later 3 s hold is not detected
    // again.
    hold("Mouse X", 1, "Mouse Y", 1, 2.5f);
    EXPECT_TRUE(t.touchDone);
    world.runFor(3, 0.05f);
    EXPECT_TRUE(t.waiting) << "the detection fired before the step began and does not fire again";
    hold("Mouse X", 1, "Mouse Y", 1, 3);
    EXPECT_TRUE(t.waiting);
}

} // namespace
