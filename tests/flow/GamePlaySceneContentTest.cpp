// The game's own gameplay scene: it loads, starts the stored level, and its trigger volumes work
// with the real physics.

#include "app/RegisterAll.h"
#include "flow/GamePlayManager.h"
#include "flow/LevelManager.h"
#include "flow/LevelsHandler.h"
#include "flow/RegisterFlowTypes.h"
#include "framework/EventManager.h"
#include "framework/RegisterFrameworkTypes.h"
#include "platform/audio/AudioSystem.h"
#include "platform/audio/AudioTypes.h"
#include "platform/audio/NullAudioBackend.h"
#include "platform/engine/EngineTypes.h"
#include "platform/engine/InputTimeline.h"
#include "platform/engine/Math.h"
#include "platform/engine/testing/World.h"
#include "platform/nav/NavTypes.h"
#include "platform/nav/NavigationSystem.h"
#include "platform/packages/character/Damage.h"
#include "platform/packages/character/ThirdPersonCamera.h"
#include "platform/packages/horse/HorseAIFollower.h"
#include "platform/packages/horse/Rider.h"
#include "platform/physics/PhysicsSystem.h"
#include "platform/physics/RegisterPhysicsTypes.h"
#include "platform/render/RegisterRenderTypes.h"
#include "platform/terrain/RegisterTerrainTypes.h"
#include "platform/ui/Button.h"
#include "platform/ui/CanvasSystem.h"
#include "platform/ui/ElementRect.h"
#include "platform/ui/Joystick.h"
#include "platform/ui/RegisterUiTypes.h"
#include "platform/ui/Text.h"

#include <gtest/gtest.h>

#include <functional>

namespace {

using VornGameArchitecture::LevelsHandler;

// Runs the shipped scene in a test world with physics, navigation, audio and UI installed. Tests
// choose a level and character through load(), drive the game by input, by moving objects or by
// calling the level, and advance time themselves.
class GamePlaySceneContent : public ::testing::Test {
protected:
    // The types are registered before any scene is loaded, since the loader refuses component
    // names it does not know. The systems are installed once per world and serve every scene a
    // test loads into it.
    void SetUp() override {
        engine::registerEngineTypes();
        physics::registerPhysicsTypes();
        nav::registerNavTypes();
        audio::registerAudioTypes();
        render::registerRenderTypes();
        terrain::registerTerrainTypes();
        ui::registerUiTypes();
        registerFrameworkTypes();
        registerFlowTypes();
        app::registerAllTypes();
        physics::install(world.engine());
        nav::install(world.engine());
        audio::install(world.engine(), std::make_unique<audio::NullAudioBackend>());
        ui::install(world.engine());
    }
    // The level number counts from 0, so 2 opens Level_03. Both preferences are written before the
    // scene is loaded, because the scene picks its level and character from them as it starts. The
    // closing step gives it a first frame. An ASSERT in here returns from this helper only, not
    // from the test that called it.
    void load(int levelNumber, int playerIndex) {
        world.preferences().setInt("CurrentLevelNo", levelNumber);
        world.preferences().setInt("CurrentPlayerIndex", playerIndex);
        std::string error;
        auto text = world.engine().assets().readText("scenes/GamePlayScene.json", error);
        ASSERT_TRUE(text) << error;
        ASSERT_TRUE(world.loadScene(*text, &error, "GamePlayScene")) << error;
        world.step(0.02f);
    }
    // A tap anywhere closes the objective panel.
    void tap() {
        // Press and release each get a step of their own; set within the same frame, the button
        // would never be seen as down.
        world.input().setMouseButton(0, true);
        world.step(0.02f);
        world.input().setMouseButton(0, false);
        world.step(0.02f);
    }
    // The player's controller marks its character with " Instance" once it has started.
    engine::GameObject& find(const std::string& path) {
        // Tries the plain name first, then the marked one: "Players/Cowboy", then "Players/Cowboy
        // Instance". The mark is added only at the end of the path, so a marked object in the
        // middle of a path is not found this way.
        engine::GameObject* o = world.scene().find(path);
        if (!o) o = world.scene().find(path + " Instance");
        if (!o) ADD_FAILURE() << "no object " << path;
        return *o;
    }

