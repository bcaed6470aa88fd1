/*
 * Checks the timing and the branching of the Lenscraft_Blend cutscene, then the two classes that
 * blend between a pair of cameras, CustomBlendProvider and CustomBlendRoutine. makeCutScene()
 * turns a list of blend and stay times into a chain of states whose cameras stand 10 apart on x,
 * so the x of the view tells how far a blend has come. Switching the object on starts the cutscene
 * and switching it off rewinds it. Times are compared with a tolerance because changes happen on
 * whole frames.
 */
#include "CinematicsFixture.h"
#include "cinematics/CustomBlendRoutine.h"
#include "cinematics/Lenscraft_Blend.h"
#include "platform/ui/Overlay.h"

namespace {

using State = Lenscraft_Blend::CutSceneState;

class Blend : public cinetest::Cinematics {
protected:
    // A cutscene over cameras at x = 0, 10, 20, … with the given blend and stay times; each state
    // moves on to the next one, the last one ends the cutscene.
    Lenscraft_Blend& makeCutScene(std::vector<std::pair<float, float>> blendAndStay) {
        // Stays off when returned, so a test can still edit the states and add listeners before
        // the cutscene starts.
        engine::GameObject& object = makeObject("BlendCutScene", false);
        auto& cut = object.addComponent<Lenscraft_Blend>();
        cut.AtEnable = true;
        cut.cutSceneText = caption;
        cut.controlsPanel = controls;
        cut.cutScenePanel = panel;
        for (std::size_t i = 0; i < blendAndStay.size(); ++i) {
            // For example {{0, 0.5}, {1, 0.5}} shows x = 0 at once and holds it for 0.5 s, then
            // takes 1 s to glide to x = 10 and holds that for 0.5 s.
            State s;
            s.m_BlendTime = blendAndStay[i].first;
            s.m_StayTime = blendAndStay[i].second;
            s.m_Camera = &makeCamera("Cam" + std::to_string(i), {10.0f * i, 2, 0}, false);
            // A successor of 0 means the end, not a return to the first state.
            s._state_Orignal = i + 1 < blendAndStay.size() ? static_cast<int>(i + 1) : 0;
            cut.SceneStates.push_back(std::move(s));
        }
        return cut;
    }
    // These initialisers run while the fixture is being constructed, after its base but before
    // SetUp(), so they can rely only on what the base's constructor has made.
    ui::Text* caption = &makeText("Caption");
    engine::GameObject* controls = &makeObject("Controls");
    engine::GameObject* panel = &makeObject("CutScenePanel", false);
};

TEST_F(Blend, TheViewGlidesThroughTheStatesAndCompletesOnce) {
    Lenscraft_Blend& cut = makeCutScene({{0, 0.5f}, {1, 0.5f}});
    int completed = 0;
    cut.OnCompleted.addListener([&] { ++completed; });
    cut.gameObject().setActive(true);
    EXPECT_FALSE(controls->activeSelf());
    EXPECT_TRUE(panel->activeSelf());
    // The cutscene chooses which camera is live, so it must stop its cameras from joining the core
    // by themselves when they are enabled.
    for (auto& s : cut.SceneStates)
        EXPECT_FALSE(s.m_Camera->joinCoreOnEnable);
    world.step();
    // State 0 has no blend time: it is complete in its first frame.
    EXPECT_TRUE(cut.blendComplete);
    EXPECT_EQ(view(), engine::Vector3(0, 2, 0));
    // Just over the 0.5 s stay of state 0, so state 1 has only begun to blend.
    world.runFor(0.55f);
    EXPECT_EQ(cut.currentCamera, 1);
    EXPECT_EQ(cut.lastCamera, 0);
    world.runFor(0.5f);
    // Halfway through the one-second blend, on a straight line.
    EXPECT_GT(cut.blendProgress, 0.4f);
    EXPECT_LT(cut.blendProgress, 0.65f);
    EXPECT_NEAR(view().x, 10 * cut.blendProgress, 1e-3);
    EXPECT_FALSE(core->isLive(*cut.SceneStates[0].m_Camera)); // the camera blended from is out
    // Half of the blend and the 0.5 s stay are left, about 1 s, so a limit of 2 s leaves room.
    ASSERT_TRUE(stepUntil([&] { return completed > 0; }, 2));
    EXPECT_TRUE(cut.CutsceneComplete);
    EXPECT_EQ(view(), engine::Vector3(10, 2, 0));
    // A further second in the finished state shows that the event is not raised again.
    world.runFor(1);
    EXPECT_EQ(completed, 1);
    // Completion alone gives nothing back; FinishCutScene (bound by the scene) does.
    EXPECT_FALSE(controls->activeSelf());
    cut.FinishCutScene();
    EXPECT_TRUE(controls->activeSelf());
    EXPECT_FALSE(panel->activeSelf());
}

TEST_F(Blend, TheStayTimeCountsFromTheFrameTheBlendCompleted) {
    Lenscraft_Blend& cut = makeCutScene({{0, 0}, {1, 1}, {0, 0}});
    cut.gameObject().setActive(true);
    world.step();
    world.step();
    ASSERT_EQ(cut.currentCamera, 1);
    const double blendStart = cut.mBlendStart;
    // Blend over after 1 s; the state is left 1 s after that, not 1 s after the blend began.
    ASSERT_TRUE(stepUntil([&] { return cut.blendComplete; }, 1.5f));
    // mWaitStart is set when the blend ends, so it lies one blend time after mBlendStart.
    EXPECT_NEAR(cut.mWaitStart - blendStart, 1.0, 0.05);
    world.runFor(0.9f);
    EXPECT_EQ(cut.currentCamera, 1);
    ASSERT_TRUE(stepUntil([&] { return cut.currentCamera != 1; }, 0.2f));
    // 1 s of blend plus 1 s of stay; counted from the start of the blend, the stay would already
    // be over at 1 s.
    EXPECT_NEAR(world.time().time() - blendStart, 2.0, 0.05);
}

TEST_F(Blend, CaptionsAndStayTimeBothHoldTheState) {
    struct Case {
        float stay;
        const char* caption; // typed at 0.03 s a character, shown for 0.2 s more
        float leftAfter;
    };
    // The state is left when the slower of the two is done. Ten characters take 10 * 0.03 + 0.2 =
    // 0.5 s, longer than the stay of 0.2; two take 0.26 s, so the stay of 1 s decides; without a
    // caption only the stay of 0.3 s counts.
    for (const Case& c :
         {Case{0.2f, "0123456789", 0.5f}, Case{1.0f, "01", 1.0f}, Case{0.3f, nullptr, 0.3f}}) {
        // The second state stays for 5 s so that the polling below cannot miss it.
        Lenscraft_Blend& cut = makeCutScene({{0, c.stay}, {0, 5}});
        if (c.caption) cut.SceneStates[0].texts = {Zell::CutScene::StateText{0.2f, 0, c.caption}};
        cut.gameObject().setActive(true);
        world.step();
        const double opened = world.time().time();
        ASSERT_TRUE(stepUntil([&] { return cut.currentCamera == 1; }, 3)) << c.stay;
        EXPECT_NEAR(world.time().time() - opened, c.leftAfter, 0.06) << c.stay;
        // All cases share one caption and one set of panels, so this cutscene has to go before the
        // next is built.
        world.engine().destroyNow(cut.gameObject());
    }
}

TEST_F(Blend, PauseLetsTheBlendFinishThenHolds) {
    Lenscraft_Blend& cut = makeCutScene({{0, 0}, {0.5f, 0}, {0, 0}});
    cut.gameObject().setActive(true);
    world.steps(2);
    ASSERT_EQ(cut.currentCamera, 1);
    cut.Pause();
    // Long enough for the 0.5 s blend to end. With a stay of 0 the state would then be left at
    // once if it were not paused.
    world.runFor(1);
    EXPECT_TRUE(cut.blendComplete);
    EXPECT_EQ(cut.currentCamera, 1);
    cut.Resume();
    world.step();
    EXPECT_EQ(cut.currentCamera, 2);
    // Stop freezes everything, until the next disable.
    cut.Stop();
    // State 2 has neither blend nor stay time, so without Stop the cutscene would complete here.
    world.runFor(1);
    EXPECT_FALSE(cut.CutsceneComplete);
    cut.gameObject().setActive(false);
    EXPECT_FALSE(cut.stop);
    EXPECT_EQ(cut.currentCamera, 0);
}

TEST_F(Blend, ChangePathPicksTheOtherSuccessorUntilTheFirstDisable) {
    Lenscraft_Blend& cut = makeCutScene({{0, 0}, {0, 0}, {0, 0}});
    cut.SceneStates[0].ChangePath = true;
    // State 0 now leads to state 2 instead of its usual successor, state 1.
    cut.SceneStates[0]._state_Changed = 2;
    cut.SceneStates[2]._state_Orignal = 0;
    cut.gameObject().setActive(true);
    world.step();
    EXPECT_EQ(cut.currentCamera, 2);
    cut.gameObject().setActive(false);
    // Disabling clears the flag in the state itself, so the second run takes the usual way to
    // state 1. To branch again, ChangePath must be set again.
    EXPECT_FALSE(cut.SceneStates[0].ChangePath);
    EXPECT_EQ(core->liveCount(), 0u);
    cut.gameObject().setActive(true);
    world.step();
    EXPECT_EQ(cut.currentCamera, 1);
}

TEST_F(Blend, ASuccessorPastTheListStopsTheCutsceneWhereItIs) {
    Lenscraft_Blend& cut = makeCutScene({{0, 0}, {0, 0}});
    cut.SceneStates[1]._state_Orignal = 7;
    int completed = 0;
    cut.OnCompleted.addListener([&] { ++completed; });
    cut.gameObject().setActive(true);
    world.runFor(0.5f);
    // currentCamera keeps the index that was not found, so it must not be taken as a valid
    // position in SceneStates. The view stays with the last good camera, at x = 10, and no
    // completion is raised.
    EXPECT_EQ(cut.currentCamera, 7);
    EXPECT_EQ(completed, 0);
    EXPECT_EQ(view(), engine::Vector3(10, 2, 0));
    EXPECT_TRUE(world.log().contains("has no state 7"));
}

TEST(CustomBlend, TheProviderAnswersFromItsWeights) {
    engine::testing::World world;
    registerCinematicsTypes();
    engine::GameObject& output = world.create("Main Camera");
    auto& camera = output.addComponent<render::Camera>();
    camera.fieldOfView = 35;
    output.addComponent<vcam::CameraCore>();
    auto& from = world.createWith<vcam::VirtualCamera>("From");
    auto& to = world.createWith<vcam::VirtualCamera>("To");
    from.transform().setPosition({0, 0, 0});
    to.transform().setPosition({10, 0, 0});
    to.transform().setEulerAngles({0, 90, 0});
    CustomBlendProvider blend(&from, &to);
    struct Case {
        float fromWeight, toWeight, w, x;
    };
    // The weight is to / (from + to): 1 and 3 give 0.75, so x = 7.5. With -1 and 2 it is 2 / 1 =
    // 2, which fromToWeight() returns unclamped while the position stops at x = 10. Two zero
    // weights give 0 rather than a division by zero.
    for (Case c : {Case{1, 0, 0, 0}, Case{1, 1, 0.5f, 5}, Case{1, 3, 0.75f, 7.5f}, Case{-1, 2, 2, 10},
                   Case{0, 0, 0, 0}}) {
        blend.FromCamWeight = c.fromWeight;
        blend.ToCamWeight = c.toWeight;
        EXPECT_FLOAT_EQ(blend.fromToWeight(), c.w);
        EXPECT_NEAR(blend.blendPosition().x, c.x, 1e-4); // the weight is clamped for the view
    }
    blend.FromCamWeight = blend.ToCamWeight = 1;
    // Equal weights turn the view half way between yaw 0 and yaw 90.
    EXPECT_NEAR(engine::math::eulerAngles(blend.blendOrientation()).y, 45, 0.1f);
    EXPECT_EQ(blend.lens().fieldOfView, 35); // the output's own lens, not blended
    EXPECT_EQ(blend.blendCurve(), vcam::BlendCurve::None);
    EXPECT_EQ(blend.blendPeriod(), -1);
    // The weights never finish the blend: the provider reports completion only once IsComplete is
    // set from outside.
    EXPECT_FALSE(blend.isComplete());
    blend.IsComplete = true;
    EXPECT_TRUE(blend.isComplete());
}

TEST_F(Blend, TheDeveloperWindowStartsAndCancelsBlendsBackAndForth) {
    auto& from = makeCamera("From", {0, 0, 0}, false);
    auto& to = makeCamera("To", {10, 0, 0}, false);
    engine::GameObject& object = makeObject("BlendTool", false);
    auto& tool = object.addComponent<CustomBlendRoutine>();
    tool.m_CameraFrom = &from;
    tool.m_CameraTo = &to;
    tool.m_BlendTime = 1;
    object.setActive(true);
    world.step();
    ui::Overlay& gui = ui::Overlay::current();
    const ui::OverlayItem* window = gui.find("Custom Blend Controller", ui::OverlayItem::Kind::Window);
    ASSERT_NE(window, nullptr);
    EXPECT_EQ(window->windowId, 45257);
    EXPECT_EQ(window->rect.x, 300);
    EXPECT_EQ(window->rect.y, 0);
    EXPECT_EQ(window->rect.width, 100);
    EXPECT_EQ(window->rect.height, 100);
    ASSERT_NE(gui.find("Start Blend", ui::OverlayItem::Kind::Button), nullptr);
    gui.press("Start Blend");
    world.step();
    world.runFor(0.5f);
    // About half of the one-second blend has passed, so the view is near the middle; the tolerance
    // covers a frame or two.
    EXPECT_NEAR(view().x, 5, 0.4f);
    EXPECT_NE(gui.find("Cancel Blend", ui::OverlayItem::Kind::Button), nullptr);
    world.runFor(0.6f);
    // Finished: the cameras have swapped, so the next blend goes back.
    EXPECT_EQ(tool.m_CameraFrom.get(), &to);
    EXPECT_EQ(view(), engine::Vector3(10, 0, 0));
    gui.press("Start Blend");
    world.steps(2);
    gui.press("Cancel Blend");
    world.steps(2);
    EXPECT_EQ(tool.mActiveBlend, nullptr);
    // The second blend ran from "To" back to "From". Cancelling it drops the blend and swaps the
    // cameras as finishing does, so the next one would start at "From" again.
    EXPECT_EQ(tool.m_CameraFrom.get(), &from);
}

} // namespace
