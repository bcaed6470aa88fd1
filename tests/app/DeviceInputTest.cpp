/*
 * Hands SDL events built in code to DeviceInput and reads the outcome from the engine's Input.
 * Events are only collected by handle(); the next world step turns them into keys, buttons, axes
 * and pointer position for that frame. This is why each check follows a step, and why a press and
 * its release handled together still appear as separate frames. One test goes further and follows
 * a mouse click through the pointer scale to a canvas button.
 */
#include "app/window/DeviceInput.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/testing/World.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasSystem.h"
#include "platform/ui/ElementRect.h"
#include "platform/ui/RegisterUiTypes.h"

#include <gtest/gtest.h>

namespace {

SDL_Event key(SDL_Keycode code, bool down) {
    SDL_Event e{};
    e.type = down ? SDL_KEYDOWN : SDL_KEYUP;
    e.key.keysym.sym = code;
    return e;
}

// Coordinates are window pixels, as SDL reports them; the pointer scale is applied later, by the
// device.
SDL_Event mouseButton(int x, int y, bool down, Uint8 button = SDL_BUTTON_LEFT) {
    SDL_Event e{};
    e.type = down ? SDL_MOUSEBUTTONDOWN : SDL_MOUSEBUTTONUP;
    e.button.button = button;
    e.button.x = x;
    e.button.y = y;
    return e;
}

// Carries both the position and the movement since the last event; the look axes come from the
// movement.
SDL_Event mouseMotion(int x, int y, int dx, int dy) {
    SDL_Event e{};
    e.type = SDL_MOUSEMOTION;
    e.motion.x = x;
    e.motion.y = y;
    e.motion.xrel = dx;
    e.motion.yrel = dy;
    return e;
}

// The devices feed a world through the engine's input phase, as in the window.
class Devices : public ::testing::Test {
protected:
    Devices() {
        auto source = std::make_unique<sundown::window::DeviceInput>();
        // Taken before the move, since the world's input owns the source afterwards and this
        // pointer is only borrowed.
        devices = source.get();
        world.input().setSource(std::move(source));
    }
    engine::testing::World world;
    sundown::window::DeviceInput* devices = nullptr;
};

TEST_F(Devices, KeysDriveTheNamedAxesAndButtons) {
    devices->handle(key(SDLK_w, true));
    devices->handle(key(SDLK_LEFT, true));
    devices->handle(key(SDLK_SPACE, true));
    devices->handle(key(SDLK_r, true));
    world.step();
    // A reference, so the checks after the second step read the new frame's state through the same
    // name.
    const engine::Input& input = world.input();
    EXPECT_FLOAT_EQ(input.getAxis("Vertical"), 1);
    EXPECT_FLOAT_EQ(input.getAxis("Horizontal"), -1);
    EXPECT_TRUE(input.getButtonDown("Jump"));
    EXPECT_TRUE(input.getButton("Reload"));
    EXPECT_TRUE(input.getKey("Space"));
    EXPECT_TRUE(input.getKey("W"));

    // LEFT is still held from before, so -1 and +1 add up to 0.
    devices->handle(key(SDLK_d, true)); // left and right together cancel out
    devices->handle(key(SDLK_w, false));
    devices->handle(key(SDLK_SPACE, false));
    world.step();
    EXPECT_FLOAT_EQ(input.getAxis("Horizontal"), 0);
    EXPECT_FLOAT_EQ(input.getAxis("Vertical"), 0);
    EXPECT_TRUE(input.getButtonUp("Jump"));
}

// Press and release both arrive before the first step, so the release is held back: down in the
// first frame, up in the second, nothing in the third.
TEST_F(Devices, ATapShorterThanAFrameStillShowsForOneFrame) {
    devices->handle(key(SDLK_ESCAPE, true));
    devices->handle(key(SDLK_ESCAPE, false));
    world.step();
    EXPECT_TRUE(world.input().getKeyDown("Escape"));
    world.step();
    EXPECT_TRUE(world.input().getKeyUp("Escape"));
    world.step();
    EXPECT_FALSE(world.input().getKey("Escape"));
}

TEST_F(Devices, MouseMotionIsTheLookAxesForOneFrameOnly) {
    devices->handle(mouseMotion(100, 100, 20, -10));
    world.step();
    // Movement is scaled by a tenth, so 20 pixels give 2. SDL counts y downwards, so -10 is an
    // upward move and gives +1.
    EXPECT_FLOAT_EQ(world.input().getAxis("Mouse X"), 2);
    EXPECT_FLOAT_EQ(world.input().getAxis("Mouse Y"), 1);
    world.step();
    EXPECT_FLOAT_EQ(world.input().getAxis("Mouse X"), 0);
}

TEST_F(Devices, AClickInTheWindowPressesTheCanvasButtonUnderIt) {
    ui::registerUiTypes();
    ui::CanvasSystem& canvas = ui::install(world.engine());
    auto& canvasObject = world.create("Canvas");
    canvasObject.addComponent<ui::Canvas>();
    auto& play = world.create("Play", &canvasObject);
    auto& rect = play.addComponent<ui::ElementRect>();
    rect.pivot = {0, 0};
    // With the pivot at its corner the button covers x 600 to 700 and y 300 to 350 in canvas
    // pixels, so the click at (650, 320) falls inside.
    rect.place({0, 0}, {600, 300}, {100, 50});
    int presses = 0;
    play.addComponent<ui::Button>().onClick.addListener([&] { ++presses; });

    // A window twice the reference size: window pixels are halved into canvas pixels.
    canvas.setWindowSize({2560, 1440});
    // Read after the window size is set, because the scale depends on it.
    devices->setPointerScale(canvas.pointerScale());
    devices->handle(mouseButton(1300, 640, true));
    devices->handle(mouseButton(1300, 640, false));
    world.step();
    EXPECT_EQ(world.input().pointerPosition(), engine::Vector2(650, 320));
    // The first frame shows the button held; the release follows in the second, and only then is
    // the press counted.
    EXPECT_TRUE(world.input().getButton("Fire1"));
    world.step();
    EXPECT_EQ(presses, 1);

    // While ImGui holds the mouse (the inspector), a click is not the game's.
    devices->setMouseCaptured(true);
    devices->handle(mouseButton(1300, 640, true));
    devices->handle(mouseButton(1300, 640, false));
    // Two frames, as for the click that counted, so a click that got through would have raised the
    // number to 2.
    world.steps(2);
    EXPECT_EQ(presses, 1);
}

TEST(DeviceKeyNames, FollowTheEnginesNames) {
    using sundown::window::DeviceInput;
    // SDL's letter codes are lower case while the engine's names are upper case.
    EXPECT_EQ(DeviceInput::keyName(SDLK_a), "A");
    EXPECT_EQ(DeviceInput::keyName(SDLK_7), "7");
    EXPECT_EQ(DeviceInput::keyName(SDLK_F1), "F1");
    EXPECT_EQ(DeviceInput::keyName(SDLK_ESCAPE), "Escape");
    EXPECT_EQ(DeviceInput::keyName(SDLK_LSHIFT), "LeftShift");
    EXPECT_EQ(DeviceInput::keyName(SDLK_UP), "UpArrow");
    EXPECT_EQ(DeviceInput::keyName(SDLK_PRINTSCREEN), "");
}

} // namespace
