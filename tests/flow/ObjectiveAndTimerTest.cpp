// The objective display's typing and tap, and the level countdown's worked sequences.

#include "flow/ObjectiveManager.h"
#include "flow/TimeController.h"
#include "framework/EventManager.h"
#include "platform/ui/Button.h"
#include "platform/ui/CanvasSystem.h"
#include "tests/flow/GameplaySceneFixture.h"

namespace flowtest {
namespace {

using VornGameArchitecture::ObjectiveManager;
using VornGameArchitecture::TimeController;

// The countdown writes into `text`, and each raise of OnLevelFailed appends the game time to
// `fails`, so a test can check both how often and when the failure came.
class Countdown : public GameplayScene {
protected:
    void SetUp() override {
        GameplayScene::SetUp();
        engine::GameObject& root = world.create("Timer");
        timer = &root.addComponent<TimeController>();
        text = &world.create("TimeText", &root).addComponent<ui::Text>();
        timer->timeText = text;
        EventManager::OnLevelFailed.add<&Countdown::failed>(this);
        world.step(0.01f);
    }
    // The event is static and outlives the fixture, so the handler has to be removed here. Left in
    // place, a later raise would call into a destroyed object.
    void TearDown() override { EventManager::OnLevelFailed.remove<&Countdown::failed>(this); }
    void failed() { fails.push_back(world.time().time()); }
    // Runs one second of game time in 0.05 s frames; the display after it.
    std::string second() {
        // Twenty frames of 0.05 s. The tests count in whole calls of this, so a tick is seen at
        // most about one frame late.
        world.runFor(1.0f, 0.05f);
        return text->text;
    }

