/*
 * Presses buttons in the three ways a game can meet, by object path, by mouse and by touch, and
 * counts how often their listeners run. The canvas fixture supplies the world, a 1280 by 720
 * canvas and helpers that place elements and click. Input is set first and acted on by the next
 * step, so counts are read after a step. Where elements overlap, the order in which they were
 * created decides which one gets the pointer.
 */
#include "CanvasFixture.h"

#include "platform/ui/Button.h"
#include "platform/ui/Image.h"

namespace {

using Buttons = uitest::CanvasFixture;

struct Counted {
    ui::Button* button;
    int presses = 0;
};

TEST_F(Buttons, PressByPathReachesOnlyAPressableButton) {
    engine::GameObject& panel = element("PausePanel", 0, 0, 1280, 720);
    auto& resume = element("Resume", 100, 100, 200, 60, &panel).addComponent<ui::Button>();
    auto& restart = element("Restart", 100, 200, 200, 60, &panel).addComponent<ui::Button>();
    // Title is given no button, so a path that exists but cannot be pressed is covered too.
    element("Title", 100, 20, 200, 60, &panel);
    int resumed = 0, restarted = 0;
    resume.onClick.addListener([&] { ++resumed; });
    restart.onClick.addListener([&] { ++restarted; });

    world.input().pressByPath("Canvas/PausePanel/Resume");
    world.step();
    EXPECT_EQ(resumed, 1);

    const struct {
        const char* path;
        std::function<void()> arrange;
        const char* warning;
    } refused[] = {
        {"Canvas/PausePanel/Nowhere", [] {}, "no object at \"Canvas/PausePanel/Nowhere\""},
        {"Canvas/PausePanel/Title", [] {}, "\"Canvas/PausePanel/Title\" has no button"},
        {"Canvas/PausePanel/Restart", [&] { restart.interactable = false; }, "not interactable"},
        {"Canvas/PausePanel/Restart",
         [&] {
             restart.interactable = true;
             restart.setEnabled(false);
         },
         "disabled"},
        {"Canvas/PausePanel/Resume", [&] { panel.setActive(false); }, "inactive"},
    };
    for (const auto& r : refused) {
        // Cleared for each row, or a warning from an earlier one could satisfy the check.
        world.log().clear();
        r.arrange();
        world.input().pressByPath(r.path);
        world.step();
        EXPECT_TRUE(world.log().contains(r.warning)) << r.path << ": expected a warning with " << r.warning;
    }
    EXPECT_EQ(resumed, 1);
    EXPECT_EQ(restarted, 0);
}

TEST_F(Buttons, SceneListenersRunWhenPressedByPath) {
    // Loading replaces the scene the fixture built, so the panel is found by path afterwards and
    // canvasObject is not used. The listener comes from the scene data: pressing Resume calls
    // SetActive with false on its own parent.
    ASSERT_TRUE(world.loadScene(R"({ "format": 1, "objects": [
        { "name": "Canvas", "components": [ { "type": "Canvas" } ], "children": [
          { "name": "PausePanel", "children": [
            { "name": "Resume", "components": [ { "type": "Button",
              "onClick": [ { "target": "Canvas/PausePanel", "method": "SetActive", "arg": false } ] } ] } ] } ] } ] })"));
    world.input().pressByPath("Canvas/PausePanel/Resume");
    world.step();
    EXPECT_FALSE(world.scene().find("Canvas/PausePanel")->activeSelf());
}

TEST_F(Buttons, ReleasingThePointerOverTheTopmostButtonPressesIt) {
    // Lower spans x 100 to 300 and y 100 to 200, Upper x 150 to 350 and y 120 to 220. The point
    // (200, 150) is inside both, while (120, 110) is inside Lower alone.
    auto& lower = element("Lower", 100, 100, 200, 100).addComponent<ui::Button>();
    auto& upper = element("Upper", 150, 120, 200, 100).addComponent<ui::Button>();
    int lowerPresses = 0, upperPresses = 0;
    lower.onClick.addListener([&] { ++lowerPresses; });
    upper.onClick.addListener([&] { ++upperPresses; });

    click({120, 110}); // only the lower button is here
    click({200, 150}); // both: the upper one was drawn last
    click({600, 600}); // nothing
    EXPECT_EQ(lowerPresses, 1);
    EXPECT_EQ(upperPresses, 1);

    // Holding the button down presses nothing; only the release does.
    world.input().setPointer({120, 110});
    world.input().setMouseButton(0, true);
    world.steps(3);
    EXPECT_EQ(lowerPresses, 1);
    world.input().setMouseButton(0, false);
    world.step();
    EXPECT_EQ(lowerPresses, 2);

    // A button that cannot be pressed swallows the click rather than passing it down.
    upper.interactable = false;
    click({200, 150});
    EXPECT_EQ(lowerPresses, 2);
}

