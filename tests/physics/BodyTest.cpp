/*
 * Drives rigid bodies and colliders through the physics fixture and checks what comes out in
 * transforms, velocities, contacts and ray hits. A test places its objects, runs a number of fixed
 * steps of 0.02 s, changes something through a component or a transform, steps again and looks at
 * the result. Many tests turn gravity off so that a measured velocity comes from the push alone.
 * Step counts are chosen long enough for a fall to end, or as a single step where one push is
 * measured.
 */
#include "PhysicsFixture.h"

#include "platform/physics/SphereCollider.h"

#include <limits>

using engine::Vector3;
using physics::ForceMode;
using physics::Rigidbody;

TEST_F(PhysicsTest, FallingBodyComesToRestOnTheGround) {
    ground();
    engine::GameObject& crate = box("Crate", {0, 5, 0}, {1, 1, 1});
    auto& body = crate.addComponent<Rigidbody>();

    fixedSteps(10);
    EXPECT_LT(crate.transform().position().y, 5.0f) << "a dynamic body writes its pose back every step";
    // With the first ten this makes 260 steps, or 5.2 s, ample for a drop of 4.5 m and for the
    // crate to settle.
    fixedSteps(250);

    // At rest the centre is half the crate's height above the ground.
    EXPECT_NEAR(crate.transform().position().y, 0.5f, 0.05f);
    EXPECT_NEAR(crate.transform().position().x, 0.0f, 0.01f);
    EXPECT_LT(glm::length(body.velocity()), 0.05f);
}

TEST_F(PhysicsTest, KinematicFrozenSensorStaysPutUnderGravityAndContact) {
    ground();
    // The enemy lock sensor's set-up: a trigger sphere on a kinematic body with everything frozen,
    // switched over at run time.
    engine::GameObject& sensor = w.create("Sensor");
    sensor.transform().setPosition({0, 3, 0});
    auto& sphere = sensor.addComponent<physics::SphereCollider>();
    sphere.radius = 2;
    auto& body = sensor.addComponent<Rigidbody>();
    // The collider and the body already exist when these are set, so the changes must reach
    // components that were added with other values.
    sphere.isTrigger = true;
    body.useGravity = false;
    body.isKinematic = true;
    body.constraints = physics::Constraints::FreezeAll;
    // A dynamic box dropped right onto it.
    engine::GameObject& crate = box("Crate", {0, 6, 0}, {1, 1, 1});
    // The crate starts above the sphere, which reaches from y = 1 to 5, and has to pass through
    // all of it to land.
    crate.addComponent<Rigidbody>();

    fixedSteps(150);
    // A strong push on top of the contact: a kinematic body must not react to it.
    body.addForce({0, 1000, 0}, ForceMode::Impulse);
    fixedSteps(10);

    // Compared exactly, because even a slight drift would mean that gravity, the contact or the
    // push had moved the sensor.
    EXPECT_EQ(sensor.transform().position(), Vector3(0, 3, 0));
    // The trigger is not solid: the box fell through it to the ground.
    EXPECT_NEAR(crate.transform().position().y, 0.5f, 0.05f);
}

TEST_F(PhysicsTest, ForceModesScaleWithMassAsDocumented) {
    struct Case {
        ForceMode mode;
        float expectedSpeed; // after one step, for a push of 10 on a body of mass 2
    };
    // Only the two continuous modes are multiplied by the step of 0.02 s, and only Impulse and
    // Force are divided by the mass.
    const Case cases[] = {
        {ForceMode::Impulse, 5.0f},         // 10 / 2
        {ForceMode::VelocityChange, 10.0f}, // mass ignored
        {ForceMode::Force, 0.1f},           // 10 / 2 * 0.02
        {ForceMode::Acceleration, 0.2f},    // 10 * 0.02
    };
    for (const Case& c : cases) {
        engine::GameObject& g = box("Puck", {0, 10, 0}, {1, 1, 1});
        auto& body = g.addComponent<Rigidbody>();
        body.mass = 2;
        body.useGravity = false;
        // With gravity off the puck is still at rest after this step, so the speed read later
        // comes from the one push.
        fixedSteps(1);
        body.addForce({10, 0, 0}, c.mode);
        fixedSteps(1);
        EXPECT_NEAR(body.velocity().x, c.expectedSpeed, 1e-3f) << static_cast<int>(c.mode);
        // Removed at once, since the next case puts its puck in the same spot and an overlap would
        // disturb the measured speed.
        engine::destroyImmediate(&g);
    }
}