    // GoogleTest builds a new fixture for each test, so a test has its own world, while scenes
    // loaded within one test share its preferences and log.
    engine::testing::World world;
};

TEST_F(GamePlaySceneContent, EveryLevelStartsWithItsCharacterAndHorsePlaced) {
    for (int level = 0; level < 10; ++level) {
        // Alternates the characters: even levels use the Cowboy, odd ones the Ranger.
        const int player = level % 2;
        load(level, player);
        // Fetched again on each pass, because load() has replaced the scene and with it the
        // registry of the level before.
        auto registry = LevelsHandler::levelHanderInstance;
        ASSERT_TRUE(registry);
        ASSERT_EQ(registry->levelsList.size(), 10u);
        ASSERT_TRUE(registry->activeLevel) << level;
        auto& controller = *registry->activeLevel;
        EXPECT_EQ(static_cast<int>(controller._currentLevel), level);
        EXPECT_GT(controller._levelObjectiveToAchieve.enemiesToKill, 0) << level;
        // The count must be whole: 5.5 would be floored to 5 and fail the comparison.
        EXPECT_EQ(controller._levelObjectiveToAchieve.enemiesToKill,
                  std::floor(controller._levelObjectiveToAchieve.enemiesToKill));
        EXPECT_FALSE(controller._levelObjectiveToAchieve.levelDetailList.empty()) << level;
        // This heading is the placeholder for a level that was given none.
        EXPECT_NE(controller.GetLevelHeading(), "PLEASE ASSIGN LEVEL HEADING TO CURRENT LEVEL");

        const char* names[] = {"Players/Cowboy", "Players/Ranger"};
        // In the same order as names, so one index picks a character together with its horse.
        const char* horses[] = {"Horses/CowboyHorse", "Horses/RangerHorse"};
        engine::GameObject& character = find(names[player]);
        EXPECT_TRUE(character.activeSelf()) << level;
        // With two characters, 1 - player is the index of the other one.
        EXPECT_FALSE(find(names[1 - player]).activeSelf()) << level;
        EXPECT_NEAR(
            glm::length(character.transform().position() - controller.levelStartingPosition->position()), 0,
            1e-3);
        EXPECT_NEAR(glm::length(find(horses[player]).transform().position() -
                                controller.horseSpawnPosition->position()),
                    0, 1e-3);
        EXPECT_TRUE(find("Canvas/GamePlayUIPanel").activeSelf());
        // Nothing here clears the log between levels, so an error logged on one level also fails
        // the check on those after it.
        EXPECT_EQ(world.log().count(engine::LogLevel::Error), 0) << level;
    }
}

TEST_F(GamePlaySceneContent, TheCameraIsReleasedTwoSecondsAfterTheSpawn) {
    load(3, 0);
    auto camera = character::ThirdPersonCamera::instance();
    ASSERT_TRUE(camera);
    world.input().setAxis("Mouse X", 1.0f);
    // With the 0.02 s step in load() this comes to about 1.92 s, just short of the two seconds.
    world.runFor(1.9f, 0.05f);
    EXPECT_TRUE(camera->isLocked());
    EXPECT_EQ(camera->yaw(), 0.0f) << "a locked camera takes no orbit input";
    // Set back to 0 before the release, so that the camera does not turn in the moments between
    // its release and the reading of yaw below.
    world.input().setAxis("Mouse X", 0.0f);
    // Takes the total to about 2.07 s, just past the release.
    world.runFor(0.15f, 0.05f);
    EXPECT_FALSE(camera->isLocked());
    EXPECT_EQ(camera->mainTarget.get(), &find("Players/Cowboy").transform())
        << "the camera follows the character";
    // Released, the camera orbits with the pointer.
    const float yaw = camera->yaw();
    world.input().setAxis("Mouse X", 1.0f);
    world.steps(3);
    EXPECT_NE(camera->yaw(), yaw);
}

TEST_F(GamePlaySceneContent, WalkingIntoTheDialogueTriggerFiresItOnce) {
    load(0, 0);
    engine::GameObject& player = find("Players/Cowboy");
    engine::GameObject& volume = find("Levels/Level_01/DialogueTrigger");
    ASSERT_TRUE(volume.activeSelf());
    // Puts the player a metre below the middle of the volume. The steps that follow are needed for
    // physics to notice the overlap; moving the transform does not fire the trigger by itself.
    player.transform().setPosition(volume.transform().position() - engine::Vector3(0, 1, 0));
    world.steps(5, 0.02f);
    // The volume switches itself off but is not destroyed, so its transform can still be read
    // further down.
    EXPECT_FALSE(volume.activeSelf());
    EXPECT_EQ(world.log().count("Dialogue triggered"), 1);
    // Walking out and back in again finds no volume to enter.
    player.transform().setPosition({0, 0, -50});
    world.steps(5, 0.02f);
    player.transform().setPosition(volume.transform().position());
    world.steps(5, 0.02f);
    EXPECT_EQ(world.log().count("Dialogue triggered"), 1);
}

TEST_F(GamePlaySceneContent, WalkingIntoTheBattleTriggerSendsTheAIHorsesAtThePlayer) {
    load(0, 0);
    engine::GameObject& player = find("Players/Cowboy");
    auto* follower = find("Horses/CowboyHorse").getComponent<horse::HorseAIFollower>();
    // Switches the follower on, which the next line requires. The trigger then only has to give it
    // a target.
    VornGameArchitecture::LevelsHandler::levelHanderInstance->activeLevel->SetAIOfHorse();
    ASSERT_TRUE(follower->isActiveAndEnabled());
    engine::GameObject& volume = find("Levels/Level_01/BattleTrigger");
    player.transform().setPosition(volume.transform().position() - engine::Vector3(0, 1, 0));
    world.steps(5, 0.02f);
    EXPECT_FALSE(volume.activeSelf());
    EXPECT_EQ(follower->GetTarget(), &player.transform());
}

// A new player sees the first level's tutorial once: it starts when the objective is closed, holds
// the game on its greeting until "GOT IT", asks for a look around, then for a ride to the flag.
TEST_F(GamePlaySceneContent, TheFirstLevelsTutorialRunsOnceFromTheObjectiveToTheFlag) {
    load(0, 0);
    // Found while still inactive, so the same reference can be checked before and after the
    // objective is closed.
    engine::GameObject& tutorial = find("Levels/Level_01/Tutorial");
    engine::GameObject& dialog = find("Canvas/TutorialUI/Dialog");
    EXPECT_FALSE(tutorial.activeInHierarchy()) << "not while the objective is up";
    tap();
    ASSERT_TRUE(tutorial.activeInHierarchy());

    world.runFor(1.2f, 0.05f);
    ASSERT_TRUE(dialog.activeSelf());
    EXPECT_EQ(world.time().timeScale(), 0) << "the greeting holds the game";
    world.input().pressByPath("Canvas/TutorialUI/Dialog/GotItButton");
    // These steps pass while the time scale is 0, so the button has to work without game time
    // moving.
    world.steps(2, 0.05f);
    EXPECT_EQ(world.time().timeScale(), 1);

    world.runFor(1.0f, 0.05f);
    EXPECT_TRUE(find("Canvas/TutorialUI/LookHint").activeSelf());
    world.input().setAxis("Mouse X", 0.4f);
    world.input().setAxis("Mouse Y", 0.1f);
    // The look around is held for 2.2 s, long enough for the hint to go away.
    world.runFor(2.2f, 0.05f);
    // Released before the next stage, so that the look input does not run on into the ride.
    world.input().setAxis("Mouse X", 0);
    world.input().setAxis("Mouse Y", 0);
    EXPECT_FALSE(find("Canvas/TutorialUI/LookHint").activeSelf());

    world.runFor(1.0f, 0.05f);
    engine::GameObject& flag = find("Levels/Level_01/Tutorial/Flag");
    ASSERT_TRUE(flag.activeSelf());
    world.input().setAxis("Horizontal", 0.5f);
    world.input().setAxis("Vertical", 1);
    world.runFor(1.2f, 0.05f);
    world.input().setAxis("Horizontal", 0);
    world.input().setAxis("Vertical", 0);
    // The key is written only when the tutorial is finished; a player who stops here would get it
    // again.
    EXPECT_FALSE(world.preferences().hasKey("TutorialLevelPlayed")) << "steered, but not yet at the flag";
    // The rider reaches the flag.
    find("Players/Cowboy").transform().setPosition(flag.transform().position());
    world.steps(5, 0.02f);
    EXPECT_FALSE(flag.activeSelf());
    EXPECT_FALSE(dialog.activeSelf());
    EXPECT_TRUE(world.preferences().hasKey("TutorialLevelPlayed"));
}

TEST_F(GamePlaySceneContent, TheTutorialStaysAwayOnceSeen) {
    // Must be set before load(), so that the scene finds the tutorial already seen when it starts.
    world.preferences().setInt("TutorialLevelPlayed", 1);
    load(0, 0);
    tap();
    world.runFor(2, 0.05f);
    EXPECT_FALSE(find("Canvas/TutorialUI/Dialog").activeSelf());
    EXPECT_EQ(world.time().timeScale(), 1);
}

TEST_F(GamePlaySceneContent, OtherLevelsHaveNoTutorial) {
    load(3, 0);
    tap();
    world.runFor(2, 0.05f);
    EXPECT_FALSE(find("Canvas/TutorialUI/Dialog").activeSelf());
    // Playing another level does not use the tutorial up: the key stays unset for the first level.
    EXPECT_FALSE(world.preferences().hasKey("TutorialLevelPlayed"));
}

// A timed level passed before its time is up stays passed: the level's own bindings stop the clock.
TEST_F(GamePlaySceneContent, ATimedLevelPassedStaysPassedWhenItsTimeWouldHaveRunOut) {
    world.preferences().setInt("TutorialLevelPlayed", 1);
    load(2, 0);
    tap();
    ASSERT_TRUE(find("Canvas/GamePlayUIPanel/Timer").activeSelf()) << "level 3 runs against the clock";
    EXPECT_TRUE(find("Canvas/GamePlayUIPanel/TimeImage").activeSelf());
    world.runFor(10, 0.5f);
    // A copy of the text, taken before the level is passed, to compare with the label long
    // afterwards.
    const std::string shownAtPass =
        find("Canvas/GamePlayUIPanel/Timer/TimeText").getComponent<ui::Text>()->text;
    // The clock counts down and after some 10 s still shows between 03:00 and 03:59.
    EXPECT_EQ(shownAtPass.substr(0, 3), "03:") << shownAtPass;

    // Completes the level directly, without shooting anyone, so that only the handling of the pass
    // is tested.
    VornGameArchitecture::LevelsHandler::levelHanderInstance->activeLevel->LevelCompleteInvoke();
    // Another 210 s. A clock still running from 03:10, for example, has 190 s left and would reach
    // zero within this time and fail the level.
    world.runFor(200 + 10, 0.5f);
    EXPECT_EQ(world.log().count("Time Up : Level Failed"), 0);
    EXPECT_TRUE(find("Canvas/LevelCompletePanel").activeSelf());
    EXPECT_FALSE(find("Canvas/LevelFailPanel").activeSelf());
    EXPECT_EQ(find("Canvas/GamePlayUIPanel/Timer/TimeText").getComponent<ui::Text>()->text, shownAtPass)
        << "the clock stopped at the pass";
    // Passing the level with index 2 leaves 3 in the count, which is the index of the next level.
    EXPECT_EQ(world.preferences().getInt("UnlockLevelsCount"), 3);
    EXPECT_EQ(world.preferences().getInt("RateUsCounter"), 1);
}

TEST_F(GamePlaySceneContent, EachLevelsTalkLeadsIntoItsCutsceneAndBackToPlay) {
    struct Case {
        int level;
        const char* levelPath;
        const char* talk;
        const char* cutscene;
        int lines;
        float cutsceneSeconds;
        // Null when the level has no such object, in which case both checks on it are skipped.
        const char* shownOnlyDuringTheCutscene;
    };
    // Both cases run in the same world, the second load replacing the first scene, so references
    // are looked up again inside the loop.
    for (const Case& c : {Case{2, "Levels/Level_03", "BankRobberyTalk", "BankStreetFlyover", 6, 22, nullptr},
                          Case{5, "Levels/Level_06", "StrangerWarningTalk", "RidgeCutScene", 4, 14,
                               "Levels/Level_06/RidgeCutScene/Riders"}}) {
        SCOPED_TRACE(c.talk);
        world.preferences().setInt("TutorialLevelPlayed", 1);
        load(c.level, 0);
        tap();
        engine::GameObject& player = find("Players/Cowboy");
        engine::GameObject& trigger = find(std::string(c.levelPath) + "/DialogueTrigger");
        player.transform().setPosition(trigger.transform().position() - engine::Vector3(0, 1, 0));
        // The trigger does not open the talk at once; this leaves time for it to appear.
        world.runFor(2.2f, 0.05f);
        engine::GameObject& talk = find(std::string(c.levelPath) + "/" + c.talk);
        ASSERT_TRUE(talk.activeSelf());
        ASSERT_TRUE(find("Canvas/DialoguePanel").activeSelf());
        ui::Button* next = find("Canvas/DialoguePanel/Buttons/Next").getComponent<ui::Button>();
        ASSERT_NE(next, nullptr);
        // Presses Next one time fewer than there are lines. With 6 lines, five presses each lead
        // to a further line and leave the talk open, and the sixth, after the loop, ends it.
        for (int line = 1; line < c.lines; ++line) {
            next->press();
            world.step(0.02f);
            ASSERT_TRUE(talk.activeSelf()) << "line " << line;
        }
        // Past the last line the talk ends and its completion starts the level's cutscene.
        next->press();
        world.step(0.02f);
        EXPECT_FALSE(talk.activeSelf());
        EXPECT_FALSE(find("Canvas/DialoguePanel").activeSelf());
        EXPECT_TRUE(find(std::string(c.levelPath) + "/" + c.cutscene).activeSelf());
        EXPECT_TRUE(find("Canvas/CutScenePanel").activeSelf());
        // The HUD gives way to the cutscene panel, and the checks after the cutscene expect the
        // reverse.
        EXPECT_FALSE(find("Canvas/GamePlayUIPanel").activeSelf());
        world.runFor(1, 0.05f);
        EXPECT_FALSE(find("Canvas/CutScenePanel/Caption").getComponent<ui::Text>()->text.empty());
        if (c.shownOnlyDuringTheCutscene) {
            EXPECT_TRUE(find(c.shownOnlyDuringTheCutscene).activeSelf());
        }
        // Comes on top of the second already run, so a case with 22 has had 23 s before the
        // cutscene must be over.
        world.runFor(c.cutsceneSeconds, 0.05f);
        EXPECT_FALSE(find("Canvas/CutScenePanel").activeSelf());
        EXPECT_TRUE(find("Canvas/GamePlayUIPanel").activeSelf());
        if (c.shownOnlyDuringTheCutscene) {
            EXPECT_FALSE(find(c.shownOnlyDuringTheCutscene).activeSelf());
        }
        EXPECT_EQ(world.log().count("has no"), 0);
    }
}

} // namespace