TEST_F(Buttons, APanelDrawnOverAButtonShieldsItAndChildGraphicsPressTheirButton) {
    engine::GameObject& buttonObject = element("Play", 100, 100, 200, 100);
    auto& play = buttonObject.addComponent<ui::Button>();
    buttonObject.addComponent<ui::Image>();
    element("Label", 10, 10, 50, 20, &buttonObject).addComponent<ui::Image>();
    int presses = 0;
    play.onClick.addListener([&] { ++presses; });

    // The label sits at (10, 10) inside a button at (100, 100), so it covers x 110 to 160 and y
    // 110 to 130. It has no button of its own, and the press goes up to its parent.
    click({115, 115}); // on the button's own label graphic
    EXPECT_EQ(presses, 1);

    // The cover is created last and so lies on top. Its image takes the pointer although it has no
    // button, and the click ends there.
    engine::GameObject& cover = element("Cover", 0, 0, 1280, 720);
    auto& coverImage = cover.addComponent<ui::Image>();
    click({150, 150});
    EXPECT_EQ(presses, 1);

    coverImage.receivesPointer = false; // a see-through flash lets clicks through
    click({150, 150});
    EXPECT_EQ(presses, 2);
}

TEST_F(Buttons, ATouchEndingOverAButtonPressesItOnce) {
    auto& button = element("Shoot", 1000, 500, 200, 200).addComponent<ui::Button>();
    int presses = 0;
    button.onClick.addListener([&] { ++presses; });
    auto touch = [&](engine::Touch::Phase phase) {
        engine::Touch t;
        t.position = {1100, 600};
        t.phase = phase;
        world.input().setTouches({t});
        world.step();
    };
    touch(engine::Touch::Phase::Began);
    touch(engine::Touch::Phase::Stationary);
    // A finger that is down or resting presses nothing; as with the mouse, the release counts.
    EXPECT_EQ(presses, 0);
    touch(engine::Touch::Phase::Ended);
    // One more frame with no touches shows that the press is not repeated once the finger is gone.
    world.input().setTouches({});
    world.step();
    EXPECT_EQ(presses, 1);

    // The same tap seen as a touch and as the mouse (as touch screens report it) presses once.
    world.input().setPointer({1100, 600});
    world.input().setMouseButton(0, true);
    // The helper steps the world, so the mouse goes down in the same frame as the touch begins and
    // up in the frame it ends. The count must go from 1 to 2, not 3.
    touch(engine::Touch::Phase::Began);
    world.input().setMouseButton(0, false);
    touch(engine::Touch::Phase::Ended);
    EXPECT_EQ(presses, 2);
}

TEST_F(Buttons, PointerPositionsFollowTheCanvasScaleOnABiggerWindow) {
    auto& button = element("Corner", 1180, 620, 100, 100).addComponent<ui::Button>();
    int presses = 0;
    button.onClick.addListener([&] { ++presses; });
    system->setWindowSize({2560, 1440});
    // The point is given in canvas pixels. Taken as window pixels at this double scale, (1200,
    // 650) would become (600, 325) and miss the button.
    EXPECT_EQ(system->buttonAt({1200, 650}), &button);
    // A wider window: the canvas grows sideways, keeping 720 canvas pixels of height.
    system->setWindowSize({1920, 720});
    EXPECT_EQ(system->buttonAt({1200, 650}), &button);
    // At a height of 720 the scale is 1, so the whole extra width goes to the canvas.
    EXPECT_EQ(system->layout().front().rect, (ui::Rect{0, 0, 1920, 720}));
}

} // namespace
