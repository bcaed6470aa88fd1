/*
 * Drives a CameraCore through a small test world: virtual cameras are added, removed or
 * re-prioritised, the world is stepped, and the assertions read the pose and lens of the render
 * camera that sits on the same object as the core. The fixture builds that output camera and its
 * core before each test, and a helper makes the shots. Timed blends are checked against frame
 * counts, while a scripted provider takes over where a test has to fix the blended pose itself.
 * Steps separate a change from the reading of the output, because the view is brought up to date
 * as the world runs.
 */
#include "platform/packages/vcam/CameraCore.h"
#include "platform/engine/testing/World.h"
#include "platform/packages/vcam/RegisterVcamTypes.h"
#include "platform/packages/vcam/VirtualCamera.h"
#include "platform/render/Camera.h"
#include "platform/render/RegisterRenderTypes.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

using vcam::CameraCore;
using vcam::VirtualCamera;

// A blend whose answers the test sets.
struct ScriptedBlend final : vcam::BlendProvider {
    engine::Vector3 position{0};
    engine::Quaternion orientation{1, 0, 0, 0};
    // A field of view of 30 differs from the output's own 60 and the shots' 40, so a check on the
    // lens tells which of the three sources is in charge.
    vcam::Lens givenLens{30, 1, 50};
    // Stays false until a test sets it, so the provider keeps the view for as many steps as the
    // test likes.
    bool complete = false;
    int advances = 0;
    engine::Vector3 blendPosition() const override { return position; }
    engine::Quaternion blendOrientation() const override { return orientation; }
    vcam::Lens lens() const override { return givenLens; }
    float fromToWeight() const override { return 0.5f; }
    bool isComplete() const override { return complete; }
    // Ignores the elapsed time and only counts the call, so the pose never moves by itself and
    // three steps can be checked as three advances.
    void advance(float) override { ++advances; }
};

class Core : public ::testing::Test {
protected:
    void SetUp() override {
        render::registerRenderTypes();
        vcam::registerVcamTypes();
        engine::GameObject& output = world.create("Main Camera");
        camera = &output.addComponent<render::Camera>();
        camera->fieldOfView = 60;
        core = &output.addComponent<CameraCore>();
        // One second at 60 steps a second makes a step count read directly as blend progress: 30
        // steps are half way.
        core->defaultBlendTime = 1;
    }
    // Makes a shot that the world owns. With join false it stays out of the core until the test
    // adds it; with join true it enters by itself when enabled.
    VirtualCamera& makeCamera(const std::string& name, engine::Vector3 at, int priority, bool join = false) {
        engine::GameObject& object = world.create(name);
        // Inactive while it is being set up, so that enabling happens once, at the end, with
        // position, priority and lens in place. Otherwise a joining camera could be enabled before
        // its join flag is set.
        object.setActive(false);
        object.transform().setPosition(at);
        auto& cam = object.addComponent<VirtualCamera>();
        cam.priority = priority;
        cam.joinCoreOnEnable = join;
        cam.lens.fieldOfView = 40;
        object.setActive(true);
        return cam;
    }
    engine::Vector3 output() const { return camera->transform().position(); }

    engine::testing::World world;
    // Both pointers are borrowed from the object SetUp creates in the world, and are valid only as
    // long as that object lives.
    render::Camera* camera = nullptr;
    CameraCore* core = nullptr;
};

TEST_F(Core, TheLiveCameraOfHighestPriorityIsShownTiesGoToTheLatest) {
    // With no blend time each change is a cut, so a single step is enough to compare exact
    // positions.
    core->defaultBlendTime = 0;
    VirtualCamera& low = makeCamera("Low", {1, 0, 0}, 5);
    VirtualCamera& high = makeCamera("High", {2, 0, 0}, 20);
    VirtualCamera& twin = makeCamera("Twin", {3, 0, 0}, 20);
    EXPECT_EQ(CameraCore::find(), core);
    core->addCamera(high);
    core->addCamera(low);
    world.step();
    EXPECT_EQ(core->activeCamera(), &high);
    EXPECT_EQ(output(), engine::Vector3(2, 0, 0));
    core->addCamera(twin);
    world.step();
    EXPECT_EQ(core->activeCamera(), &twin);
    high.priority = 30; // a priority change alone moves the view
    world.step();
    EXPECT_EQ(output(), engine::Vector3(2, 0, 0));
    // With High and Twin both gone, Low wins in spite of its priority of 5, and its lens of 40
    // replaces the output's 60.
    core->removeCamera(high, false);
    core->removeCamera(twin, false);
    world.step();
    EXPECT_EQ(output(), engine::Vector3(1, 0, 0));
    EXPECT_EQ(camera->fieldOfView, 40);
}