namespace {

// Level 1's outlaws wait in the hills until the player rides into the battle zone: the march sends
// them out, and the battle event points every one of them at the player.
TEST_F(GamePlaySceneContent, LevelOnesOutlawsWaitForTheMarchThenRideAtThePlayer) {
    // Index 1 is the object Level_02, which is why the paths below carry that number.
    load(1, 0);
    auto* follower = find("Levels/Level_02/Outlaw1/Horse").getComponent<horse::HorseAIFollower>();
    ASSERT_NE(follower, nullptr);
    // Six seconds without going near the volume: the horses must not set out merely because time
    // has passed.
    world.runFor(6, 0.05f);
    EXPECT_FALSE(follower->enabled()) << "waiting for the march";

    engine::GameObject& player = find("Players/Cowboy");
    engine::GameObject& volume = find("Levels/Level_02/BattleTrigger");
    player.transform().setPosition(volume.transform().position() - engine::Vector3(0, 1, 0));
    world.steps(5, 0.02f);
    EXPECT_TRUE(follower->enabled());
    // Being enabled is not enough; the battle event must also have given the horse the player as
    // its target.
    EXPECT_EQ(follower->GetTarget(), &player.transform());
}

} // namespace

namespace {

// The player shot down is the level's failure: the fail panel comes up 3 s later, and the
// outlaws turn for their retreat 8 s after the death.
TEST_F(GamePlaySceneContent, ThePlayersDeathFailsTheLevelAndSendsTheOutlawsAway) {
    load(0, 0);
    tap();
    engine::GameObject& player = find("Players/Cowboy");
    auto* follower = find("Levels/Level_01/Outlaw1/Horse").getComponent<horse::HorseAIFollower>();
    ASSERT_NE(follower, nullptr);
    character::Damage shot;
    // Enough to kill the player with a single hit, so the moment of death is known and the two
    // delays can be measured from it.
    shot.damageValue = 20;
    ASSERT_TRUE(character::applyDamage(&player, shot));
    // Just past the 3 s after which the panel appears.
    world.runFor(3.2f, 0.05f);
    EXPECT_TRUE(find("Canvas/LevelFailPanel").activeSelf());
    // Adds up to 8.2 s since the death, just past the 8 s at which the retreat begins.
    world.runFor(5.0f, 0.05f);
    EXPECT_EQ(follower->GetTarget(), &find("Levels/Level_01/OutlawRetreat").transform());
}

} // namespace