TEST_F(PhysicsTest, RelativeForceAndConstraintsFollowTheBodysAxes) {
    engine::GameObject& g = box("Arrow", {0, 10, 0}, {0.1f, 0.1f, 1});
    g.transform().setEulerAngles({0, 90, 0}); // forward is +X
    auto& body = g.addComponent<Rigidbody>();
    body.useGravity = false;
    body.constraints = physics::Constraints::FreezePositionY;
    fixedSteps(1);

    // Given in the body's own axes: the quarter turn carries its +Z onto the world's +X, so the 4
    // should show up in x and leave z at zero.
    body.addRelativeForce({0, 0, 4}, ForceMode::VelocityChange);
    // This push is along the world's Y, the frozen axis, and must leave no velocity behind.
    body.addForce({0, 7, 0}, ForceMode::VelocityChange);
    fixedSteps(1);

    EXPECT_NEAR(body.velocity().x, 4.0f, 1e-3f);
    EXPECT_NEAR(body.velocity().z, 0.0f, 1e-3f);
    EXPECT_NEAR(body.velocity().y, 0.0f, 1e-3f) << "frozen axis";
}

TEST_F(PhysicsTest, ExplosionPushesAwayAndFadesWithDistance) {
    auto makeBody = [&](const char* name, Vector3 at) -> Rigidbody& {
        auto& b = box(name, at, {1, 1, 1}).addComponent<Rigidbody>();
        b.useGravity = false;
        return b;
    };
    // The bodies sit 2, 5 and 20 m from the blast's centre, whose radius is 10, so two are inside
    // and one is well out of reach.
    Rigidbody& near = makeBody("Near", {2, 0, 0});
    Rigidbody& far = makeBody("Far", {-5, 0, 0});
    Rigidbody& outside = makeBody("Outside", {0, 0, 20});
    fixedSteps(1);

    for (Rigidbody* b : {&near, &far, &outside})
        b->addExplosionForce(100, {0, 0, 0}, 10, 0, ForceMode::Impulse);

    EXPECT_GT(near.velocity().x, 0.0f);
    EXPECT_LT(far.velocity().x, 0.0f);
    // The far body flies towards -X, so its sign is turned to compare the two speeds.
    EXPECT_GT(near.velocity().x, -far.velocity().x);
    // Exactly zero: beyond the radius there is no push, not just a faint one.
    EXPECT_EQ(outside.velocity(), Vector3(0));
}

TEST_F(PhysicsTest, KinematicBodyMovedThroughItsTransformPushesDynamicOnes) {
    ground();
    engine::GameObject& pusher = box("Pusher", {-3, 0.5f, 0}, {1, 1, 1});
    // Being kinematic, the pusher goes where its transform is put and is not slowed by the crate.
    pusher.addComponent<Rigidbody>().isKinematic = true;
    engine::GameObject& crate = box("Crate", {0, 0.5f, 0}, {1, 1, 1});
    crate.addComponent<Rigidbody>();
    fixedSteps(5);

    for (int i = 0; i < 60; ++i) {
        // Moving a little before every step gives the solver a steady 2.5 m/s; 60 moves of 0.05
        // cover the 3 m from -3 to 0. The 2 m gap between the boxes closes after about 40 of them.
        pusher.transform().translate({0.05f, 0, 0}, true);
        fixedSteps(1);
    }

    EXPECT_NEAR(pusher.transform().position().x, 0.0f, 1e-4f);
    // The pusher's front face ends at x = 0.5 and the crate is half a metre deep from its centre,
    // so it must be near 1.0 or beyond; 0.9 allows for slight overlap.
    EXPECT_GT(crate.transform().position().x, 0.9f) << "the crate was pushed ahead of the kinematic body";
}

