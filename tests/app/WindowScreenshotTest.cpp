#include "DriverLeaks.h"
#include "Png.h"
#include "app/window/Window.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/testing/World.h"
#include "platform/packages/richtext/LinkText.h"
#include "platform/packages/richtext/RegisterRichTextTypes.h"
#include "platform/render/Camera.h"
#include "platform/render/Light.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/RegisterRenderTypes.h"
#include "platform/render/RenderSystem.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasSystem.h"
#include "platform/ui/ElementRect.h"
#include "platform/ui/RegisterUiTypes.h"
#include "platform/ui/Text.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>
#include <optional>

namespace {

using apptest::Png;
using apptest::Rgb;

class WindowScreenshot : public ::testing::Test {
protected:
    WindowScreenshot() {
        // No display needed: SDL's offscreen driver with Mesa's software OpenGL.
        setenv("SDL_VIDEODRIVER", "offscreen", 0);
        ui::registerUiTypes();
        render::registerRenderTypes();
        render::install(world.engine());
        ui::install(world.engine());
    }

    // A lit red box in the middle of the view, a white title top-left and a blue button bottom-right.
    void buildScene() {
        auto& cameraObject = world.create("Main Camera");
        cameraObject.setTag("MainCamera");
        cameraObject.transform().setPosition({0, 0, -4});
        auto& camera = cameraObject.addComponent<render::Camera>();
        camera.backgroundColor = {0.1f, 0.1f, 0.1f, 1};

        auto& sun = world.create("Sun");
        sun.transform().setEulerAngles({30, 20, 0});
        sun.addComponent<render::Light>().intensity = 1.0f;

        auto& box = world.create("Box");
        box.transform().setEulerAngles({0, 30, 0});
        auto& renderer = box.addComponent<render::MeshRenderer>();
        renderer.material().setMainColor({0.9f, 0.1f, 0.1f, 1});

        auto& canvas = world.create("Canvas");
        canvas.addComponent<ui::Canvas>();
        auto& title = world.create("Title", &canvas);
        auto& titleRect = title.addComponent<ui::ElementRect>();
        titleRect.pivot = {0, 0};
        titleRect.place({0, 0}, {40, 30}, {600, 80});
        auto& text = title.addComponent<ui::Text>();
        text.text = "SUNDOWN";
        text.fontSize = 64;
        text.color = engine::Color::white();

        auto& play = world.create("Play", &canvas);
        auto& playRect = play.addComponent<ui::ElementRect>();
        playRect.pivot = {1, 1};
        playRect.place({1, 1}, {-40, -40}, {240, 90});
        play.addComponent<ui::Button>().faceColor = {0.1f, 0.2f, 0.9f, 1};
    }