namespace {

// A player's input as a timeline, the way the window's recorded runs feed it: close the objective,
// walk up to the horse, mount it with the button, and ride ahead at a sprint.
TEST_F(GamePlaySceneContent, APlayersInputTimelineRidesToAPointAhead) {
    // Keeps the tutorial away. Its greeting would stop game time in the middle of the timeline.
    world.preferences().setInt("TutorialLevelPlayed", 1);
    load(0, 0);
    // Event times are absolute on the unscaled clock, which load() has already moved on. at()
    // turns seconds from now into that clock: with t0 at 0.02, at(0.1) is 0.12.
    const double t0 = world.time().unscaledTime();
    auto at = [&](double t) { return std::to_string(t0 + t); };
    std::string error;
    // The click closes the objective, the walk lasts from 0.3 to 1.2 s, and the stick is back at 0
    // before Mount is pressed at 1.4 s. The click is held for 0.05 s and the button for 0.1 s,
    // both longer than the 0.02 s steps below, so a step falls inside each.
    auto timeline = engine::InputTimeline::parse(R"({ "events": [
        { "at": )" + at(0.1) + R"(, "pointer": [640, 360], "mouse": 0, "held": true },
        { "at": )" + at(0.15) + R"(, "mouse": 0, "held": false },
        { "at": )" + at(0.3) + R"(, "axis": "Horizontal", "value": 1 },
        { "at": )" + at(0.3) + R"(, "axis": "Vertical", "value": 0.6 },
        { "at": )" + at(1.2) + R"(, "axis": "Horizontal", "value": 0 },
        { "at": )" + at(1.2) + R"(, "axis": "Vertical", "value": 0 },
        { "at": )" + at(1.4) + R"(, "button": "Mount", "held": true },
        { "at": )" + at(1.5) + R"(, "button": "Mount", "held": false },
        { "at": )" + at(2.4) + R"(, "axis": "Vertical", "value": 1 },
        { "at": )" + at(2.6) + R"(, "button": "Sprint", "held": true } ] })",
                                                 error);
    ASSERT_TRUE(timeline) << error;
    world.input().setSource(std::move(timeline));

    engine::GameObject& player = find("Players/Cowboy");
    auto* rider = player.getComponent<horse::Rider>();
    ASSERT_NE(rider, nullptr);
    // Twenty metres straight ahead of where the horse stood.
    const engine::Transform& spawn = find("Levels/Level_01/HorseSpawnPoint").transform();
    // Measured from the spawn point, which stays put, and not from the horse, which moves once it
    // is ridden.
    const engine::Vector3 point = spawn.position() + spawn.forward() * 20.0f;
    // Stops at 2.3 s, after the mounting and before the ride ahead begins at 2.4 s.
    world.runFor(2.3f, 0.02f);
    EXPECT_TRUE(rider->isRiding()) << "mounted with the button";
    // Brings the total to 5.0 s, which leaves 2.6 s of riding, most of it at a sprint, for the 20
    // metres.
    world.runFor(2.7f, 0.02f);
    EXPECT_TRUE(rider->isRiding());
    engine::Vector3 reached = player.transform().position();
    // Takes height out of the comparison, so that slopes and the rider's seat do not count towards
    // the 3 metres allowed.
    reached.y = point.y;
    EXPECT_LT(engine::math::distance(reached, point), 3.0f) << "rode at a gallop to the point ahead";
}

} // namespace