TEST_F(PhysicsTest, StaticColliderMovedThroughItsTransformIsFoundAtItsNewPlace) {
    // No Rigidbody is added, which makes this a static collider.
    engine::GameObject& wall = box("Wall", {0, 0, 5}, {4, 4, 1});
    fixedSteps(1);
    ASSERT_TRUE(physics::Physics::raycast({0, 0, 0}, {0, 0, 1}, 10));

    wall.transform().setPosition({0, 0, -5});
    // The step lets the physics world take over the new pose before the rays are cast.
    fixedSteps(1);

    // Both directions are tried: the old place must be empty as well as the new one filled.
    EXPECT_FALSE(physics::Physics::raycast({0, 0, 0}, {0, 0, 1}, 10));
    EXPECT_TRUE(physics::Physics::raycast({0, 0, 0}, {0, 0, -1}, 10));
}

TEST_F(PhysicsTest, BodyRemovedFromTheWorldLeavesItsCollidersStatic) {
    engine::GameObject& crate = box("Crate", {0, 5, 0}, {1, 1, 1});
    auto& body = crate.addComponent<Rigidbody>();
    auto* collider = crate.getComponent<physics::BoxCollider>();
    fixedSteps(5);
    ASSERT_EQ(collider->attachedRigidbody(), &body);
    // Taken in mid-fall, so a body that went on moving would show a lower height after the 20
    // steps.
    float y = crate.transform().position().y;

    body.setEnabled(false);
    fixedSteps(20);

    EXPECT_EQ(collider->attachedRigidbody(), nullptr);
    EXPECT_FLOAT_EQ(crate.transform().position().y, y);
    // This test has no ground, so the ray can only hit the crate: its collider outlives the body's
    // removal.
    EXPECT_TRUE(physics::Physics::raycast({0, 10, 0}, {0, -1, 0}, 20));
}

TEST_F(PhysicsTest, ChildCollidersMoveWithTheirParentsBody) {
    ground();
    engine::GameObject& cart = w.create("Cart");
    cart.transform().setPosition({0, 3, 0});
    engine::GameObject& wheel = w.create("Wheel", &cart);
    wheel.transform().setLocalPosition({0, -1, 0});
    wheel.addComponent<physics::SphereCollider>().radius = 0.5f;
    // The cart has no collider of its own. The body, added after the wheel, has to take up the
    // collider it finds on the child.
    auto& body = cart.addComponent<Rigidbody>();
    fixedSteps(200);

    EXPECT_EQ(wheel.getComponent<physics::SphereCollider>()->attachedRigidbody(), &body);
    // The wheel rests on the ground, so the cart's origin is a wheel's radius plus one above it.
    EXPECT_NEAR(cart.transform().position().y, 1.5f, 0.05f);
}

TEST_F(PhysicsTest, UnloadingASceneTakesItsBodiesAlong) {
    ground();
    box("Crate", {0, 5, 0}, {1, 1, 1}).addComponent<Rigidbody>();
    fixedSteps(1);
    // Ground and crate each have a collider, but only the crate has a body.
    ASSERT_EQ(system.colliderCount(), 2u);
    ASSERT_EQ(system.bodyCount(), 1u);

    // Loading a scene without objects replaces the current one, so both counts must drop to zero.
    ASSERT_TRUE(w.loadScene(R"({ "format": 1, "objects": [] })"));
    fixedSteps(2);

    EXPECT_EQ(system.colliderCount(), 0u);
    EXPECT_EQ(system.bodyCount(), 0u);
}