    engine::testing::World world;
};

TEST_F(WindowScreenshot, ShowsTheLitBoxTheTextAndTheButtonWhereTheyBelong) {
    buildScene();
    sundown::window::Window window(world.engine());
    std::string error;
    sundown::window::WindowOptions options;
    options.vsync = false;
    options.sound = false;
    ASSERT_TRUE(window.open(options, error)) << error;
    apptest::pinGraphicsDrivers();

    engine::testing::TempDir temp;
    const auto file = temp.path() / "shot.png";
    sundown::window::RunOptions run;
    run.frames = 3;
    run.fixedDelta = true;
    run.screenshot = file;
    ASSERT_EQ(window.run(run), 0);

    Png png(file);
    ASSERT_TRUE(png.loaded());
    ASSERT_EQ(png.width(), 1280);
    ASSERT_EQ(png.height(), 720);

    auto reddish = [](Rgb c) { return c.r > 90 && c.r > 2 * c.g && c.r > 2 * c.b; };
    auto background = [](Rgb c) { return c.r < 40 && c.g < 40 && c.b < 40; };
    auto blue = [](Rgb c) { return c.b > 180 && c.r < 60 && c.g < 80; };
    auto white = [](Rgb c) { return c.r > 200 && c.g > 200 && c.b > 200; };

    // The box fills the middle of the view; the sun lights it, so its faces are not all dark.
    EXPECT_GT(png.count(600, 320, 680, 400, reddish), 6000);
    const Rgb centre = png.at(640, 360);
    EXPECT_GT(centre.r, 60) << "the lit box is too dark";
    // The corners away from the canvas show the camera's background.
    EXPECT_GT(png.count(0, 300, 60, 420, background), 7000);
    // The button face sits in the bottom-right corner, 40 pixels in.
    EXPECT_GT(png.count(1010, 600, 1230, 670, blue), 15000);
    EXPECT_EQ(png.count(1250, 690, 1280, 720, blue), 0);
    // The title's letters are white, somewhere in its rectangle and nowhere below the box.
    EXPECT_GT(png.count(40, 30, 640, 110, white), 500);
    EXPECT_EQ(png.count(40, 500, 640, 560, white), 0);
}

TEST_F(WindowScreenshot, ALaterCameraDrawsItsOwnLayersOverTheMainView) {
    buildScene();
    auto* mainCamera = world.scene().find("Main Camera")->getComponent<render::Camera>();
    constexpr int armsLayer = 8;
    mainCamera->cullingMask = ~(1 << armsLayer);
    // The arms: a green box in front of its own camera, far off to the side of the world.
    auto& armsCamera = world.create("Arms Camera");
    armsCamera.transform().setPosition({50, 0, -4});
    auto& arms = armsCamera.addComponent<render::Camera>();
    arms.depth = 1;
    arms.clearFlags = render::CameraClear::DepthOnly;
    arms.cullingMask = 1 << armsLayer;
    auto& gun = world.create("Gun");
    gun.setLayer(armsLayer);
    gun.transform().setPosition({50, 0, 0});
    gun.transform().setLocalScale({0.4f, 0.4f, 0.4f});
    gun.addComponent<render::MeshRenderer>().material().setMainColor({0.1f, 0.9f, 0.1f, 1});
    // On the arms layer too, in plain view of the main camera (right of the red box), which skips it.
    auto& stray = world.create("Stray");
    stray.setLayer(armsLayer);
    stray.transform().setPosition({1.6f, 0, -1});
    stray.transform().setLocalScale({0.4f, 0.4f, 0.4f});
    stray.addComponent<render::MeshRenderer>().material().setMainColor({0.1f, 0.9f, 0.1f, 1});

    sundown::window::Window window(world.engine());
    std::string error;
    sundown::window::WindowOptions options;
    options.vsync = false;
    options.sound = false;
    ASSERT_TRUE(window.open(options, error)) << error;
    apptest::pinGraphicsDrivers();
    engine::testing::TempDir temp;
    sundown::window::RunOptions run;
    run.frames = 2;
    run.fixedDelta = true;
    run.screenshot = temp.path() / "layers.png";
    ASSERT_EQ(window.run(run), 0);

    Png png(run.screenshot);
    ASSERT_TRUE(png.loaded());
    auto green = [](Rgb c) { return c.g > 90 && c.g > 2 * c.r && c.g > 2 * c.b; };
    auto reddish = [](Rgb c) { return c.r > 90 && c.r > 2 * c.g && c.r > 2 * c.b; };
    // The green box covers the middle of the red one, which still shows around it.
    EXPECT_GT(png.count(620, 340, 660, 380, green), 1500);
    EXPECT_GT(png.count(540, 300, 580, 420, reddish), 3000);
    EXPECT_EQ(png.count(900, 300, 1060, 420, green), 0);
}

// A linked text: the plain words in the text's colour, the link in its own colour and underlined,
// lighter while the pointer is over it.
TEST_F(WindowScreenshot, ALinkStandsOutFromItsSentenceAndLightsUnderThePointer) {
    richtext::registerRichTextTypes();
    buildScene();
    auto& body = world.create("Body", world.scene().find("Canvas"));
    auto& bodyRect = body.addComponent<ui::ElementRect>();
    bodyRect.pivot = {0, 0};
    bodyRect.place({0, 0}, {40, 200}, {1000, 60});
    auto& text = body.addComponent<ui::Text>();
    text.fontSize = 40;
    text.alignment = ui::TextAlignment::MiddleLeft;
    text.color = engine::Color::white();
    auto& links = body.addComponent<richtext::LinkText>();
    links.text = "PLAIN WORDS <link=\"p\">LINKED WORDS</link>";

    auto shoot = [&](std::optional<engine::Vector2> pointer, const char* name) {
        sundown::window::Window window(world.engine());
        std::string error;
        sundown::window::WindowOptions options;
        options.vsync = false;
        options.sound = false;
        options.deviceInput = false;
        EXPECT_TRUE(window.open(options, error)) << error;
        apptest::pinGraphicsDrivers();
        if (pointer) world.input().setPointer(*pointer);
        engine::testing::TempDir temp;
        sundown::window::RunOptions run;
        run.frames = 2;
        run.fixedDelta = true;
        run.screenshot = temp.path() / name;
        EXPECT_EQ(window.run(run), 0);
        return std::make_unique<Png>(run.screenshot);
    };
    auto orange = [](Rgb c) { return c.r > 200 && c.g > 110 && c.g < 190 && c.b < 110; };
    auto light = [](Rgb c) { return c.r > 230 && c.g >= 190 && c.b > 80 && c.b < 160; };
    auto white = [](Rgb c) { return c.r > 200 && c.g > 200 && c.b > 200; };

    auto plain = shoot(std::nullopt, "plain.png");
    ASSERT_TRUE(plain->loaded());
    // The plain words take the line up to x 280, the link from 295 to about 565 (40 px letters).
    const int plainTo = 280, linkFrom = 295, linkTo = 600, lineTop = 205, lineBottom = 244;
    EXPECT_GT(plain->count(40, lineTop, plainTo, lineBottom, white), 300);
    EXPECT_EQ(plain->count(40, lineTop, plainTo, lineBottom, orange), 0);
    EXPECT_GT(plain->count(linkFrom, lineTop, linkTo, lineBottom, orange), 300);
    EXPECT_EQ(plain->count(linkFrom, lineTop, linkTo, lineBottom, white), 0);
    // The underline: a run of orange just below the line, under the link only.
    EXPECT_GT(plain->count(linkFrom, 245, 520, 256, orange), 250);
    EXPECT_EQ(plain->count(40, 245, plainTo, 256, orange), 0);

    auto hovered = shoot(engine::Vector2{420, 230}, "hover.png");
    ASSERT_TRUE(hovered->loaded());
    EXPECT_GT(hovered->count(linkFrom, lineTop, linkTo, lineBottom, light), 300);
    EXPECT_EQ(hovered->count(linkFrom, lineTop, linkTo, lineBottom, orange), 0);
}

} // namespace