TEST_F(Core, AnAutomaticBlendEasesFromTheOldViewToTheNewCameraOverTheDefaultTime) {
    // The blend starts from wherever the output stands. Starting at the origin makes the expected
    // x simply 10 times the weight.
    camera->transform().setPosition({0, 0, 0});
    VirtualCamera& target = makeCamera("Target", {10, 0, 0}, 10, true); // joins by itself
    EXPECT_TRUE(core->isLive(target));
    struct Sample {
        int frame;
        float weight;
    };
    // 60 frames a second over a 1 s blend, eased in and out.
    int frame = 0;
    // The weights follow 3t² - 2t³: at frame 15, t is 0.25 and the weight 0.1875 - 0.03125 =
    // 0.15625. The field of view runs from 60 down to 40 by the same weight, so it is 50 at frame
    // 30.
    for (Sample s : {Sample{15, 0.15625f}, Sample{30, 0.5f}, Sample{45, 0.84375f}}) {
        // The frame counter carries over from one sample to the next, so each pass steps only the
        // difference of 15 frames.
        for (; frame < s.frame; ++frame)
            world.step();
        EXPECT_NEAR(core->blendWeight(), s.weight, 0.02f) << s.frame;
        EXPECT_NEAR(output().x, 10 * s.weight, 0.2f) << s.frame;
        EXPECT_NEAR(camera->fieldOfView, 60 - 20 * s.weight, 0.5f) << s.frame;
    }
    // 45 + 20 = 65 frames, past the 60 of the blend, so the end values can be compared exactly.
    world.steps(20);
    EXPECT_FALSE(core->isBlending());
    EXPECT_EQ(output(), engine::Vector3(10, 0, 0));
    EXPECT_EQ(camera->fieldOfView, 40);
}

TEST_F(Core, RemovingTheLastCameraGoesBackToTheOutputsOwnMoverAndLens) {
    VirtualCamera& shot = makeCamera("Shot", {10, 0, 0}, 10);
    core->defaultBlendTime = 0;
    core->addCamera(shot);
    world.step();
    EXPECT_TRUE(core->isDriving());
    // Without a blend: a cut, and the core leaves the output alone from then on.
    core->removeCamera(shot, false);
    world.step();
    EXPECT_FALSE(core->isDriving());
    EXPECT_EQ(camera->fieldOfView, 60);
    camera->transform().setPosition({0, 5, 0});
    world.step();
    EXPECT_EQ(output(), engine::Vector3(0, 5, 0));
    // With a blend: from the shot back to wherever the output's mover holds it.
    core->defaultBlendTime = 1;
    core->addCamera(shot);
    world.runFor(1.1f);
    EXPECT_EQ(output(), engine::Vector3(10, 0, 0));
    shot.gameObject().setActive(false); // a disabled camera leaves with a blend
    EXPECT_FALSE(core->isLive(shot));
    for (int i = 0; i < 30; ++i) {
        // Written again before every step because the core puts its blended pose on this same
        // transform; without it the mover's own position would be lost after the first step.
        camera->transform().setPosition({0, 5, 0}); // what a third-person camera does each frame
        world.step();
    }
    // Half a second into the blend the output is midway between (10, 0, 0) and (0, 5, 0), that is
    // at (5, 2.5, 0).
    EXPECT_NEAR(output().x, 5, 0.3f);
    EXPECT_NEAR(output().y, 2.5f, 0.2f);
    world.runFor(0.6f);
    EXPECT_FALSE(core->isDriving());
    EXPECT_EQ(camera->fieldOfView, 60);
}

TEST_F(Core, AProviderDecidesTheViewUntilItIsComplete) {
    VirtualCamera& shot = makeCamera("Shot", {10, 0, 0}, 10);
    // Shared with the core, so the test can still change the answers and read the counter after
    // handing the blend over.
    auto blend = std::make_shared<ScriptedBlend>();
    blend->position = {4, 4, 4};
    core->addCamera(shot, blend);
    world.steps(3);
    EXPECT_EQ(core->provider(), blend.get());
    EXPECT_EQ(output(), engine::Vector3(4, 4, 4));
    EXPECT_EQ(camera->fieldOfView, 30);
    EXPECT_EQ(blend->advances, 3);
    // Removing a camera while a provider is in charge leaves the view to the provider.
    VirtualCamera& other = makeCamera("Other", {-5, 0, 0}, 1);
    core->addCamera(other, blend);
    core->removeCamera(other, false);
    world.step();
    EXPECT_EQ(output(), engine::Vector3(4, 4, 4));
    // The next step drops the provider and shows the shot itself at x = 10, with no further blend
    // after it.
    blend->complete = true;
    world.step();
    EXPECT_EQ(core->provider(), nullptr);
    EXPECT_EQ(output(), engine::Vector3(10, 0, 0));
}

