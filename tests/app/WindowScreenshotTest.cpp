#include "DriverLeaks.h"
#include "app/window/Window.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/testing/World.h"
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
#include <stb_image.h>

#include <cstdlib>

namespace {

struct Rgb {
    int r, g, b;
};

// A PNG read back from disk, as a test reads what the window showed.
class Png {
public:
    explicit Png(const std::filesystem::path& file) {
        pixels_ = stbi_load(file.string().c_str(), &width_, &height_, &channels_, 3);
    }
    ~Png() { stbi_image_free(pixels_); }
    bool loaded() const { return pixels_ != nullptr; }
    int width() const { return width_; }
    int height() const { return height_; }
    Rgb at(int x, int y) const {
        const unsigned char* p = pixels_ + (static_cast<std::size_t>(y) * static_cast<std::size_t>(width_) +
                                            static_cast<std::size_t>(x)) *
                                               3;
        return {p[0], p[1], p[2]};
    }
    // How many pixels of the rectangle pass the test.
    template <class F> int count(int x0, int y0, int x1, int y1, F&& test) const {
        int n = 0;
        for (int y = y0; y < y1; ++y)
            for (int x = x0; x < x1; ++x)
                n += test(at(x, y)) ? 1 : 0;
        return n;
    }

private:
    unsigned char* pixels_ = nullptr;
    int width_ = 0, height_ = 0, channels_ = 0;
};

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
    if (!window.open(options, error)) GTEST_SKIP() << "no OpenGL 3.3 available here: " << error;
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

} // namespace
