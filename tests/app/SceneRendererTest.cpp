// The scene renderer under the offscreen driver: what it leaves out, how few draws repeated meshes
// cost, far props standing in as billboards, and where the sun's shadow and the fog end up on screen
// (sampled pixels with tolerances).

#include "DriverLeaks.h"
#include "Png.h"
#include "app/window/Window.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/testing/World.h"
#include "platform/render/Camera.h"
#include "platform/render/Light.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/RegisterRenderTypes.h"
#include "platform/render/RenderSystem.h"
#include "platform/render/SceneEnvironment.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>

namespace {

using apptest::Png;
using apptest::Rgb;
using engine::Vector3;

class SceneRendering : public ::testing::Test {
protected:
    SceneRendering() {
        setenv("SDL_VIDEODRIVER", "offscreen", 0);
        render::registerRenderTypes();
        render::install(world.engine());
        auto& cameraObject = world.create("Main Camera");
        cameraObject.setTag("MainCamera");
        camera = &cameraObject.addComponent<render::Camera>();
        camera->backgroundColor = {0.1f, 0.1f, 0.1f, 1};
        auto& sunObject = world.create("Sun");
        sunObject.transform().setEulerAngles({45, 90, 0});
        sun = &sunObject.addComponent<render::Light>();
    }

    engine::GameObject& box(Vector3 position, Vector3 size, engine::Color color,
                            render::PrimitiveMesh mesh = render::PrimitiveMesh::Box) {
        auto& object = world.create("Box");
        object.transform().setPosition(position);
        object.transform().setLocalScale(size);
        auto& renderer = object.addComponent<render::MeshRenderer>();
        renderer.mesh = mesh;
        renderer.material().setMainColor(color);
        return object;
    }

    // Opens the window on first use and draws `frames` frames, saving the last.
    void draw(int frames = 1) {
        if (!window) {
            window = std::make_unique<sundown::window::Window>(world.engine());
            std::string error;
            sundown::window::WindowOptions options;
            options.vsync = false;
            options.sound = false;
            ASSERT_TRUE(window->open(options, error)) << error;
            apptest::pinGraphicsDrivers();
        }
        sundown::window::RunOptions run;
        run.frames = frames;
        run.fixedDelta = true;
        run.screenshot = temp.path() / "frame.png";
        if (const char* keep = std::getenv("KEEP_SHOT")) run.screenshot = keep;
        ASSERT_EQ(window->run(run), 0);
    }

    // Where a world point lands in the saved picture (top-left origin).
    Rgb pixelAt(const Png& png, Vector3 point) const {
        const float aspect = static_cast<float>(png.width()) / static_cast<float>(png.height());
        const glm::vec4 clip = camera->projectionMatrix(aspect) * camera->viewMatrix() * glm::vec4(point, 1);
        const float x = (clip.x / clip.w * 0.5f + 0.5f) * static_cast<float>(png.width());
        const float y = (0.5f - clip.y / clip.w * 0.5f) * static_cast<float>(png.height());
        return png.at(static_cast<int>(x), static_cast<int>(y));
    }

    const sundown::window::RenderStats& stats() const { return window->renderStats(); }

