/*
 * Plays cutscenes built in code and checks the order of their states, cameras, events and
 * captions, and that control returns to the player. Most tests fill in a manager on an inactive
 * object, switch it on through run, advance the world's time and read the result from the shared
 * caption, controls and panel objects. The play-once test builds its own world instead, because it
 * needs preferences that outlast a restart.
 */
#include "cinematics/CutSceneManager.h"
#include "CinematicsFixture.h"
#include "platform/audio/AudioSource.h"

namespace {

using Zell::CutScene::CutSceneManager;
using Zell::CutScene::CutSceneState;
using Zell::CutScene::StateText;

class CutScene : public cinetest::Cinematics {
protected:
    // A cutscene object, inactive until `run` switches it on.
    CutSceneManager& makeCutScene(const std::string& name = "CutScene") {
        // Kept inactive so the caller can still fill in the states. A manager that starts without
        // any finishes at once, as a later test shows.
        engine::GameObject& object = makeObject(name, false);
        auto& manager = object.addComponent<CutSceneManager>();
        manager.CutSceneText = caption;
        manager.PlayerControlls = controls;
        manager.CutSceneUI = panel;
        return manager;
    }
    CutSceneState state(float time, std::vector<StateText> texts = {}, engine::GameObject* cam = nullptr) {
        CutSceneState s;
        s.StateTime = time;
        s.texts = std::move(texts);
        s.vCam = cam;
        return s;
    }
    // The step lets the manager start, so the first state is already showing when this returns.
    // Times and step counts in the tests run on from here.
    void run(CutSceneManager& manager) {
        manager.gameObject().setActive(true);
        world.step(); // start
    }
    // These initialisers run before SetUp, and can use the world because the base class that owns
    // it is constructed first.
    ui::Text* caption = &makeText("Caption");
    engine::GameObject* controls = &makeObject("Controls");
    engine::GameObject* panel = &makeObject("CutScenePanel", false);
};

TEST_F(CutScene, StatesRunInOrderWithTheirCamerasAndGiveControlBackOnce) {
    engine::GameObject& camA = makeObject("CamA", false);
    engine::GameObject& camB = makeObject("CamB", false);
    CutSceneManager& cut = makeCutScene();
    cut.SceneStates = {state(1, {}, &camA), state(1, {}, &camB)};
    std::vector<std::string> order;
    // The text records the other camera at the moment of the event, with 0 for off. Together the
    // two entries show a gap at the switch: B is not yet on when A ends, and A is already off when
    // B starts.
    cut.SceneStates[0].OnEnd.addListener(
        [&] { order.push_back("end A, B on: " + std::to_string(camB.activeSelf())); });
    cut.SceneStates[1].OnStart.addListener(
        [&] { order.push_back("start B, A on: " + std::to_string(camA.activeSelf())); });
    int over = 0;
    cut.CutSceneOverEvent.addListener([&] { ++over; });
    run(cut);
    EXPECT_FALSE(controls->activeSelf());
    EXPECT_TRUE(panel->activeSelf());
    EXPECT_TRUE(camA.activeSelf());
    // A little over the state's one second, so the check falls just past the switch. The second
    // run brings the total to 2.1 seconds, past the end of both states.
    world.runFor(1.05f);
    EXPECT_FALSE(camA.activeSelf());
    EXPECT_TRUE(camB.activeSelf());
    EXPECT_EQ(order, (std::vector<std::string>{"end A, B on: 0", "start B, A on: 0"}));
    world.runFor(1.05f);
    EXPECT_TRUE(cut.completed);
    // One past the last state's index, which is where a finished cutscene stops.
    EXPECT_EQ(cut.StateIndex, 2);
    EXPECT_TRUE(controls->activeSelf());
    EXPECT_FALSE(panel->activeSelf());
    EXPECT_TRUE(cut.gameObject().activeSelf());
    EXPECT_EQ(over, 1);
    // Completing again, or starting a finished cutscene, changes nothing.
    cut.StateCompletd();
    cut.StartCutScene();
    EXPECT_EQ(over, 1);
    EXPECT_TRUE(controls->activeSelf());
    EXPECT_TRUE(world.log().contains("has already finished"));
}

TEST_F(CutScene, AnActionDueAfterItsStateHasEndedNeverFires) {
    CutSceneManager& cut = makeCutScene();
    cut.SceneStates = {state(1), state(1)};
    cut.SceneStates[0].DoSomeThingAfter = 0.5f;
    // The state ends at 1 second, so an action due at 1.5 is dropped by then. Running 4 seconds in
    // all shows that it does not arrive late either.
    cut.SceneStates[1].DoSomeThingAfter = 1.5f; // past its state's end
    int first = 0, second = 0;
    cut.SceneStates[0].DoSomeThing.addListener([&] { ++first; });
    cut.SceneStates[1].DoSomeThing.addListener([&] { ++second; });
    run(cut);
    world.runFor(4);
    EXPECT_EQ(first, 1);
    EXPECT_EQ(second, 0);
    EXPECT_TRUE(cut.completed);
}

TEST_F(CutScene, CaptionsTypeACharacterEvery30MillisecondsWithTheTypingSound) {
    engine::GameObject& object = makeObject("CutScene", false);
    auto& source = object.addComponent<audio::AudioSource>();
    source.playOnAwake = false;
    source.clip = audio::AudioClip::fromFloats("Typing", 8000, 1, std::vector<float>(8000, 0.1f));
    source.loop = true;
    auto& cut = object.addComponent<CutSceneManager>();
    cut.CutSceneText = caption;
    // The accented letter takes two bytes in UTF-8, which is what the whole-letter check below
    // relies on. The hex escape ends before the y, since y is not a hex digit.
    cut.SceneStates = {state(5, {StateText{1, 0.5f, "H\xc3\xa9y"}, StateText{1, 0, ""}})};
    run(cut);
    // Nothing here assigns TypeSound: the manager picks up the AudioSource on its own object.
    EXPECT_EQ(cut.TypeSound.get(), &source);
    EXPECT_TRUE(world.log().contains("Text Cleared At Start "));
    EXPECT_TRUE(source.isPlaying()); // through the wait before typing
    // At 60 steps a second, 31 steps are about 0.52 seconds, just past the 0.5 second wait, so one
    // letter is out. The second is due at 0.53 and the third at 0.56, which the later steps to
    // 0.55 and 0.65 seconds bracket.
    world.steps(31);
    EXPECT_EQ(caption->text, "H");
    world.steps(2);
    EXPECT_EQ(caption->text, "H\xc3\xa9"); // a whole letter, never half of its bytes
    world.steps(6);
    EXPECT_EQ(caption->text, "H\xc3\xa9y");
    EXPECT_FALSE(source.isPlaying());
    world.runFor(1.0f);
    EXPECT_EQ(caption->text, "");
    EXPECT_TRUE(world.log().contains("Text Cleared AT End"));
}

TEST_F(CutScene, CaptionsOverrunningTheirState) {
    struct Case {
        bool nextHasCaptions;
        std::string textInNextState;
    };
    for (const Case& c : {Case{true, "N"}, Case{false, "Long caption"}}) {
        CutSceneManager& cut = makeCutScene();
        // Twelve letters at 0.03 seconds each need about 0.35 seconds, so the state's end at 0.2
        // cuts into the typing.
        cut.SceneStates = {state(0.2f, {StateText{2, 0, "Long caption"}}),
                           state(3, c.nextHasCaptions ? std::vector<StateText>{StateText{2, 0, "N"}}
                                                      : std::vector<StateText>{})};
        run(cut);
        world.runFor(0.25f);
        EXPECT_EQ(cut.StateIndex, 1);
        // With captions of its own the next state clears the field and types afresh; without, the
        // old captions go on typing into it.
        world.runFor(0.3f);
        EXPECT_EQ(caption->text, c.textInNextState) << c.nextHasCaptions;
        // Both cases write to the same caption field, so the first cutscene is switched off and
        // the text emptied before the next one begins.
        cut.gameObject().setActive(false);
        caption->text.clear();
    }
}

TEST_F(CutScene, WithoutPlayOnStartNothingHappensUntilStarted) {
    CutSceneManager& cut = makeCutScene();
    cut.PlayOnStart = false;
    cut.SceneStates = {state(1)};
    run(cut);
    world.runFor(2);
    EXPECT_FALSE(cut.completed);
    EXPECT_TRUE(controls->activeSelf());
    cut.StartCutScene();
    // Control is taken within the call itself, with no step in between.
    EXPECT_FALSE(controls->activeSelf());
    world.runFor(1.1f);
    EXPECT_TRUE(cut.completed);
}

TEST_F(CutScene, NoStateToShowFinishesAtOnceSoTheLevelGoesOn) {
    CutSceneManager& cut = makeCutScene();
    int over = 0;
    // Added before run, because the whole cutscene is over within that single step.
    cut.CutSceneOverEvent.addListener([&] { ++over; });
    run(cut);
    EXPECT_EQ(over, 1);
    EXPECT_TRUE(cut.completed);
    EXPECT_TRUE(controls->activeSelf());
    EXPECT_TRUE(world.log().contains("has no state 0"));
}

TEST(CutScenePlayOnce, TheFirstPlayOnceCutsceneEverStartedSkipsEveryLaterOneEvenAfterARestart) {
    engine::testing::WorldOptions options;
    options.persistentPreferences = true;
    engine::testing::World world(options);
    registerCinematicsTypes();
    // The listeners stay attached to the object after this returns, so played and over are
    // references to the caller's variables.
    auto runOne = [&](const std::string& name, bool& played, int& over) {
        engine::GameObject& object = world.create(name);
        object.setActive(false);
        auto& cut = object.addComponent<CutSceneManager>();
        cut.PlayOnlyOnce = true;
        cut.SceneStates.resize(1);
        cut.SceneStates[0].StateTime = 0.1f;
        cut.SceneStates[0].OnStart.addListener([&] { played = true; });
        cut.CutSceneOverEvent.addListener([&] { ++over; });
        object.setActive(true);
        world.step();
        world.runFor(0.2f);
        return &object;
    };
    bool playedA = false, playedB = false, playedAgain = false;
    int overA = 0, overB = 0, overAgain = 0;
    runOne("First", playedA, overA);
    EXPECT_TRUE(playedA);
    // The key does not contain the cutscene's name, so the first one to play marks all others with
    // PlayOnlyOnce as seen.
    EXPECT_EQ(world.preferences().getInt("Cutscene"), 1);
    engine::GameObject* second = runOne("Second", playedB, overB);
    EXPECT_FALSE(playedB);
    EXPECT_EQ(overB, 1); // skipped, yet the level is told it is over
    // Unlike a cutscene that played to its end, which leaves its object active, a skipped one
    // switches its object off.
    EXPECT_FALSE(second->activeSelf());
    world.restart();
    // The types are registered again for the restarted world, while the stored 1 carries over and
    // causes the skip.
    registerCinematicsTypes();
    runOne("First", playedAgain, overAgain);
    EXPECT_FALSE(playedAgain);
    EXPECT_EQ(overAgain, 1);
}

} // namespace