// How far the output's picture is rolled: the height of its right-hand side.
float roll(const render::Camera& camera) {
    // Heading and pitch leave the right-hand axis horizontal, so its y is 0 for a level view and
    // moves away from 0 only with roll.
    return (camera.transform().rotation() * engine::Vector3(1, 0, 0)).y;
}

TEST_F(Core, BlendsBetweenLevelViewsKeepTheHorizonLevelAndTiltedEndsKeepTheArc) {
    const engine::Quaternion high = engine::math::euler(30, 30, 0);
    const engine::Quaternion low = engine::math::euler(5, 120, 0);
    const engine::Quaternion tilted = engine::math::euler(5, 120, 20);
    const engine::Quaternion halfway = engine::math::slerp(high, low, 0.5f);
    // Guards the test itself: if the plain arc between these two level views did not roll, the
    // level result below would prove nothing.
    ASSERT_GT(std::abs((halfway * engine::Vector3(1, 0, 0)).y), 0.05f); // the plain arc rolls
    camera->transform().setRotation(high);
    VirtualCamera& shot = makeCamera("Shot", {10, 0, 0}, 10);
    auto blend = std::make_shared<ScriptedBlend>();
    blend->orientation = halfway;
    // A provider's blend: level when both ends are, with the heading and pitch it answers.
    shot.transform().setRotation(low);
    core->addCamera(shot, blend);
    world.step();
    EXPECT_NEAR(roll(*camera), 0, 1e-4f);
    const engine::Vector3 forward = camera->transform().rotation() * engine::math::forward;
    // A dot product of 1 means the same viewing direction, so levelling may take out the roll but
    // must not turn the view.
    EXPECT_NEAR(glm::dot(forward, halfway * engine::math::forward), 1, 1e-4f);
    blend->complete = true;
    world.step();
    // To a tilted camera the answer is shown as it stands.
    VirtualCamera& dutch = makeCamera("Dutch", {0, 0, 10}, 10);
    dutch.transform().setRotation(tilted);
    auto toDutch = std::make_shared<ScriptedBlend>();
    toDutch->orientation = engine::math::slerp(low, tilted, 0.5f);
    core->addCamera(dutch, toDutch);
    world.step();
    EXPECT_NEAR(roll(*camera), (toDutch->orientation * engine::Vector3(1, 0, 0)).y, 1e-4f);
    toDutch->complete = true;
    world.step();
    // The automatic blend: level halfway between level views, the plain arc toward the tilted one.
    core->removeCamera(dutch, false);
    world.step();
    shot.transform().setRotation(high);
    core->addCamera(shot);
    world.runFor(1.1f);
    // No step runs between turning the shot and adding it again, so the output still holds the
    // high view, and the new blend goes from there to the low one.
    shot.transform().setRotation(low);
    core->removeCamera(shot, false);
    core->addCamera(shot);
    world.runFor(0.5f);
    EXPECT_NEAR(roll(*camera), 0, 1e-4f);
    world.runFor(0.6f);
    core->addCamera(dutch);
    world.runFor(0.5f);
    EXPECT_GT(std::abs(roll(*camera)), 0.05f);
    world.runFor(0.6f);
    EXPECT_NEAR(roll(*camera), (tilted * engine::Vector3(1, 0, 0)).y, 1e-4f);
}

TEST_F(Core, FindAddsACoreToTheMainCameraWhenTheSceneHasNone) {
    // The core goes with its object, so the fixture's core and camera pointers must not be used
    // from here on.
    engine::destroy(&core->gameObject());
    world.step();
    EXPECT_EQ(CameraCore::existing(), nullptr);
    engine::GameObject& main = world.create("Other Camera");
    main.addComponent<render::Camera>();
    CameraCore* made = CameraCore::find();
    ASSERT_NE(made, nullptr);
    EXPECT_EQ(&made->gameObject(), &main);
    // A second call returns the core made by the first instead of adding another.
    EXPECT_EQ(CameraCore::find(), made);
    EXPECT_TRUE(world.log().contains("CameraCore: the scene has none"));
}

} // namespace