TEST_F(PhysicsTest, NonFiniteInputIsRefusedWithAWarningAndBreaksNothing) {
    ground();
    engine::GameObject& crate = box("Crate", {0, 3, 0}, {1, 1, 1});
    auto& body = crate.addComponent<Rigidbody>();
    engine::GameObject& wall = box("Wall", {5, 0, 0}, {1, 4, 4});
    fixedSteps(1);
    const float nan = std::numeric_limits<float>::quiet_NaN();
    const float inf = std::numeric_limits<float>::infinity();

    // Four bad values follow, three through the body and one through a transform. Any that got
    // into the simulation would spread, since arithmetic with a NaN gives a NaN.
    body.addForce({nan, 0, 0});
    body.setVelocity({0, inf, 0});
    body.addExplosionForce(nan, {0, 0, 0}, 5);
    wall.transform().setPosition({nan, 0, 0});
    // The wall's transform holds the bad position during all these steps, so the refusal has to
    // hold each time and not upset the crate's fall.
    fixedSteps(200);

    EXPECT_GE(w.log().count(engine::LogLevel::Warning), 3);
    EXPECT_NEAR(crate.transform().position().y, 0.5f, 0.05f) << "the crate still fell and rests";
    EXPECT_TRUE(physics::Physics::raycast({0, 0, 0}, {1, 0, 0}, 10)) << "the wall stays where it was";
    wall.transform().setPosition({-5, 0, 0});
    fixedSteps(1);
    EXPECT_TRUE(physics::Physics::raycast({0, 0, 0}, {-1, 0, 0}, 10)) << "and moves again once it is sane";
}

TEST_F(PhysicsTest, FastSmallBodyDoesNotPassThroughAThinWall) {
    // The plank is 0.1 m thick, with its near face at z = 4.95.
    box("Plank", {0, 0, 5}, {4, 4, 0.1f});
    engine::GameObject& shot = w.create("Shot");
    auto& sphere = shot.addComponent<physics::SphereCollider>();
    sphere.radius = 0.05f;
    auto& body = shot.addComponent<Rigidbody>();
    body.useGravity = false;
    auto& log = shot.addComponent<ContactRecorder>();
    fixedSteps(1);
    body.setVelocity({0, 0, 150}); // 3 m a step, thirty times its own size
    // Checked only at the end of each step, the shot would be at z = 3 and then at 6, never
    // touching the plank; the hit has to be found along the way.
    fixedSteps(10);
    EXPECT_LT(shot.transform().position().z, 5.0f);
    // Exactly one: the shot meets the plank once and does not report the same contact as new
    // again.
    EXPECT_EQ(log.count("collision-enter Plank"), 1);
}

TEST_F(PhysicsTest, ClonedProjectileCanBePushedAtOnce) {
    // The grenade thrower's pattern: clone a template with a body and push it in the same frame.
    engine::GameObject& grenade = box("Grenade", {0, 50, 0}, {0.2f, 0.2f, 0.2f});
    auto& original = grenade.addComponent<Rigidbody>();
    original.useGravity = false;
    original.mass = 0.5f;
    engine::GameObject& copy = engine::instantiate(grenade, {0, 10, 0}, engine::Quaternion(1, 0, 0, 0));
    auto* body = copy.getComponent<Rigidbody>();
    ASSERT_NE(body, &original);
    // Checked before any step has run, since the push below needs a body that is already in the
    // world.
    EXPECT_TRUE(body->inWorld());
    EXPECT_FLOAT_EQ(body->mass, 0.5f);

    body->addRelativeForce({0, 0, 2}, ForceMode::Impulse);
    fixedSteps(1);

    // An impulse of 2 on a mass of 0.5 gives 4 m/s, and with no rotation the body's Z is the
    // world's.
    EXPECT_NEAR(body->velocity().z, 4.0f, 1e-3f);
    EXPECT_EQ(original.velocity(), Vector3(0));
    // Shows that the gravity setting was copied too: one step of ordinary gravity would lower the
    // clone by about 4 mm, far more than the margin.
    EXPECT_NEAR(copy.transform().position().y, 10.0f, 1e-4f);
}