namespace {

// The HUD's on-screen stick walks the player: dragged up, it holds "Vertical" at full; let go, the
// knob springs back and the axes read 0 again.
TEST_F(GamePlaySceneContent, DraggingTheOnScreenStickWalksThePlayer) {
    // Without this the tutorial's greeting would hold the game while the stick is being tested.
    world.preferences().setInt("TutorialLevelPlayed", 1);
    load(0, 0);
    tap();
    engine::GameObject& player = find("Players/Cowboy");
    auto* stick = find("Canvas/GamePlayUIPanel/Hud/Joystick").getComponent<ui::Joystick>();
    ASSERT_NE(stick, nullptr);
    auto* knob = find("Canvas/GamePlayUIPanel/Hud/Joystick/Knob").getComponent<ui::ElementRect>();
    world.runFor(0.5f, 0.02f);
    const engine::Vector3 before = player.transform().position();

    // The stick's middle: 130 px from the left, 270 px up from the bottom of the 1280 × 720 canvas.
    world.input().setPointer({130, 450});
    // The press must land on the stick and get a step of its own before the pointer moves, so that
    // the stick takes hold of the drag. Pointer y runs down from the top: 720 - 270 = 450.
    world.input().setMouseButton(0, true);
    world.step(0.02f);
    // A smaller y is further up, so this drags the stick 70 px upwards with no sideways movement.
    world.input().setPointer({130, 380});
    world.runFor(1.0f, 0.02f);
    EXPECT_TRUE(stick->held());
    EXPECT_FLOAT_EQ(world.input().getAxis("Vertical"), 1) << "pushed past its rim, the stick reads full";
    EXPECT_NEAR(world.input().getAxis("Horizontal"), 0, 1e-4f);
    // The knob's y also grows downwards, so a value below -50 means it has risen by more than 50
    // px.
    EXPECT_LT(knob->position.y, -50) << "the knob follows the pointer up";
    EXPECT_GT(engine::math::distance(player.transform().position(), before), 1.5f) << "the player walked";

    world.input().setMouseButton(0, false);
    world.steps(2, 0.02f);
    EXPECT_FALSE(stick->held());
    EXPECT_EQ(world.input().getAxis("Vertical"), 0);
    EXPECT_EQ(knob->position, engine::Vector2(0, 0));
    // Taken after the release, so the distance below covers only the slowing down, for which 0.6
    // metres are allowed.
    const engine::Vector3 stopped = player.transform().position();
    world.runFor(1.0f, 0.02f);
    EXPECT_LT(engine::math::distance(player.transform().position(), stopped), 0.6f) << "and stops";
}

} // namespace