    TimeController* timer = nullptr;
    ui::Text* text = nullptr;
    std::vector<double> fails;
};

// Each round reuses the same timer, so the sequence also proves that SetLevelTime restarts a
// countdown that has already run out.
TEST_F(Countdown, TheWorkedSequences) {
    struct Case {
        int seconds;
        const char* first;
        bool redAtOnce;
    };
    // The first tick comes at once and takes one second off: 120 shows 01:59, 75 shows 01:14. 5
    // shows 00:04, which is already in the red range, while 0 has nothing to take off and stays
    // white.
    for (const Case& c : {Case{120, "01:59", false}, Case{75, "01:14", false}, Case{5, "00:04", true},
                          Case{0, "00:00", false}}) {
        fails.clear();
        // Text and colour carry over from the previous round, which ended red at 00:00 in all but
        // the last. For 0 seconds the expected values are the ones put here, so that round checks
        // that the first tick leaves them alone.
        text->text = "00:00";
        text->color = engine::Color::white();
        timer->SetLevelTime(c.seconds);
        world.step(0.01f);
        EXPECT_EQ(text->text, c.first) << c.seconds;
        EXPECT_EQ(text->color == engine::Color::red(), c.redAtOnce) << c.seconds;
        // Down to 00:00, then one tick that leaves 00:00, then the failure.
        for (int left = c.seconds - 2; left >= 0; --left) {
            // With 120 the loop starts at 118, because 119 is already on screen: 118 / 60 = 1 and
            // 118 % 60 = 58 give 01:58. With 0 it would start at -2, so the body does not run.
            const std::string shown = second();
            ASSERT_EQ(shown, TimeController::format(left / 60, left % 60)) << c.seconds;
            // The limit is inclusive: 00:11 is still white and 00:10 is red.
            EXPECT_EQ(text->color == engine::Color::red(), left <= 10) << left;
        }
        const double zeroShownAt = world.time().time();
        EXPECT_TRUE(fails.empty());
        // From 0 the first tick is the one that leaves 00:00 on screen.
        if (c.seconds > 0) {
            EXPECT_EQ(second(), "00:00");
            EXPECT_TRUE(fails.empty()) << c.seconds;
        }
        second();
        ASSERT_EQ(fails.size(), 1u) << c.seconds;
        // After 00:00 appears, one tick keeps it and the next one fails the level, hence 2 s. From
        // 0 the keeping tick was the first step above, so only 1 s remains. The tolerance covers
        // one 0.05 s frame.
        EXPECT_NEAR(fails[0] - zeroShownAt, c.seconds > 0 ? 2.0 : 1.0, 0.06);
        second();
        EXPECT_EQ(fails.size(), 1u) << "the countdown stops after the failure";
    }
}

// 12 is chosen so that the first display, 00:11, is the last one without a pulse. The following
// tick shows 00:10 and starts the first pulse.
TEST_F(Countdown, TheLastTenSecondsPulseTheTextAndComeBackToItsScale) {
    timer->SetLevelTime(12);
    world.step(0.01f);
    EXPECT_EQ(text->text, "00:11");
    EXPECT_EQ(text->transform().localScale().x, 1.0f);
    second();
    world.runFor(0.2f, 0.05f);
    EXPECT_GT(text->transform().localScale().x, 1.05f);
    // The check falls 0.7 s after the call of second(), before the next tick is due, so the scale
    // is seen at rest between two pulses.
    world.runFor(0.5f, 0.05f);
    EXPECT_FLOAT_EQ(text->transform().localScale().x, 1.0f) << world.time().time();
}

TEST_F(Countdown, StandsStillWhileTheGameIsPausedAndStopsWhenCancelled) {
    timer->SetLevelTime(30);
    world.step(0.01f);
    // With a time scale of 0 the run below adds no game time. The display then goes on from 00:29
    // to 00:28, so the paused seconds are not caught up afterwards.
    world.time().setTimeScale(0);
    world.runFor(5, 0.05f);
    EXPECT_EQ(text->text, "00:29");
    world.time().setTimeScale(1);
    EXPECT_EQ(second(), "00:28");
    timer->CancelTimerInvoke();
    // 40 s is more than the 28 s left on the display, so a countdown still running would have
    // changed the text and raised the failure.
    world.runFor(40, 0.25f);
    EXPECT_EQ(text->text, "00:28");
    EXPECT_TRUE(fails.empty());
}

class Objective : public GameplayScene {
protected:
    // The gameplay scene with an objective panel on the canvas (typing after `wait` seconds).
    ObjectiveManager& addPanel(float wait, std::vector<std::string> lines = {"ab", "c"}) {
        loadAndStart();
        // The lines are set on the active level, which exists only after loadAndStart, and before
        // the panel opens and types them.
        activeLevel()->_levelObjectiveToAchieve.levelDetailList = std::move(lines);
        engine::GameObject& panel = find("Canvas/objectivePanel");
        auto& objective = panel.addComponent<ObjectiveManager>();
        objective.pressKeyText = &world.create("Press", &panel).addComponent<ui::Text>();
        objective.objectiveDetailText = &world.create("Details", &panel).addComponent<ui::Text>();
        objective.waitToShowObjective = wait;
        // Activation comes after the texts and the delay are filled in. The 1 ms step then lets
        // the component begin while using up almost nothing of the wait that the tests measure.
        panel.setActive(true);
        world.step(0.001f);
        return objective;
    }
    bool promptShown(ObjectiveManager& o) { return o.pressKeyText->gameObject().activeSelf(); }
    // Press and release fall in separate frames, so each is seen as a change of its own.
    void tap() {
        world.input().setMouseButton(0, true);
        world.step(0.01f);
        world.input().setMouseButton(0, false);
        world.step(0.01f);
    }
};

TEST_F(Objective, LinesTypeAtSixHundredthsACharacterAndThePromptFollowsOneAndAHalfSecondsLater) {
    ObjectiveManager& o = addPanel(0.5f);
    EXPECT_FALSE(promptShown(o));
    EXPECT_EQ(o.objectiveDetailText->text, "");
    world.runFor(0.5f, 0.01f);
    // Together with the 1 ms step in addPanel this puts the samples about 6 ms behind the 0.5 s
    // wait. Each later run of 0.06 s then crosses exactly one character and does not land on the
    // boundary.
    world.runFor(0.005f, 0.005f);
    EXPECT_EQ(o.objectiveDetailText->text, "a");
    world.runFor(0.06f, 0.01f);
    EXPECT_EQ(o.objectiveDetailText->text, "ab");
    // No pause between lines: the break and the next line's first character come together.
    world.runFor(0.06f, 0.01f);
    EXPECT_EQ(o.objectiveDetailText->text, "ab\nc");
    // The last character's own wait, then 0.5 s and 1.0 s.
    world.runFor(1.5f, 0.01f);
    // The prompt is due 0.06 + 0.5 + 1.0 = 1.56 s after the "c" appears. The samples at 1.5 s and
    // 1.6 s lie on either side of it.
    EXPECT_FALSE(promptShown(o));
    world.runFor(0.1f, 0.01f);
    EXPECT_TRUE(promptShown(o));
    EXPECT_EQ(o.objectiveDetailText->text, "ab\nc\n");
    EXPECT_TRUE(o.done);
    EXPECT_EQ(o.counter, 1);
}

TEST_F(Objective, NoLinesShowThePromptOneAndAHalfSecondsAfterTypingStarts) {
    ObjectiveManager& o = addPanel(0, {});
    // Without characters there is no typing wait, so only 0.5 s + 1.0 s remain, and 1.45 s and
    // 1.55 s enclose that moment.
    world.runFor(1.45f, 0.01f);
    EXPECT_FALSE(promptShown(o));
    world.runFor(0.1f, 0.01f);
    EXPECT_TRUE(promptShown(o));
}

TEST_F(Objective, ATapBeforeTheTypingStartsPlaysAndTheTypingNeverBegins) {
    SceneOptions options;
    // addPanel can't be used here because it starts the game. The starting cutscene keeps the
    // level waiting, and the ASSERT below makes sure of it, since otherwise the tap would have
    // nothing to start.
    options.hasStartingCutScene = true;
    load(options);
    world.step(0.1f);
    ASSERT_FALSE(manager().gameStarted());
    engine::GameObject& panel = find("Canvas/objectivePanel");
    auto& o = panel.addComponent<ObjectiveManager>();
    o.pressKeyText = &world.create("Press", &panel).addComponent<ui::Text>();
    o.objectiveDetailText = &world.create("Details", &panel).addComponent<ui::Text>();
    o.waitToShowObjective = 2;
    panel.setActive(true);
    world.step(0.01f);
    tap();
    EXPECT_TRUE(manager().gameStarted());
    EXPECT_FALSE(panel.activeSelf());
    // 3 s outlasts the 2 s delay, so typing that had survived the closing of the panel would have
    // written text by now.
    world.runFor(3, 0.05f);
    EXPECT_EQ(o.objectiveDetailText->text, "");
    EXPECT_FALSE(world.log().contains("inactive"));
}

TEST_F(Objective, ReopeningThePanelInARunningLevelDoesNotStartItAgain) {
    addPanel(0);
    ui::install(world.engine());
    engine::GameObject& character = find("Players/Player_A");
    // A marker position: if closing the panel placed the character for a new start, the last check
    // would find it somewhere else.
    character.transform().setPosition({50, 0, 50});
    engine::GameObject& panel = find("Canvas/objectivePanel");
    tap();
    ASSERT_FALSE(panel.activeSelf());
    // The heads-up display's objective button reopens it; the release that pressed the button does
    // not also close the panel.
    engine::GameObject& open = world.create("OpenObjective");
    open.addComponent<ui::Button>().onClick.addListener([&] { panel.setActive(true); });
    world.input().setMouseButton(0, true);
    world.step(0.01f);
    world.input().setMouseButton(0, false);
    // The button click and the mouse release reach the same frame. The panel is opened by the one
    // and must not take the other as its own closing tap.
    world.input().pressByPath("OpenObjective");
    world.step(0.01f);
    EXPECT_TRUE(panel.activeSelf());
    tap();
    EXPECT_FALSE(panel.activeSelf());
    EXPECT_EQ(character.transform().position(), engine::Vector3(50, 0, 50));
}

} // namespace
} // namespace flowtest