    engine::testing::World world;
    engine::testing::TempDir temp;
    render::Camera* camera = nullptr;
    render::Light* sun = nullptr;
    std::unique_ptr<sundown::window::Window> window;
};

TEST_F(SceneRendering, RepeatedMeshesShareOneDrawAndWhatIsBehindTheCameraIsLeftOut) {
    camera->transform().setPosition({0, 2, -20});
    box({0, 0, 0}, {1, 1, 1}, {0.8f, 0.2f, 0.2f, 1});
    draw();
    const int oneBox = stats().drawCalls;
    EXPECT_EQ(stats().objects, 1);
    EXPECT_EQ(stats().triangles, 12);

    // Forty-nine more boxes in view, in colours of their own: still one draw for all of them.
    for (int i = 1; i < 50; ++i)
        box({static_cast<float>(i % 10) * 1.5f - 7, 0, static_cast<float>(i / 10) * 1.5f}, {1, 1, 1},
            {0.2f, 0.02f * static_cast<float>(i), 0.8f, 1});
    draw();
    EXPECT_EQ(stats().drawCalls, oneBox);
    EXPECT_EQ(stats().objects, 50);
    EXPECT_EQ(stats().triangles, 50 * 12);

    // One behind the camera and one far off to the side: counted as culled, never drawn.
    box({0, 0, -40}, {1, 1, 1}, {0.2f, 0.8f, 0.2f, 1});
    box({500, 0, 0}, {1, 1, 1}, {0.2f, 0.8f, 0.2f, 1});
    draw();
    EXPECT_EQ(stats().drawCalls, oneBox);
    EXPECT_EQ(stats().objects, 50);
    EXPECT_EQ(stats().culled, 2);

    // Another mesh is another draw.
    box({0, 3, 0}, {1, 1, 1}, {0.9f, 0.9f, 0.9f, 1}, render::PrimitiveMesh::Sphere);
    draw();
    EXPECT_EQ(stats().drawCalls, oneBox + 1);
    EXPECT_EQ(stats().objects, 51);
}

TEST_F(SceneRendering, TheShadowFallsDownSunOfThePost) {
    auto& environment = world.create("Environment").addComponent<render::SceneEnvironment>();
    environment.fogStart = 500;
    environment.fogEnd = 900;
    environment.shadowStrength = 0.8f;
    // Looking straight down on a pale floor with a 4 m post in the middle; the sun shines 45° down
    // towards +x, so the post's shadow lies on the floor from x = 0.5 to about 4.5.
    camera->transform().setPosition({0, 18, 0});
    camera->transform().setEulerAngles({90, 0, 0});
    box({0, -0.1f, 0}, {30, 0.2f, 30}, {0.9f, 0.85f, 0.8f, 1});
    box({0, 2, 0}, {1, 4, 1}, {0.3f, 0.3f, 0.3f, 1});
    draw(2);

    Png png(temp.path() / "frame.png");
    ASSERT_TRUE(png.loaded());
    const Rgb shadowed = pixelAt(png, {2.5f, 0, 0});
    const Rgb upSun = pixelAt(png, {-2.5f, 0, 0});
    const Rgb beside = pixelAt(png, {2.5f, 0, 3});
    const Rgb farBeside = pixelAt(png, {7, 0, 0});
    EXPECT_LT(shadowed.brightness(), upSun.brightness() * 3 / 4);
    EXPECT_LT(shadowed.brightness(), beside.brightness() * 3 / 4);
    EXPECT_LT(shadowed.brightness(), farBeside.brightness() * 3 / 4);
    // Lit floor on every other side looks alike.
    EXPECT_NEAR(upSun.brightness(), beside.brightness(), 25);
    EXPECT_NEAR(upSun.brightness(), farBeside.brightness(), 25);

    // The sun swung round to shine towards -x: the shadow follows it.
    sun->transform().setEulerAngles({45, -90, 0});
    draw(2);
    Png turned(temp.path() / "frame.png");
    EXPECT_LT(pixelAt(turned, {-2.5f, 0, 0}).brightness(),
              pixelAt(turned, {2.5f, 0, 0}).brightness() * 3 / 4);
}

TEST_F(SceneRendering, AtTheFarPlaneEverythingTakesTheFogsColour) {
    auto& environment = world.create("Environment").addComponent<render::SceneEnvironment>();
    environment.fogColor = {0.93f, 0.62f, 0.45f, 1};
    environment.fogStart = 10;
    environment.fogEnd = 60;
    environment.shadows = false;
    // The sun behind the camera, so no glow tints the air in view.
    sun->transform().setEulerAngles({20, 0, 0});
    camera->transform().setPosition({0, 0, -10});
    camera->farClipPlane = 100;
    // A red and a blue wall just before the far plane, a green box near the camera.
    box({-12, 0, 85}, {24, 20, 1}, {0.9f, 0.1f, 0.1f, 1});
    box({12, 0, 85}, {24, 20, 1}, {0.1f, 0.1f, 0.9f, 1});
    box({0, 0, -7}, {0.6f, 0.6f, 0.6f}, {0.1f, 0.8f, 0.1f, 1});
    draw();

    Png png(temp.path() / "frame.png");
    ASSERT_TRUE(png.loaded());
    const Rgb red = pixelAt(png, {-15, 3, 84.4f});
    const Rgb blue = pixelAt(png, {15, 3, 84.4f});
    // Both far walls are the fog and nothing of their own colours.
    EXPECT_NEAR(red.r, blue.r, 3);
    EXPECT_NEAR(red.g, blue.g, 3);
    EXPECT_NEAR(red.b, blue.b, 3);
    // The fog's warm hue: more red than green, more green than blue.
    EXPECT_GT(red.r, red.g + 20);
    EXPECT_GT(red.g, red.b + 20);
    // The near box keeps its green.
    const Rgb green = pixelAt(png, {0, 0, -7.3f});
    EXPECT_GT(green.g, green.r + 40);
    EXPECT_GT(green.g, green.b + 40);
}

TEST_F(SceneRendering, AFarPropThatOptsInIsABillboardAndNearerItIsAMesh) {
    auto& environment = world.create("Environment").addComponent<render::SceneEnvironment>();
    environment.fogStart = 200;
    environment.fogEnd = 400;
    environment.shadows = false;
    // The sun low behind the camera, lighting the props' fronts.
    sun->transform().setEulerAngles({30, 0, 0});
    camera->transform().setPosition({0, 1, -10});
    // A red prop that opts in, 40 m off, and a green one beside it that does not (even with a
    // short distance of its own).
    auto& prop = *box({0, 1, 30}, {3, 3, 3}, {0.8f, 0.25f, 0.15f, 1}).getComponent<render::MeshRenderer>();
    auto& building = *box({6, 1, 30}, {3, 3, 3}, {0.2f, 0.7f, 0.2f, 1}).getComponent<render::MeshRenderer>();
    EXPECT_FALSE(prop.billboardWhenFar);
    EXPECT_GE(prop.billboardDistance, 100.0f);
    EXPECT_LE(prop.billboardDistance, 300.0f);
    prop.billboardWhenFar = true;
    prop.billboardDistance = 30;
    building.billboardDistance = 1;

    draw();
    EXPECT_EQ(stats().objects, 1);
    EXPECT_EQ(stats().billboardProps, 1);
    Png far(temp.path() / "frame.png");
    ASSERT_TRUE(far.loaded());
    const Rgb asBillboard = pixelAt(far, {0, 1, 28.5f});

    // Nearer than its distance it is a mesh again, in the same instanced draw as the other box.
    prop.billboardDistance = 60;
    draw();
    EXPECT_EQ(stats().objects, 2);
    EXPECT_EQ(stats().billboardProps, 0);
    Png near(temp.path() / "frame.png");
    ASSERT_TRUE(near.loaded());
    const Rgb asMesh = pixelAt(near, {0, 1, 28.5f});

    // The swap keeps the prop's colour and light.
    EXPECT_GT(asMesh.r, asMesh.g + 40);
    EXPECT_NEAR(asBillboard.r, asMesh.r, 30);
    EXPECT_NEAR(asBillboard.g, asMesh.g, 30);
    EXPECT_NEAR(asBillboard.b, asMesh.b, 30);
}

} // namespace