namespace {

// "Outrun the gang" is won by taking down the six riders on the player's trail: they ride out on
// their own, and the sixth one down passes the level.
TEST_F(GamePlaySceneContent, TheGangOnTheTrailInOutrunTheGangCanBeShotDownToWin) {
    world.preferences().setInt("TutorialLevelPlayed", 1);
    // Index 4 is Level_05, as the name check below confirms.
    load(4, 0);
    tap();
    auto* level = VornGameArchitecture::LevelsHandler::levelHanderInstance->activeLevel.get();
    ASSERT_NE(level, nullptr);
    ASSERT_EQ(level->gameObject().name(), "Level_05");
    // Gives the gang time to set out by itself; no trigger is entered in this test.
    world.runFor(9, 0.1f);
    for (int i = 1; i <= 6; ++i) {
        const std::string outlaw = "Levels/Level_05/Outlaw" + std::to_string(i);
        auto* follower = find(outlaw + "/Horse").getComponent<horse::HorseAIFollower>();
        ASSERT_NE(follower, nullptr);
        EXPECT_TRUE(follower->enabled()) << outlaw << " rides out after the player";
    }
    for (int i = 1; i <= 6; ++i) {
        // Checked before every shot, the sixth included, so five riders down must not yet win the
        // level.
        EXPECT_FALSE(find("Canvas/LevelCompletePanel").activeSelf()) << "not before the last one";
        character::Damage shot;
        // Enough to take down one rider with a single hit.
        shot.damageValue = 3;
        // The rider, marked " Instance" once his controller has started.
        engine::GameObject* rider = nullptr;
        // A std::function, because the lambda has to call itself. It walks the tree depth first
        // and keeps the first object whose name begins with "Rider", so "Rider" and "Rider
        // Instance" both match wherever they sit below the outlaw.
        std::function<void(engine::Transform&)> look = [&](engine::Transform& t) {
            if (!rider && t.gameObject().name().rfind("Rider", 0) == 0) rider = &t.gameObject();
            for (engine::Transform* c : t.children())
                look(*c);
        };
        look(find("Levels/Level_05/Outlaw" + std::to_string(i)).transform());
        ASSERT_NE(rider, nullptr);
        ASSERT_TRUE(character::applyDamage(rider, shot));
        // Lets the game register this rider's death before the next check and shot.
        world.runFor(0.3f, 0.05f);
    }
    // The panel does not have to appear at once; these 6 s leave time for it after the last rider
    // is down.
    world.runFor(6, 0.1f);
    EXPECT_TRUE(find("Canvas/LevelCompletePanel").activeSelf());
    EXPECT_FALSE(find("Canvas/LevelFailPanel").activeSelf());
}

} // namespace
